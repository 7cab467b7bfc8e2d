#pragma once
// Sets up the host the program runs on: the platform back end, the fonts, Qt's texts, the icons.

#include <QString>
#include <future>
#include <memory>
#include <thread>

class QTranslator;

namespace app {

// The data/Program folder of a program in applicationDir: the installed one beside the executable
// ("../share/zunkolvra/Program"), else the source tree's sourceData when the executable lies in
// the build tree buildDir (a build run in place). Empty when neither: an installed program never
// falls back to the source tree, whose copy may be stale or gone.
QString programDataFolder(const QString &applicationDir, const QString &buildDir, const QString &sourceData);

// Sets the environment's locale as the application object does (Linux), before the start's
// threads read numbers and names by it: set while they read, it would be a data race.
void setHostLocale();

// Installs the host platform over the data folder found for this executable. False (nothing
// installed) when no data folder was found; the caller says so and ends.
bool installHostPlatform();

// The same, prepared beside Qt's own start: made before the application object, it reads the
// environment and the executable's folder at once and lays out the drives on a thread of its own;
// install() waits for that and installs the back end, with install()'s answer above.
class HostPlatformStart
{
public:
    HostPlatformStart();
    ~HostPlatformStart();
    HostPlatformStart(const HostPlatformStart &) = delete;
    HostPlatformStart &operator=(const HostPlatformStart &) = delete;
    bool install();

private:
    struct Work;
    std::unique_ptr<Work> m_work;
};

// The system's fonts, read beside Qt's own start and the building of the window, which would
// otherwise wait for them at its first caption. Made before the application object, it reads the
// font configuration at once on a thread of its own (Linux: fontconfig's files); once told that
// the application exists, Qt's font list there too.
class FontStart
{
public:
    FontStart();
    ~FontStart();
    FontStart(const FontStart &) = delete;
    FontStart &operator=(const FontStart &) = delete;
    void applicationMade();

private:
    std::promise<bool> m_application;
    bool m_told = false;
    // Last, so it is joined before the promise goes.
    std::jthread m_worker;
};

// The Danish message for a program that found no data folder.
QString missingDataMessage();

// Loads Qt's own Danish translations (qtbase_da) from Qt's translations folder into translator
// and installs it. False when the file is not there (the package is missing).
bool installQtTranslations(QTranslator &translator);

// The icon theme: unless the desktop names one, the program's own copy of the breeze pictures it
// names, with breeze itself for the rest, found in the XDG data folders also where the platform
// plugin does not look (offscreen); the program's simple drawings for every name no theme has.
void installIconTheme();

} // namespace app
