#include "dialogs/tablook.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStyle>
#include <QTabBar>

void setTabLook(QTabBar *bar, int bogfanerIndex)
{
    static const char *const looks[] = {"flat", "buttons", "tabs"};
    bar->setProperty("tabLook", looks[bogfanerIndex >= 0 && bogfanerIndex <= 2 ? bogfanerIndex : 2]);
    bar->style()->unpolish(bar);
    bar->style()->polish(bar);
    // Each look has its own tab sizes: the bar lays its tabs out again.
    QEvent changed(QEvent::StyleChange);
    QCoreApplication::sendEvent(bar, &changed);
    bar->update();
}
