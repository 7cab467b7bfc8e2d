#include "app/hostsetup.h"

#ifdef _WIN32
#include "platform/win32/win32platform.h"
#else
#include "platform/posix/posixplatform.h"
#endif

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QIcon>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTranslator>
#include <clocale>
#ifndef _WIN32
#include <filesystem>
#include <fontconfig/fontconfig.h>
#endif

// A resource of a static library is registered by hand, and only outside any namespace.
static void initIconResources()
{
    static bool done = false;
    if (!done) {
        Q_INIT_RESOURCE(pictures);
        Q_INIT_RESOURCE(fallbackicons);
    }
    done = true;
}

namespace app {

namespace {

constexpr const char *kOwnIcons = ":/icons";
// The pictures the program names, drawn from breeze.
constexpr const char *kProgramTheme = "zunkolvra-breeze";
// Simple drawings for names no theme has.
constexpr const char *kFallbackTheme = "zunkolvra";

#ifndef _WIN32
bool isInside(const QString &path, const QString &folder)
{
    const QString child = QDir::cleanPath(path);
    const QString parent = QDir::cleanPath(folder);
    return !parent.isEmpty() && (child == parent || child.startsWith(parent + u'/'));
}
#endif

} // namespace

#ifdef _WIN32
// Windows: the program reads its data where the installer puts it, beside the executable in the
// installation folder the program's paths name.
const QString kWindowsProgramFolder = QStringLiteral("C:/zunKolvra/Program");
#endif

QString programDataFolder(const QString &applicationDir, const QString &buildDir, const QString &sourceData)
{
#ifdef _WIN32
    Q_UNUSED(applicationDir);
    Q_UNUSED(buildDir);
    Q_UNUSED(sourceData);
    return QDir(kWindowsProgramFolder + "/Stifinder").exists() ? kWindowsProgramFolder : QString();
#else
    const QString installed =
        QDir::cleanPath(QDir(applicationDir).absoluteFilePath("../share/zunkolvra/Program"));
    if (QDir(installed).exists())
        return installed;
    if (isInside(applicationDir, buildDir) && QDir(sourceData).exists())
        return QDir::cleanPath(sourceData);
    return {};
#endif
}

void setHostLocale()
{
#ifndef _WIN32
    std::setlocale(LC_ALL, "");
#endif
}

bool installHostPlatform()
{
    const QString data =
        programDataFolder(QCoreApplication::applicationDirPath(), QStringLiteral(ZUN_BUILD_DIR),
                          QStringLiteral(ZUN_SOURCE_DATA_PROGRAM));
    if (data.isEmpty())
        return false;
#ifdef _WIN32
    // Windows paths are the host's own: nothing to map.
    platform::install(std::make_unique<platform::win32::Win32Platform>());
#else
    const auto host = platform::posix::HostSetup::fromEnvironment(data.toStdString());
    platform::install(platform::posix::PosixPlatform::forHost(host));
#endif
    return true;
}

#ifdef _WIN32
// Windows has no drives to lay out: the back end is made when installed.
struct HostPlatformStart::Work
{
};

HostPlatformStart::HostPlatformStart() = default;

bool HostPlatformStart::install()
{
    return installHostPlatform();
}
#else
struct HostPlatformStart::Work
{
    std::future<std::unique_ptr<platform::Platform>> backEnd;
};

HostPlatformStart::HostPlatformStart()
    : m_work(std::make_unique<Work>())
{
    // The application object does not exist yet: the executable's folder is read as it reads it.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const QString data =
        error ? QString()
              : programDataFolder(QString::fromStdString(program.parent_path().string()),
                                  QStringLiteral(ZUN_BUILD_DIR), QStringLiteral(ZUN_SOURCE_DATA_PROGRAM));
    if (data.isEmpty())
        return;
    // The environment is read here, before anything may change it; the thread only lays out the
    // drives and reads the tables.
    const auto host = platform::posix::HostSetup::fromEnvironment(data.toStdString());
    m_work->backEnd = std::async(std::launch::async, [host]() -> std::unique_ptr<platform::Platform> {
        return platform::posix::PosixPlatform::forHost(host);
    });
}

bool HostPlatformStart::install()
{
    // Nothing begun (the executable's folder unreadable, or no data beside it): the application
    // object's own answer decides, as without the early start.
    if (!m_work->backEnd.valid())
        return installHostPlatform();
    platform::install(m_work->backEnd.get());
    return true;
}
#endif

HostPlatformStart::~HostPlatformStart() = default;

FontStart::FontStart()
    : m_worker([application = m_application.get_future()]() mutable {
#ifndef _WIN32
        // The configuration's files and the fonts' cache: the larger part, and Qt-free.
        FcInit();
#endif
        if (!application.get())
            return;
        // Nothing more: a font loaded here would hold the font list's lock while the window's
        // first caption loads its own (font engines are kept per thread).
        QFontDatabase::families();
    })
{}

FontStart::~FontStart()
{
    if (!m_told)
        m_application.set_value(false);
}

void FontStart::applicationMade()
{
    m_told = true;
    m_application.set_value(true);
}

QString missingDataMessage()
{
#ifdef _WIN32
    const QString expected = QDir::toNativeSeparators(kWindowsProgramFolder);
#else
    const QString expected = QDir::cleanPath(
        QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../share/zunkolvra/Program"));
#endif
    return QString("Programmets datamappe blev ikke fundet.\nDen skulle ligge i %1.\n"
                   "Installer zunKolvra Stifinder igen.")
        .arg(expected);
}

bool installQtTranslations(QTranslator &translator)
{
    if (!translator.load("qtbase_da", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&translator);
}

void installIconTheme()
{
    initIconResources();
    QStringList paths = QIcon::themeSearchPaths();
    for (const QString &data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString icons = QDir(data).absoluteFilePath("icons");
        if (!paths.contains(icons) && QDir(icons).exists())
            paths.append(icons);
    }
    if (!paths.contains(kOwnIcons))
        paths.append(kOwnIcons);
    QIcon::setThemeSearchPaths(paths);
    QIcon::setFallbackThemeName(kFallbackTheme);
    QStringList unthemed = QIcon::fallbackSearchPaths();
    const QString own = QString(kOwnIcons) + "/" + kFallbackTheme + "/scalable";
    if (!unthemed.contains(own))
        unthemed.append(own);
    QIcon::setFallbackSearchPaths(unthemed);
    // Without a theme of the desktop's own, the program's pictures: compiled in, they are found
    // without a look through the whole theme's folders. Their parent, breeze, gives the rest (the
    // file types' pictures).
    const QString desktop = QIcon::themeName();
    if (desktop.isEmpty() || desktop == QLatin1String("hicolor") || desktop == QLatin1String("breeze"))
        QIcon::setThemeName(kProgramTheme);
}

} // namespace app
