// The structure menu of the main window with the folder-structure tool: a structure built in the
// tool, saved, and opened again from the menu and with F3; names with "&"; F3 after the structure
// went; the current folder added with "Tilføj".

#include "app/mainform.h"
#include "core/files.h"
#include "core/linefile.h"
#include "core/messages.h"
#include "dialogs/actionlist.h"
#include "dialogs/radiogroup.h"
#include "dialogs/shared.h"
#include "explorer/winform.h"
#include "fileops/metodecompo.h"
#include "structures/struktur.h"
#include "structures/strukturcompo.h"
#include "structures/strukturmodel.h"
#include "support/children.h"
#include "support/headlessdialogs.h"
#include "support/mainformprobe.h"
#include "support/testdrives.h"
#include "support/winformprobe.h"
#include "tools/mappestruktur/mappestrukturform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using testsupport::ScriptedResponder;

namespace {

const QString kDir = "C:\\zunKolvra\\Tester\\Mappestrukturer\\";

// "text|folder" of every node of the folder tree, indented by depth.
QStringList describe(const StrukturView *tree)
{
    QStringList lines;
    for (const StrukturNode *node : tree->allNodes()) {
        int depth = 0;
        for (const StrukturNode *up = node->parent; up && up->parent; up = up->parent)
            ++depth;
        lines << QString(depth * 2, u' ') + node->text + "|" + node->mappe();
    }
    return lines;
}

QStringList entryNames(const QMenu *menu)
{
    QStringList names;
    const QList<QAction *> entries = menu->actions();
    for (qsizetype i = 2; i < entries.size(); ++i)
        names << entries.at(i)->data().toString();
    return names;
}

// The main window shown at a start after the first (no welcome page over the explorer window),
// with the explorer window it opens made active; none when that window never came.
Twinform *shownWithItsExplorer(Tmainform &main)
{
    main.editSettings().triedBefore = true;
    main.show();
    if (!QTest::qWaitFor([&main] { return main.explorerWindows().size() == 1; }))
        return nullptr;
    Twinform *window = main.explorerWindows().first();
    window->FormActivate();
    return window;
}

bool reloadEnabled(Twinform *window)
{
    window->actions->updateAll();
    return window->actions->action("aReloadStruktur")->isEnabled();
}

// When ZUN_SKAERMBILLEDER names a folder, what was built is saved there as a picture.
void keepPicture(QWidget *widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("ZUN_SKAERMBILLEDER");
    if (!folder.isEmpty())
        widget->grab().save(folder + "/" + name + ".png");
}

} // namespace

class TestMappestrukturMenu : public QObject
{
    Q_OBJECT
    // Messages, questions and progress windows without a user.
    testsupport::HeadlessDialogs m_dialogs;
private slots:
    void initTestCase() { dialogs::createShared(nullptr); }
    void builtSavedClosedAndOpenedFromTheMenu();
    void f3AfterTheStructureWentSaysSo();
    void handWrittenAndOversizedStructureFiles();
    void tilfoejAddsTheCurrentFolder();
    void theContentsTreeReadsTheInstalledPair();
    void aStoppedReadingOpensNothing();
};

