#pragma once
// Fakes of the main window's services for the tool windows' tests, one per service: a test
// installs those its tool uses and reads what they recorded. A fake installs itself while it
// lives. Fakes that record requests write them, in order, as text into a log the test gives
// ("help X", "explorer 1 C:\\", "error 2"), so a test sees the order across services.

#include "dialogs/services.h"
#include "dialogs/toolform.h"

#include <QHash>
#include <QIcon>
#include <QStringList>
#include <QWidget>
#include <functional>

template<class Service> class InstalledFake : public Service
{
public:
    InstalledFake() { services::install(static_cast<Service *>(this)); }
    ~InstalledFake() override { services::remove(static_cast<Service *>(this)); }
    InstalledFake(const InstalledFake &) = delete;
    InstalledFake &operator=(const InstalledFake &) = delete;
};

class FakeSettings : public InstalledFake<services::Settings>
{
public:
    MainSettings mainSettings;
    const MainSettings &settings() const override { return mainSettings; }
};

class FakeFolders : public InstalledFake<services::Folders>
{
public:
    QString options = "C:\\zunKolvra\\Tester\\Egenskaber\\"; // ends in "\\"
    QString programFolder = "C:\\zunKolvra\\Program";
    QString bruger = "C:\\zunKolvra\\Tester";
    QString info = "C:\\zunKolvra\\Program\\Stifinder\\tekstfiler\\";
    QString applets = "C:\\zunKolvra\\Program\\Window applets\\";
    QString scripts = "C:\\zunKolvra\\Program\\scripts\\";
    QString notes = "C:\\zunKolvra\\Tester\\Notater";
    QString calendar = "C:\\zunKolvra\\Tester\\Kalender";
    QString strukturer = "C:\\zunKolvra\\Tester\\Mappestrukturer\\";

    QString optMappe() const override { return options; }
    QString programMappe() const override { return programFolder; }
    QString brugerMappe() const override { return bruger; }
    QString infoMappe() const override { return info; }
    QString appletsMappe() const override { return applets; }
    QString scriptMappe() const override { return scripts; }
    QString notatMappe() const override { return notes; }
    QString kalenderMappe() const override { return calendar; }
    void setKalenderMappe(const QString &folder) override { calendar = folder; }
    QString mappestrukturMappe() const override { return strukturer; }
};

class FakeStatus : public InstalledFake<services::Status>
{
public:
    explicit FakeStatus(QStringList &log)
        : calls(log)
    {}
    QStringList &calls;
    QString status; // the status line
    QString infoProg;

    void UdskrivInfo(const QString &s) override { status = s; }
    void InfoProg(const QString &s) override { infoProg = s; }
    void ErrorInfo(int Nr) override { calls.append("error " + QString::number(Nr)); }
};

class FakeLauncher : public InstalledFake<services::Launcher>
{
public:
    explicit FakeLauncher(QStringList &log)
        : calls(log)
    {}
    QStringList &calls;
    QString program; // the program chosen on the programs page

    void runFilname(const QString &path, int mode) override
    {
        calls.append("run " + QString::number(mode) + " " + path);
    }
    QString currentProgram() const override { return program; }
    void setCurrentProgram(const QString &path) override { program = path; }
    void OpenFilMedProgram(const QString &aProgram, const QString &aFilnavn) override
    {
        calls.append("program " + aProgram + " " + aFilnavn);
    }
    void OpenFilen(const QString &aFilnavn, bool forRedigering) override
    {
        calls.append(QString(forRedigering ? "edit " : "open ") + aFilnavn);
    }
};

class FakeHelp : public InstalledFake<services::Help>
{
public:
    explicit FakeHelp(QStringList &log)
        : calls(log)
    {}
    QStringList &calls;
    void InfoHelp(const QString &page) override { calls.append("help " + page); }
};

class FakeTabs : public InstalledFake<services::Tabs>
{
public:
    QStringList tabs; // the captions of the tab bar
    void InsertTab(QWidget *window) override { tabs.append(window->windowTitle()); }
    void CloseTab(const QString &caption) override { tabs.removeAll(caption); }
};

class FakeCurrentElement : public InstalledFake<services::CurrentElement>
{
public:
    QString current; // "Aktuelle element"
    QString editSti() const override { return current; }
};

class FakeExplorers : public InstalledFake<services::Explorers>
{
public:
    explicit FakeExplorers(QStringList &log)
        : calls(log)
    {}
    QStringList &calls;

    void aktiverWinform(bool opdater, const QString &folder) override
    {
        calls.append(QString("explorer ") + (opdater ? "1 " : "0 ") + folder);
    }
    void openStifinder() override { calls.append("stifinder"); }
    void showFileInExplorer(const QString &path) override { calls.append("show " + path); }
    void visMappe(const QString &folder) override { calls.append("mappe " + folder); }
    void visStruktur(const QStringList &folders, bool punkt) override
    {
        calls.append(QString(punkt ? "punkt " : "niveau ") + folders.join(u'|'));
    }
    void visKalMappe(const QString &folder) override { calls.append("folder " + folder); }
    void opretKalenderStruk(const QStringList &folders, const QString &folder) override
    {
        calls.append("structure " + folders.join(" | ") + " -> " + folder);
    }
    void selectFromGal(const QString &aFilnavn, bool medDelete) override
    {
        calls.append(QString(medDelete ? "delete " : "select ") + aFilnavn);
    }
    void RegisterEleFromGal(const QString &aEleNavn) override { calls.append("register " + aEleNavn); }
};

class FakePages : public InstalledFake<services::Pages>
{
public:
    QHash<QString, QAction *> actions; // the main window's commands the tools reach
    int mainPage = -1;
    void showMainPage(int page, int, const QString &) override { mainPage = page; }
    QAction *mainAction(const QString &name) const override { return actions.value(name); }
};

class FakeStructureMenu : public InstalledFake<services::StructureMenu>
{
public:
    bool redigeret = false; // the edit flag the main window keeps
    // What the main window's loadMappeStruktur does for the tool, set by the test.
    std::function<void(bool)> onLoadMappeStruktur;
    void loadMappeStruktur(bool medMappestrukturform) override
    {
        if (onLoadMappeStruktur)
            onLoadMappeStruktur(medMappestrukturform);
    }
    bool msRedigeret() const override { return redigeret; }
    void setMsRedigeret(bool edited) override { redigeret = edited; }
};

// The tools' own host: its presence tells a tool that it lives inside the main window.
class FakeToolHost : public TToolHost
{
public:
    // The shortcuts tool's place is kept in the main settings, when the test gives them.
    explicit FakeToolHost(FakeSettings *settings = nullptr)
        : m_settings(settings)
    {
        setToolHost(this);
    }
    ~FakeToolHost() override { setToolHost(nullptr); }
    FakeToolHost(const FakeToolHost &) = delete;
    FakeToolHost &operator=(const FakeToolHost &) = delete;

    int programBoxLoads = 0;
    TMenuExeFiler *menu = nullptr;
    GalleryOptions gallery;

    TMenuExeFiler *menuExe() const override { return menu; }
    QIcon programIcon32(int) const override { return QIcon(); }
    void loadProgramBox() override { ++programBoxLoads; }
    void setPlaceringsMappe(const QString &path) override
    {
        if (m_settings)
            m_settings->mainSettings.shortcutsFolder = path;
    }
    GalleryOptions galleryOptions() const override { return gallery; }
    void setGalleryOptions(const GalleryOptions &given) override { gallery = given; }

private:
    FakeSettings *m_settings;
};
