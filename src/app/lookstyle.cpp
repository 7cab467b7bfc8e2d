#include "app/lookstyle.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QTextEdit>

namespace styles {

namespace {

// The box model the looks were drawn with: a one-pixel border, and room inside it.
constexpr int kBorder = 1;
constexpr int kButtonPaddingX = 10, kButtonPaddingY = 4;
constexpr int kToolButtonPadding = 3;
constexpr int kFieldPadding = 2;
constexpr int kIndicator = 12;
constexpr int kScrollBarExtent = 12;
constexpr int kScrollBarHandleMin = 24;
constexpr int kTabIconSpace = 12;
constexpr int kGroupTitleMargin = 14, kGroupTitleLeft = 8, kGroupTitlePadding = 4, kGroupPaddingTop = 6;

// Disabled text sits between the text and the window colour: clearly fainter than live text,
// still readable, in light and dark looks alike.
QColor disabledText(const Look &l)
{
    const QColor text(l.text);
    const QColor window(l.window);
    auto mix = [](int a, int b) { return (a * 45 + b * 55) / 100; };
    return QColor(mix(text.red(), window.red()), mix(text.green(), window.green()),
                  mix(text.blue(), window.blue()));
}

bool isPanel(const QWidget *widget)
{
    if (!widget)
        return false;
    const QString name = widget->objectName();
    return name == QLatin1String("mainPanel") || name == QLatin1String("topPanel") ||
           name == QLatin1String("PanelSti");
}

// The fields with a rounded border of the look: lists, trees and text areas.
bool isFramedView(const QWidget *widget)
{
    return qobject_cast<const QAbstractItemView *>(widget) || qobject_cast<const QPlainTextEdit *>(widget) ||
           qobject_cast<const QTextEdit *>(widget);
}

// Page tabs at the top of a book in the left panel are small, to fit its width.
bool isSmallTabBar(const QWidget *widget)
{
    const auto *bar = qobject_cast<const QTabBar *>(widget);
    if (!bar || (bar->shape() != QTabBar::RoundedNorth && bar->shape() != QTabBar::TriangularNorth))
        return false;
    for (const QWidget *up = bar->parentWidget(); up; up = up->parentWidget()) {
        if (up->objectName() == QLatin1String("mainPanel"))
            return true;
    }
    return false;
}

bool isVertical(QTabBar::Shape shape)
{
    return shape == QTabBar::RoundedWest || shape == QTabBar::RoundedEast ||
           shape == QTabBar::TriangularWest || shape == QTabBar::TriangularEast;
}

void roundedBox(QPainter *painter, const QRectF &rect, qreal radius, const QBrush &fill, const QColor &border,
                qreal width = kBorder)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(border.isValid() ? QPen(border, width) : QPen(Qt::NoPen));
    painter->setBrush(fill);
    const qreal inset = border.isValid() ? width / 2 : 0;
    painter->drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius, radius);
    painter->restore();
}

// Tabs keep a border on every side but the one towards their page.
void tabBox(QPainter *painter, const QRect &rect, QTabBar::Shape shape, const QBrush &fill,
            const QColor &border)
{
    constexpr int radius = 4;
    QRect box = rect;
    switch (shape) {
    case QTabBar::RoundedWest:
    case QTabBar::TriangularWest:
        box.adjust(0, 0, radius + 1, 0);
        break;
    case QTabBar::RoundedEast:
    case QTabBar::TriangularEast:
        box.adjust(-radius - 1, 0, 0, 0);
        break;
    case QTabBar::RoundedSouth:
    case QTabBar::TriangularSouth:
        box.adjust(0, -radius - 1, 0, 0);
        break;
    default:
        box.adjust(0, 0, 0, radius + 1);
        break;
    }
    painter->save();
    painter->setClipRect(rect);
    roundedBox(painter, box, radius, fill, border);
    painter->restore();
}

} // namespace

