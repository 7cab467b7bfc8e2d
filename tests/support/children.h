#pragma once
// A window's control by its object name: tests reach the controls as a user sees them, not
// through the window's members. A missing control ends the test program with its name.

#include <QObject>
#include <QtGlobal>

template<typename T> T *child(const QObject *window, const char *name)
{
    T *found = window->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("No %s named %s", T::staticMetaObject.className(), name);
    return found;
}