void TestMappestrukturMenu::builtSavedClosedAndOpenedFromTheMenu()
{
    TestDrives drives;
    for (const char *folder : {"C:\\Data\\Breve\\2024", "C:\\Musik\\Jazz", "C:\\Fotos"})
        QDir().mkpath(drives.host(folder));
    Tmainform main;
    chooseOptionsPage(&main);
    main.resize(1270, 870);
    Twinform *window = shownWithItsExplorer(main);
    QVERIFY(window);
    QVERIFY(!reloadEnabled(window));
    ScriptedResponder responder;

    // Built and saved in the tool, under a name with "&".
    main.actions->action("OpretSmappe")->trigger();
    QVERIFY(Mappestrukturform);
    for (const char *folder : {"C:\\Data\\Breve\\2024", "C:\\Musik\\Jazz", "C:\\Data", "C:\\Fotos"})
        Mappestrukturform->tilfoejMappe(folder);
    QVERIFY(internals(main).MsRedigeret);
    QVERIFY(!internals(main).FormCloseQuery()); // never while a structure is being edited
    Mappestrukturform->navnEdit->setText("Mor & Far");
    Mappestrukturform->gemStrukturen();
    QVERIFY(!internals(main).MsRedigeret);
    QCOMPARE(core::readLines(kDir + "Mor & Far.txt").value(),
             (QStringList{"C:\\Data\\Breve\\2024", "C:\\Musik\\Jazz", "C:\\Data", "C:\\Fotos"}));
    QCOMPARE(entryNames(internals(main).PuMappeStruk), QStringList{"Mor & Far"});
    QAction *entry = internals(main).PuMappeStruk->actions().at(2);
    QCOMPARE(entry->text(), QString("Mor && Far")); // shown as "Mor & Far", no accelerator
    QCOMPARE(entry->statusTip(), QString("Aktiver Mor & Far"));
    Mappestrukturform->strukturBog->setCurrentIndex(1);
    keepPicture(Mappestrukturform, "mappestruktur");
    Mappestrukturform->closeWindow();
    QTRY_VERIFY(!Mappestrukturform);

    // Opened again from the menu, as a level structure.
    child<RadioGroup>(&main, "FremFormCheck")->setItemIndex(0);
    entry->trigger();
    QCOMPARE(internals(main).OnClickIndex, 2);
    QCOMPARE(internals(main).OnClickCaption, QString("Mor & Far"));
    const QStringList level = describe(child<StrukturView>(window, "MappeStruktur"));
    QCOMPARE(level, (QStringList{"System (C:)|C:", "  Data|C:\\Data", "    Breve|C:\\Data\\Breve",
                                 "      2024|C:\\Data\\Breve\\2024", "  Musik|C:\\Musik",
                                 "    Jazz|C:\\Musik\\Jazz", "  Fotos|C:\\Fotos"}));
    QVERIFY(responder.shown.isEmpty());
    QVERIFY(reloadEnabled(window));

    // F3 builds it again after the tree changed; the name is matched without regard to case.
    internals(window).metodeX->strukturY()->makePreDrives();
    QVERIFY(describe(child<StrukturView>(window, "MappeStruktur")) != level);
    internals(main).OnClickCaption = "MOR & FAR";
    window->actions->action("aReloadStruktur")->trigger();
    QCOMPARE(describe(child<StrukturView>(window, "MappeStruktur")), level);
    QCOMPARE(internals(main).OnClickCaption, QString("Mor & Far"));

    // As a point structure: one node per folder, in the saved order.
    child<RadioGroup>(&main, "FremFormCheck")->setItemIndex(1);
    window->actions->action("aReloadStruktur")->trigger();
    QCOMPARE(describe(child<StrukturView>(window, "MappeStruktur")),
             (QStringList{"2024|C:\\Data\\Breve\\2024", "Jazz|C:\\Musik\\Jazz", "Data|C:\\Data",
                          "Fotos|C:\\Fotos"}));
    QVERIFY(responder.shown.isEmpty());

    // The explorer window's tool button carries the structure menu.
    auto *button = window->findChild<QToolButton *>("mappeStrukturKnap");
    QVERIFY(button);
    QCOMPARE(button->menu(), internals(main).PuMappeStruk);
    // Its hint names the key of the command it gives.
    QCOMPARE(button->toolTip(), main.actions->action("OpretSmappe")->statusTip());
    internals(main).PuMappeStruk->popup(QPoint(0, 0));
    QTRY_VERIFY(internals(main).PuMappeStruk->isVisible());
    keepPicture(internals(main).PuMappeStruk, "strukturmenu");
    keepPicture(&main, "hovedvindue");
    internals(main).PuMappeStruk->hide();
}

