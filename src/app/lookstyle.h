#pragma once
// The program's looks drawn by a style of its own over Fusion. A style sheet would draw the same,
// but it styles every widget through its rules, which costs a third of the program's start and
// slows every paint after it.

#include <QColor>
#include <QPalette>
#include <QProxyStyle>

class QStyleOptionTab;
class QStyleOptionSlider;
class QStyleOptionGroupBox;

namespace styles {

// One look is a handful of colours; every control is drawn from them.
struct Look
{
    const char *name;
    const char *window;   // window and panel background
    const char *panelTop; // top of the panel gradient
    const char *base;     // edit fields, lists, trees
    const char *text;
    const char *accent; // selection, focus, the active tab
    const char *accentText;
    const char *border;
    const char *button;
};

// The application palette of a look.
QPalette paletteOf(const Look &look);

// Fusion in a look's colours: rounded fields, buttons and tabs with a border of the look, the
// accent on the chosen tab, on pressed buttons and on group titles, panels in a gradient, and
// slim scroll bars. Without a look it is Fusion in the system's colours, and only the bars'
// "flat" and "buttons" tab looks are its own.
class LookStyle : public QProxyStyle
{
public:
    explicit LookStyle(const Look *look);

    void polish(QWidget *widget) override;
    void unpolish(QWidget *widget) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl sub,
                         const QWidget *widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contents,
                           const QWidget *widget) const override;

private:
    enum class TabLook { Flat, Buttons, Tabs };
    static TabLook tabLookOf(const QWidget *widget);
    // Tabs this style draws itself: every tab of a look, and the plain look's flat and button tabs.
    bool drawsTabs(const QWidget *widget) const;
    void drawTab(const QStyleOptionTab *tab, QPainter *painter, const QWidget *widget) const;
    // A label drawn in the accent's text colour, on the accent; false when the option is not its kind.
    template<typename Option>
    bool drawOnAccent(ControlElement element, const QStyleOption *option, QPainter *painter,
                      const QWidget *widget) const;
    void drawScrollBar(const QStyleOptionSlider *bar, QPainter *painter) const;
    void drawGroupBox(const QStyleOptionGroupBox *box, QPainter *painter, const QWidget *widget) const;
    QColor accent(const QStyleOption *option) const;
    QColor accentText(const QStyleOption *option) const;

    bool m_hasLook;
    QColor m_window, m_panelTop, m_base, m_accent, m_accentText, m_border, m_button, m_disabled;
};

} // namespace styles
