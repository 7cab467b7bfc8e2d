#include "dialogs/indlaesform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

Tindlaesform::Tindlaesform(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("indlaesform");
    setWindowModality(Qt::WindowModal);
    setMinimumWidth(360);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    LabelInfo = new QLabel(this);
    LabelInfo->setObjectName("LabelInfo");
    LabelInfo->setWordWrap(true);
    layout->addWidget(LabelInfo);
    pBar = new QProgressBar(this);
    pBar->setObjectName("pBar");
    pBar->setTextVisible(false);
    layout->addWidget(pBar);

    auto *bottom = new QHBoxLayout;
    LabelLinjer = new QLabel(this);
    LabelLinjer->setObjectName("LabelLinjer");
    bottom->addWidget(LabelLinjer, 1);
    stopButton = new QPushButton("Stop", this);
    stopButton->setObjectName("stopButton");
    connect(stopButton, &QPushButton::clicked, this, &Tindlaesform::stop);
    bottom->addWidget(stopButton);
    layout->addLayout(bottom);
}

Tindlaesform::~Tindlaesform()
{
    holdInput(false);
}

void Tindlaesform::nulstil(const QString &tekst)
{
    FCancel = false;
    LabelInfo->setText(tekst);
    LabelLinjer->clear();
    pBar->setRange(0, 0);
    pBar->setValue(0);
}

void Tindlaesform::visFremdrift(qint64 linjer, qint64 afLinjer)
{
    if (afLinjer <= 0)
        return;
    // The bar counts in thousandths: a line count may pass what an int holds.
    pBar->setRange(0, 1000);
    pBar->setValue(int(std::min<qint64>(1000, linjer * 1000 / afLinjer)));
    const QLocale dansk(QLocale::Danish, QLocale::Denmark);
    LabelLinjer->setText(dansk.toString(linjer) + " af " + dansk.toString(afLinjer) + " linjer");
}

void Tindlaesform::holdInput(bool hold)
{
    if (hold == m_holding || !qApp)
        return;
    m_holding = hold;
    if (hold)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool Tindlaesform::eventFilter(QObject *watched, QEvent *event)
{
    const auto *widget = qobject_cast<QWidget *>(watched);
    const bool here = widget && widget->window() == this;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        if (here || !widget)
            return false;
        event->ignore();
        return true;
    case QEvent::ShortcutOverride:
        // Accepted, a key is no shortcut; it then reaches its widget as a key and stops there.
        if (here || !widget)
            return false;
        event->accept();
        return true;
    case QEvent::Shortcut:
        // The program's shortcuts belong to its other windows.
        return true;
    case QEvent::Close:
        // Another window closed by the user meanwhile would be gone under the reading's feet.
        if (here || !widget || !widget->isWindow() || !event->spontaneous())
            return false;
        event->ignore();
        return true;
    default:
        return false;
    }
}

void Tindlaesform::closeEvent(QCloseEvent *event)
{
    // Closed while the reading goes on (by the user): as "Stop". The reading lets go of the
    // input before it closes the window itself.
    if (m_holding) {
        stop();
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void Tindlaesform::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        stop();
        return;
    }
    QWidget::keyPressEvent(event);
}