void TestMappestrukturMenu::f3AfterTheStructureWentSaysSo()
{
    TestDrives drives;
    QDir().mkpath(drives.host("C:\\Data"));
    QDir().mkpath(drives.host(kDir));
    QVERIFY(core::writeLines(kDir + "Arbejde.txt", {"C:\\Data"}));
    QVERIFY(core::writeLines(kDir + "Ferie.txt", {"C:\\Data"}));
    Tmainform main;
    Twinform *window = shownWithItsExplorer(main);
    QVERIFY(window);
    QCOMPARE(entryNames(internals(main).PuMappeStruk).size(), 2);
    const QList<QAction *> entries = internals(main).PuMappeStruk->actions();
    QAction *ferie = entries.at(entryNames(internals(main).PuMappeStruk).indexOf("Ferie") + 2);
    // Chosen while the clipboard window is the active child: a new explorer window gets it.
    main.actions->action("aVisKlipbordet")->trigger();
    QVERIFY(!main.activeExplorer());
    ferie->trigger();
    QCOMPARE(main.explorerWindows().size(), 2);
    QCOMPARE(main.activeExplorer()->StifinderNavn, QString("Stifinder 2"));
    QCOMPARE(describe(child<StrukturView>(main.activeExplorer(), "MappeStruktur")).last(),
             QString("  Data|C:\\Data"));
    QCOMPARE(internals(main).OnClickCaption, QString("Ferie"));
    QVERIFY(reloadEnabled(window));

    QVERIFY(core::deleteFile(kDir + "Ferie.txt"));
    internals(main).loadMappeStruktur(false);
    QCOMPARE(entryNames(internals(main).PuMappeStruk), QStringList{"Arbejde"});
    ScriptedResponder responder;
    window->actions->action("aReloadStruktur")->trigger();
    QCOMPARE(responder.texts(), QStringList{"Sidste hjemmelavede struktur:\rFerie\rblev ikke fundet.\r"
                                            "Strukturmenuen må være blevet ændret siden sidst."});
    QCOMPARE(internals(main).OnClickIndex, -1);
    QCOMPARE(internals(main).OnClickCaption, QString());
    QVERIFY(!reloadEnabled(window));
}

void TestMappestrukturMenu::handWrittenAndOversizedStructureFiles()
{
    TestDrives drives;
    QDir().mkpath(drives.host("C:\\Data\\Breve"));
    QDir().mkpath(drives.host(kDir));
    // Slashes as a Linux user types them: the same folders as with backslashes.
    drives.writeBytes(kDir + "Skråstreg.txt", "C:/Data/Breve\nC:/\n");
    QFile big(drives.host(kDir + "Stor.txt"));
    QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(core::kMaxLineFileBytes + 1));
    big.close();
    Tmainform main;
    chooseOptionsPage(&main);
    Twinform *window = shownWithItsExplorer(main);
    QVERIFY(window);
    const QStringList names = entryNames(internals(main).PuMappeStruk);
    ScriptedResponder responder;

    child<RadioGroup>(&main, "FremFormCheck")->setItemIndex(0);
    internals(main).PuMappeStruk->actions().at(names.indexOf("Skråstreg") + 2)->trigger();
    QCOMPARE(describe(child<StrukturView>(window, "MappeStruktur")),
             (QStringList{"System (C:)|C:", "  Data|C:\\Data", "    Breve|C:\\Data\\Breve"}));
    QVERIFY(responder.texts().isEmpty());

    // Too large to read: said so, not that it is missing, and the file is kept as it is.
    internals(main).PuMappeStruk->actions().at(names.indexOf("Stor") + 2)->trigger();
    const QString file = kDir + "Stor.txt";
    QCOMPARE(responder.texts(), QStringList{core::refusedMessage(file)});
    QVERIFY(responder.texts().first().contains("større end 16 MB"));
    QCOMPARE(QFileInfo(drives.host(file)).size(), core::kMaxLineFileBytes + 1);
}

void TestMappestrukturMenu::tilfoejAddsTheCurrentFolder()
{
    TestDrives drives;
    QDir().mkpath(drives.host("C:\\Data\\Breve"));
    Tmainform main;
    Twinform *window = shownWithItsExplorer(main);
    QVERIFY(window);
    child<QMdiArea>(&main, "clientArea")
        ->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(window->parentWidget()));
    window->visIFilStruktur("C:\\Data\\Breve");
    QCOMPARE(internals(window).metodeX->strukturY()->mappenavn(), QString("C:\\Data\\Breve"));
    main.actions->updateAll();
    QVERIFY(main.actions->action("aInsertMappe")->isEnabled());
    main.actions->action("aInsertMappe")->trigger();
    QVERIFY(Mappestrukturform);
    QCOMPARE(Mappestrukturform->strukturBog->currentIndex(), 1);
    QCOMPARE(Mappestrukturform->strukturListeMapper->item(0)->text(), QString("C:\\Data\\Breve"));
    QVERIFY(internals(main).MsRedigeret);
    QCOMPARE(child<QLabel>(&main, "infobarPanel2")->text(), QString("Mappen er tilføjet til strukturen."));
    // The tool is active now, not an explorer window: "Tilføj" waits for one.
    main.actions->updateAll();
    QVERIFY(!main.actions->action("aInsertMappe")->isEnabled());
    ScriptedResponder responder;
    responder.answerJa();
    Mappestrukturform->closeWindow();
    QTRY_VERIFY(!Mappestrukturform);
    QVERIFY(!internals(main).MsRedigeret);
}