QPalette paletteOf(const Look &l)
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(l.window));
    p.setColor(QPalette::WindowText, QColor(l.text));
    p.setColor(QPalette::Base, QColor(l.base));
    p.setColor(QPalette::AlternateBase, QColor(l.button));
    p.setColor(QPalette::Text, QColor(l.text));
    p.setColor(QPalette::Button, QColor(l.button));
    p.setColor(QPalette::ButtonText, QColor(l.text));
    p.setColor(QPalette::Highlight, QColor(l.accent));
    p.setColor(QPalette::HighlightedText, QColor(l.accentText));
    p.setColor(QPalette::ToolTipBase, QColor(l.base));
    p.setColor(QPalette::ToolTipText, QColor(l.text));
    p.setColor(QPalette::PlaceholderText, QColor(l.border));
    p.setColor(QPalette::Mid, QColor(l.border));
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabledText(l));
    // Fusion etches disabled menu text in this colour; white etching glares on a dark look.
    p.setColor(QPalette::Disabled, QPalette::Light, QColor(l.window));
    return p;
}

LookStyle::LookStyle(const Look *look)
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    , m_hasLook(look != nullptr)
{
    if (!look)
        return;
    m_window = QColor(look->window);
    m_panelTop = QColor(look->panelTop);
    m_base = QColor(look->base);
    m_accent = QColor(look->accent);
    m_accentText = QColor(look->accentText);
    m_border = QColor(look->border);
    m_button = QColor(look->button);
    m_disabled = disabledText(*look);
}

QColor LookStyle::accent(const QStyleOption *option) const
{
    return m_hasLook ? m_accent : option->palette.color(QPalette::Highlight);
}

QColor LookStyle::accentText(const QStyleOption *option) const
{
    return m_hasLook ? m_accentText : option->palette.color(QPalette::HighlightedText);
}

LookStyle::TabLook LookStyle::tabLookOf(const QWidget *widget)
{
    const QByteArray look = widget ? widget->property("tabLook").toByteArray() : QByteArray();
    if (look == "flat")
        return TabLook::Flat;
    if (look == "buttons")
        return TabLook::Buttons;
    return TabLook::Tabs;
}

bool LookStyle::drawsTabs(const QWidget *widget) const
{
    return m_hasLook || tabLookOf(widget) != TabLook::Tabs;
}

void LookStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    if (qobject_cast<QAbstractButton *>(widget) || qobject_cast<QTabBar *>(widget) ||
        qobject_cast<QComboBox *>(widget))
        widget->setAttribute(Qt::WA_Hover, true);
    if (!m_hasLook)
        return;
    if (isPanel(widget) || qobject_cast<QStatusBar *>(widget))
        widget->setAttribute(Qt::WA_StyledBackground, true);
    if (widget->objectName() == QLatin1String("informationsKnappenL")) {
        QFont font = widget->font();
        font.setPointSize(12);
        font.setBold(true);
        widget->setFont(font);
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, m_accent);
        widget->setPalette(palette);
    }
    if (isSmallTabBar(widget)) {
        QFont font = widget->font();
        font.setPointSize(8);
        widget->setFont(font);
    }
    if (qobject_cast<QLabel *>(widget) && qobject_cast<QStatusBar *>(widget->parentWidget()))
        widget->setContentsMargins(6, 0, 6, 0);
}

void LookStyle::unpolish(QWidget *widget)
{
    QProxyStyle::unpolish(widget);
    if (!m_hasLook)
        return;
    if (isPanel(widget) || qobject_cast<QStatusBar *>(widget))
        widget->setAttribute(Qt::WA_StyledBackground, false);
    if (widget->objectName() == QLatin1String("informationsKnappenL")) {
        widget->setFont(QFont());
        widget->setPalette(QPalette());
    }
    if (isSmallTabBar(widget))
        widget->setFont(QFont());
    if (qobject_cast<QLabel *>(widget) && qobject_cast<QStatusBar *>(widget->parentWidget()))
        widget->setContentsMargins(0, 0, 0, 0);
}

void LookStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const
{
    if (!m_hasLook) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const bool focused = option->state & State_HasFocus;
    const bool hovered = (option->state & State_MouseOver) && (option->state & State_Enabled);
    const bool pressed = option->state & (State_Sunken | State_On);
    switch (element) {
    case PE_Widget:
        if (isPanel(widget)) {
            QLinearGradient gradient(0, 0, 0, 1);
            gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
            gradient.setColorAt(0, m_panelTop);
            gradient.setColorAt(1, m_window);
            painter->fillRect(option->rect, gradient);
            return;
        }
        if (qobject_cast<const QStatusBar *>(widget)) {
            painter->fillRect(option->rect, m_panelTop);
            painter->fillRect(QRect(option->rect.topLeft(), QSize(option->rect.width(), kBorder)), m_border);
            return;
        }
        break;
    case PE_PanelLineEdit:
        if (const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
            frame && frame->lineWidth > 0) {
            roundedBox(painter, option->rect, 3, option->palette.base(), focused ? m_accent : m_border);
            return;
        }
        break;
    case PE_FrameLineEdit:
        roundedBox(painter, option->rect, 3, Qt::NoBrush, focused ? m_accent : m_border);
        return;
    case PE_Frame:
        if (isFramedView(widget)) {
            const bool showsFocus = focused && qobject_cast<const QAbstractItemView *>(widget);
            roundedBox(painter, option->rect, 3, option->palette.base(), showsFocus ? m_accent : m_border);
            return;
        }
        break;
    case PE_PanelButtonCommand: {
        const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
        const bool isDefault = button && (button->features & QStyleOptionButton::DefaultButton);
        roundedBox(painter, option->rect, 4, pressed ? m_accent : m_button,
                   isDefault || hovered ? m_accent : m_border, isDefault ? 2 : kBorder);
        return;
    }
    case PE_FrameDefaultButton:
        return; // the panel draws the default button's border
    case PE_PanelButtonTool:
    case PE_IndicatorButtonDropDown:
        roundedBox(painter, option->rect, 4, pressed ? m_accent : m_button, hovered ? m_accent : m_border);
        return;
    case PE_FrameGroupBox:
        roundedBox(painter, option->rect, 5, Qt::NoBrush, m_border);
        return;
    case PE_FrameTabWidget:
        roundedBox(painter, option->rect, 4, m_window, m_border);
        return;
    case PE_IndicatorCheckBox: {
        const QRect box(option->rect.topLeft(), QSize(kIndicator + 2 * kBorder, kIndicator + 2 * kBorder));
        const bool checked = option->state & (State_On | State_NoChange);
        roundedBox(painter, box.translated(0, (option->rect.height() - box.height()) / 2), 2,
                   checked ? QBrush(m_accent) : option->palette.base(), m_border);
        return;
    }
    case PE_IndicatorRadioButton: {
        const QRect box(option->rect.topLeft(), QSize(kIndicator + 2 * kBorder, kIndicator + 2 * kBorder));
        roundedBox(painter, box.translated(0, (option->rect.height() - box.height()) / 2), 7,
                   (option->state & State_On) ? QBrush(m_accent) : option->palette.base(), m_border);
        return;
    }
    case PE_PanelTipLabel:
        painter->fillRect(option->rect, m_base);
        painter->setPen(m_accent);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        return;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void LookStyle::drawTab(const QStyleOptionTab *tab, QPainter *painter, const QWidget *widget) const
{
    const bool selected = tab->state & State_Selected;
    const bool hovered = (tab->state & State_MouseOver) && (tab->state & State_Enabled);
    const QColor border = m_hasLook ? m_border : tab->palette.color(QPalette::Mid);
    const QColor button = m_hasLook ? m_button : tab->palette.color(QPalette::Button);
    const QBrush fill = selected ? QBrush(accent(tab)) : QBrush(button);
    switch (tabLookOf(widget)) {
    case TabLook::Flat:
        if (selected)
            roundedBox(painter, QRectF(tab->rect).adjusted(1, 1, -1, -1), 3, fill, QColor());
        return;
    case TabLook::Buttons:
        roundedBox(painter, QRectF(tab->rect).adjusted(2, 2, -2, -2), m_hasLook ? 4 : 3, fill, border);
        return;
    case TabLook::Tabs: {
        // A pixel between neighbours, along the bar.
        const QRect box =
            isVertical(tab->shape) ? tab->rect.adjusted(0, 0, 0, -1) : tab->rect.adjusted(0, 0, -1, 0);
        tabBox(painter, box, tab->shape, fill, hovered && !selected ? m_accent : border);
        return;
    }
    }
}

template<typename Option>
bool LookStyle::drawOnAccent(ControlElement element, const QStyleOption *option, QPainter *painter,
                             const QWidget *widget) const
{
    const auto *label = qstyleoption_cast<const Option *>(option);
    if (!label)
        return false;
    Option onAccent(*label);
    onAccent.palette.setColor(QPalette::WindowText, accentText(option));
    onAccent.palette.setColor(QPalette::ButtonText, accentText(option));
    QProxyStyle::drawControl(element, &onAccent, painter, widget);
    return true;
}

void LookStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                            const QWidget *widget) const
{
    switch (element) {
    case CE_TabBarTabShape:
        if (const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option); tab && drawsTabs(widget)) {
            drawTab(tab, painter, widget);
            return;
        }
        break;
    case CE_TabBarTabLabel:
        if (drawsTabs(widget) && (option->state & State_Selected) &&
            drawOnAccent<QStyleOptionTab>(element, option, painter, widget))
            return;
        break;
    case CE_PushButtonLabel:
        if (m_hasLook && (option->state & (State_Sunken | State_On)) &&
            drawOnAccent<QStyleOptionButton>(element, option, painter, widget))
            return;
        break;
    case CE_ToolButtonLabel:
        if (m_hasLook && (option->state & (State_Sunken | State_On)) &&
            drawOnAccent<QStyleOptionToolButton>(element, option, painter, widget))
            return;
        break;
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void LookStyle::drawScrollBar(const QStyleOptionSlider *bar, QPainter *painter) const
{
    painter->fillRect(bar->rect, m_window);
    const QRect handle = subControlRect(CC_ScrollBar, bar, SC_ScrollBarSlider, nullptr);
    if (handle.isValid() && bar->maximum > bar->minimum)
        roundedBox(painter, handle.adjusted(2, 2, -2, -2), 5, m_border, QColor());
}

void LookStyle::drawGroupBox(const QStyleOptionGroupBox *box, QPainter *painter, const QWidget *widget) const
{
    if (box->subControls & SC_GroupBoxFrame) {
        QStyleOptionFrame frame;
        frame.QStyleOption::operator=(*box);
        frame.rect = subControlRect(CC_GroupBox, box, SC_GroupBoxFrame, widget);
        proxy()->drawPrimitive(PE_FrameGroupBox, &frame, painter, widget);
    }
    if ((box->subControls & SC_GroupBoxCheckBox) && (box->state & (State_On | State_Off))) {
        QStyleOptionButton check;
        check.QStyleOption::operator=(*box);
        check.rect = subControlRect(CC_GroupBox, box, SC_GroupBoxCheckBox, widget);
        proxy()->drawPrimitive(PE_IndicatorCheckBox, &check, painter, widget);
    }
    if ((box->subControls & SC_GroupBoxLabel) && !box->text.isEmpty()) {
        const QRect label = subControlRect(CC_GroupBox, box, SC_GroupBoxLabel, widget);
        painter->save();
        painter->setPen((box->state & State_Enabled) ? m_accent : m_disabled);
        painter->drawText(label.adjusted(kGroupTitlePadding, 0, -kGroupTitlePadding, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, box->text);
        painter->restore();
    }
}

void LookStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                   QPainter *painter, const QWidget *widget) const
{
    if (m_hasLook) {
        switch (control) {
        case CC_ToolButton:
            // Every tool button shows its panel, the flat ones too.
            if (const auto *button = qstyleoption_cast<const QStyleOptionToolButton *>(option)) {
                QStyleOptionToolButton raised(*button);
                raised.state &= ~State_AutoRaise;
                raised.state |= State_Raised;
                QProxyStyle::drawComplexControl(control, &raised, painter, widget);
                return;
            }
            break;
        case CC_ComboBox:
            if (const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option)) {
                roundedBox(painter, combo->rect, 3, combo->palette.base(),
                           (combo->state & State_HasFocus) ? m_accent : m_border);
                QStyleOption arrow(*combo);
                arrow.rect =
                    subControlRect(CC_ComboBox, combo, SC_ComboBoxArrow, widget).adjusted(3, 3, -3, -3);
                proxy()->drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
                return;
            }
            break;
        case CC_ScrollBar:
            if (const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option)) {
                drawScrollBar(bar, painter);
                return;
            }
            break;
        case CC_GroupBox:
            if (const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option)) {
                drawGroupBox(box, painter, widget);
                return;
            }
            break;
        default:
            break;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QRect LookStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl sub,
                                const QWidget *widget) const
{
    if (m_hasLook && control == CC_ScrollBar) {
        if (const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option)) {
            // No arrow buttons: the groove is the whole bar.
            const bool horizontal = bar->orientation == Qt::Horizontal;
            const QRect groove = bar->rect;
            const int length = horizontal ? groove.width() : groove.height();
            const qint64 range = qint64(bar->maximum) - bar->minimum;
            int handleLength = length;
            if (range > 0)
                handleLength = int(qint64(length) * bar->pageStep / (range + bar->pageStep));
            handleLength = qBound(qMin(kScrollBarHandleMin, length), handleLength, length);
            const int start = sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition,
                                                      length - handleLength, bar->upsideDown);
            auto along = [&](int from, int size) {
                return horizontal ? QRect(groove.left() + from, groove.top(), size, groove.height())
                                  : QRect(groove.left(), groove.top() + from, groove.width(), size);
            };
            switch (sub) {
            case SC_ScrollBarSlider:
                return visualRect(bar->direction, groove, along(start, handleLength));
            case SC_ScrollBarSubPage:
                return visualRect(bar->direction, groove, along(0, start));
            case SC_ScrollBarAddPage:
                return visualRect(bar->direction, groove,
                                  along(start + handleLength, length - start - handleLength));
            case SC_ScrollBarGroove:
                return groove;
            default:
                return {};
            }
        }
    }
    if (m_hasLook && control == CC_GroupBox) {
        if (const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option)) {
            const QFontMetrics metrics = box->fontMetrics;
            const bool checkable = box->subControls & SC_GroupBoxCheckBox;
            const int indicator = kIndicator + 2 * kBorder;
            const int titleHeight = qMax(metrics.height(), checkable ? indicator : 0);
            const int frameTop = box->text.isEmpty() && !checkable ? 0 : qMax(kGroupTitleMargin, titleHeight);
            const QRect frame = box->rect.adjusted(0, frameTop, 0, 0);
            int left = box->rect.left() + kGroupTitleLeft + kBorder;
            const QRect check(left + kGroupTitlePadding, box->rect.top() + (titleHeight - indicator) / 2,
                              indicator, indicator);
            if (checkable)
                left = check.right() + 1;
            switch (sub) {
            case SC_GroupBoxFrame:
                return frame;
            case SC_GroupBoxContents:
                return frame.adjusted(kBorder, kBorder + kGroupPaddingTop, -kBorder, -kBorder);
            case SC_GroupBoxCheckBox:
                return checkable ? check : QRect();
            case SC_GroupBoxLabel:
                return QRect(left, box->rect.top(),
                             metrics.horizontalAdvance(box->text) + 2 * kGroupTitlePadding + 1, titleHeight);
            default:
                break;
            }
        }
    }
    return QProxyStyle::subControlRect(control, option, sub, widget);
}

int LookStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (const auto *bar = qobject_cast<const QTabBar *>(widget); bar && drawsTabs(widget)) {
        // A tab's padding, border and the room around it, across the screen and down it.
        const bool small = m_hasLook && isSmallTabBar(widget);
        int padX = small ? 5 : 9, padY = small ? 3 : 4;
        int extraX = 0, extraY = 0;
        const bool vertical = isVertical(bar->shape());
        switch (tabLookOf(widget)) {
        case TabLook::Flat:
            extraX = extraY = 2; // margin
            break;
        case TabLook::Buttons:
            extraX = extraY = 2 * (kBorder + 2); // border and margin
            break;
        case TabLook::Tabs:
            // Borders on three sides, a pixel to the next tab.
            extraX = vertical ? kBorder : 2 * kBorder + 1;
            extraY = vertical ? 2 * kBorder + 1 : kBorder;
            break;
        }
        const int acrossScreen = 2 * padX + extraX, downScreen = 2 * padY + extraY;
        switch (metric) {
        case PM_TabBarTabHSpace: // along the text
            return vertical ? downScreen : acrossScreen;
        case PM_TabBarTabVSpace:
            return vertical ? acrossScreen : downScreen;
        case PM_TabBarTabShiftHorizontal:
        case PM_TabBarTabShiftVertical:
            return 0;
        default:
            break;
        }
    }
    if (m_hasLook) {
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return kIndicator + 2 * kBorder;
        case PM_ScrollBarExtent:
            return kScrollBarExtent;
        case PM_ScrollBarSliderMin:
            return kScrollBarHandleMin;
        case PM_ButtonShiftHorizontal:
        case PM_ButtonShiftVertical:
            return 0;
        case PM_DefaultFrameWidth:
            if (isFramedView(widget))
                return kBorder + kFieldPadding;
            break;
        default:
            break;
        }
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QSize LookStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contents,
                                  const QWidget *widget) const
{
    if (type == CT_TabBarTab && drawsTabs(widget)) {
        // Room between a tab's icon and its edge.
        const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option);
        if (!tab || tab->icon.isNull())
            return contents;
        return isVertical(tab->shape) ? contents + QSize(0, kTabIconSpace)
                                      : contents + QSize(kTabIconSpace, 0);
    }
    if (m_hasLook) {
        switch (type) {
        case CT_CheckBox:
        case CT_RadioButton: {
            // The indicator beside the text, no taller than the two.
            const bool radio = type == CT_RadioButton;
            const int spacing = proxy()->pixelMetric(
                radio ? PM_RadioButtonLabelSpacing : PM_CheckBoxLabelSpacing, option, widget);
            const int indicator = kIndicator + 2 * kBorder;
            return QSize(contents.width() + indicator + spacing, qMax(contents.height(), indicator));
        }
        case CT_GroupBox:
            // The title's width within the border; its height below the title's margin.
            return contents + QSize(2 * kBorder, kGroupTitleMargin + 2 * kBorder + kGroupPaddingTop);
        case CT_PushButton:
            return contents + QSize(2 * (kButtonPaddingX + kBorder), 2 * (kButtonPaddingY + kBorder));
        case CT_ToolButton:
            // Three pixels more than the box, as the looks were first drawn.
            return contents +
                   QSize(2 * (kToolButtonPadding + kBorder) + 3, 2 * (kToolButtonPadding + kBorder) + 3);
        default:
            break;
        }
    }
    return QProxyStyle::sizeFromContents(type, option, contents, widget);
}

} // namespace styles
