#pragma once
// The shared pair of dialogs that every window uses, installed by the program block as the
// presenter of every message (core/messages.h). Each dialog is made at its first use: most runs
// never show one, and their making would hold up the start.

class QWidget;
class Tinfform;
class Tspform;

namespace dialogs {

// Installs the shared pair; the main window (once there) is their parent.
void createShared(QWidget *mainWindow);
Tinfform &infform();
Tspform &spform();

} // namespace dialogs