void TestMappestrukturMenu::theContentsTreeReadsTheInstalledPair()
{
    TestDrives drives;
    QDir().mkpath(drives.host("C:\\zunKolvra\\Program\\Stifinder\\tekstfiler"));
    QVERIFY(core::writeLines("C:\\zunKolvra\\Program\\Stifinder\\struktur.txt", {"Velkommen", "\tKopier"}));
    QVERIFY(core::writeLines("C:\\zunKolvra\\Program\\Stifinder\\data.txt", {"0Velkommen", "3Kopier"}));
    Tmainform main;
    chooseInformationPage(&main);
    QCOMPARE(child<TStruktur>(&main, "Struktur")->topLevelItemCount(), 1);
    QCOMPARE(child<TStruktur>(&main, "Struktur")->getNodeTekst("Kopier.html"), QString("Kopier"));
    QCOMPARE(child<TStruktur>(&main, "Struktur")->InfoFilnavn("txt"),
             QString("C:\\zunKolvra\\Program\\Stifinder\\tekstfiler\\VelkommenKopier.txt"));
}

QTEST_MAIN(TestMappestrukturMenu)
// "Stop" while a structure from the menu is read: the explorer window keeps its tree, the last
// structure stays the one F3 opens, no window is made for it, and nothing is said.
void TestMappestrukturMenu::aStoppedReadingOpensNothing()
{
    TestDrives drives;
    QDir().mkpath(drives.host("C:\\Data"));
    QDir().mkpath(drives.host("C:\\Musik"));
    QDir().mkpath(drives.host(kDir));
    QVERIFY(core::writeLines(kDir + "Arbejde.txt", {"C:\\Data"}));
    QVERIFY(core::writeLines(kDir + "Ferie.txt", {"C:\\Musik"}));
    Tmainform main;
    Twinform *window = shownWithItsExplorer(main);
    QVERIFY(window);
    const QStringList names = entryNames(internals(main).PuMappeStruk);
    auto entry = [&](const QString &name) {
        return internals(main).PuMappeStruk->actions().at(names.indexOf(name) + 2);
    };
    entry("Arbejde")->trigger();
    const QStringList tree = describe(child<StrukturView>(window, "MappeStruktur"));
    QCOMPARE(tree.last(), QString("  Data|C:\\Data"));
    ScriptedResponder responder;

    testsupport::readProgressLog().pressStop = true;
    entry("Ferie")->trigger();
    QCOMPARE(testsupport::readProgressLog().texts.last(), QString("Strukturen \"Ferie\" indlæses …"));
    QCOMPARE(describe(child<StrukturView>(window, "MappeStruktur")), tree);
    QCOMPARE(internals(main).OnClickCaption, QString("Arbejde"));
    QVERIFY(responder.texts().isEmpty());

    // Chosen while no explorer window is active: none is made.
    main.actions->action("aVisKlipbordet")->trigger();
    QVERIFY(!main.activeExplorer());
    entry("Ferie")->trigger();
    QCOMPARE(main.explorerWindows().size(), 1);
    QCOMPARE(internals(main).OnClickCaption, QString("Arbejde"));
    QVERIFY(responder.texts().isEmpty());

    testsupport::readProgressLog().pressStop = false;
    entry("Ferie")->trigger();
    QCOMPARE(main.explorerWindows().size(), 2);
    QCOMPARE(internals(main).OnClickCaption, QString("Ferie"));
}

#include "test_mappestrukturmenu.moc"
