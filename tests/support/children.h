#pragma once
// A window's control by its object name: tests reach the controls as a user sees them, not
// through the window's members. A missing control ends the test program with its name.

#include "dialogs/actionlist.h"

#include <QAction>
#include <QObject>
#include <QTabWidget>
#include <QtGlobal>

template<typename T> T *child(const QObject *window, const char *name)
{
    T *found = window->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("No %s named %s", T::staticMetaObject.className(), name);
    return found;
}

// A window's command by name, given as a user gives it: its enabling rule is weighed first, and a
// disabled command does nothing. A missing command ends the test program with its name.
template<typename Window> void trigger(Window *window, const char *name)
{
    QAction *command = window->actions->action(QString::fromLatin1(name));
    if (!command)
        qFatal("No command named %s", name);
    window->actions->updateAll();
    command->trigger();
}

// The main window's options page, chosen as the user chooses it: its controls are made then.
inline void chooseOptionsPage(const QObject *mainWindow)
{
    child<QTabWidget>(mainWindow, "Hovedbog")->setCurrentIndex(4);
}

// A page of the main window's functions book ("Programmer", "Egenskaber", "Dos"), chosen as the
// user chooses it: the functions page first, and the book's page is made then.
inline void chooseFunctionsPage(const QObject *mainWindow, int page)
{
    child<QTabWidget>(mainWindow, "Hovedbog")->setCurrentIndex(0);
    child<QTabWidget>(mainWindow, "funkBog")->setCurrentIndex(page);
}

// The main window's programs page, chosen as the user chooses it: its list is made then.
inline void chooseProgramsPage(const QObject *mainWindow)
{
    child<QTabWidget>(mainWindow, "Hovedbog")->setCurrentIndex(1);
}

// The main window's information page, chosen as the user chooses it: its contents tree is read then.
inline void chooseInformationPage(const QObject *mainWindow)
{
    child<QTabWidget>(mainWindow, "Hovedbog")->setCurrentIndex(5);
}
