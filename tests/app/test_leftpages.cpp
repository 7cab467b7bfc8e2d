// The main window's own pages: saved command lines ("Dos"), notes, web search, the program
// among those that start with the session, and the tray option.

#include "app/mainform.h"
#include "app/notifier.h"
#include "app/styles.h"
#include "core/linefile.h"
#include "core/messages.h"
#include "core/shortcutfile.h"
#include "dialogs/actionlist.h"
#include "dialogs/shared.h"
#include "explorer/winform.h"
#include "lists/reopenfiler.h"
#include "support/children.h"
#include "support/headlessdialogs.h"
#include "support/mainformprobe.h"
#include "support/testdrives.h"
#include "tools/textsearch/findform.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <stdexcept>

using testsupport::ScriptedResponder;

namespace {

const QString kDos = "C:\\zunKolvra\\Tester\\Dos\\";
const QString kNoter = "C:\\zunKolvra\\Tester\\Noter\\";
const QString kDosfiler = "C:\\zunKolvra\\Tester\\Egenskaber\\dosfiler.txt";

// What the user types: the field's text, marked as changed.
void type(QLineEdit *edit, const QString &text)
{
    edit->setText(text);
    edit->setModified(true);
}

void type(QPlainTextEdit *memo, const QString &text)
{
    memo->setPlainText(text);
    memo->document()->setModified(true);
}

QStringList rows(const QListWidget *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->item(i)->text();
    return texts;
}

// The Dos page, chosen as the user chooses it: its controls are made then.
void chooseDosPage(Tmainform &window)
{
    chooseFunctionsPage(&window, 2);
}

// The notes page, chosen as the user chooses it: its controls are made and the notes read then.
void chooseNotesPage(Tmainform &window)
{
    child<QTabWidget>(&window, "Hovedbog")->setCurrentIndex(3);
}

// Saves a command through the page, as the user does.
void saveCommand(Tmainform &window, const QString &command, const QString &description)
{
    type(child<QLineEdit>(&window, "dosEdit"), command);
    type(child<QPlainTextEdit>(&window, "dosMemo"), description);
    window.actions->updateAll();
    QVERIFY(window.actions->action("aInsertDos")->isEnabled());
    trigger(&window, "aInsertDos");
}

// An executable file of `name` in `folder`.
void placeProgram(const QTemporaryDir &folder, const QString &name)
{
    QFile file(folder.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

class TestLeftPages : public QObject
{
    Q_OBJECT
    // Messages, questions and progress windows without a user.
    testsupport::HeadlessDialogs m_dialogs;
private slots:
    void initTestCase() { dialogs::createShared(nullptr); }
    void init() { styles::apply("Sky"); }
    void commandIsSavedAndSavingItAgainAsksBeforeOverwriting();
    void commandTextsNoFileCanBeNamedAreRefused_data();
    void commandTextsNoFileCanBeNamedAreRefused();
    void sortingIsCaseBlindAndKeptOnlyWhenSaved();
    void sortingPutsDanishLettersAfterZ();
    void deletingKeepsTheFileAndSelectsTheNeighbour();
    void vanishedCommandFileIsNamedAndTheDescriptionStays();
    void consolesOpenInTheFolderOfTheCurrentElement();
    void aRunBoxMessageThatFailsIsExplained();
    void noteWithDanishLettersIsSavedListedAndReadBack();
    void noteHeadingsNoFileCanBeNamedAreRefused_data();
    void noteHeadingsNoFileCanBeNamedAreRefused();
    void overwritingAndLeavingANoteAsk();
    void notesAndDescriptionsFromALinuxEditorReadAndSaveInOneEncoding();
    void webSearchAppendsTheWordAsTyped();
    void notificationTestSendsTitleAndText();
    void startupEntryIsMadeAndRemovedByTheTimer();
    void startupWithoutShortcutFolderFailsAfterTenTicks();
    void trayOptionNeedsATray();
    void findDocSearchesTheTypeOfTheSelectedFile();
};

void TestLeftPages::commandIsSavedAndSavingItAgainAsksBeforeOverwriting()
{
    TestDrives drives;
    Tmainform window;
    internals(window).dosFiler->HentReopenFiler();
    chooseDosPage(window);
    ScriptedResponder responder;
    saveCommand(window, "ipconfig", "Viser netværkskortets adresser.\nÆndres ikke.");
    saveCommand(window, "tree", "Mappetræet");
    QCOMPARE(rows(child<QListWidget>(&window, "dosBoxen")), (QStringList{"ipconfig", "tree"}));
    QCOMPARE(*core::readLines(kDos + "ipconfig.txt"),
             (QStringList{"Viser netværkskortets adresser.", "Ændres ikke."}));
    QCOMPARE(*core::readLines(kDosfiler),
             (QStringList{"ipconfig", kDos + "ipconfig.txt", "tree", kDos + "tree.txt"}));
    QVERIFY(!window.actions->action("aInsertDos")->isEnabled()); // saved: nothing changed since

    // The same text again: "Nej" keeps the file, "Ja" replaces it, and the row keeps its place.
    responder.answerNej();
    saveCommand(window, "ipconfig", "Ny");
    responder.answerJa();
    saveCommand(window, "ipconfig", "Nyere");
    QCOMPARE(responder.texts(),
             (QStringList(2, "Filen ipconfig eksisterer allerede.\rSkal den overskrives?")));
    QCOMPARE(*core::readLines(kDos + "ipconfig.txt"), QStringList{"Nyere"});
    QCOMPARE(rows(child<QListWidget>(&window, "dosBoxen")), (QStringList{"ipconfig", "tree"}));

    // "Klargør til ny efter gem" empties the fields; "Rediger" brings the selected one back.
    child<QCheckBox>(&window, "dosCheck")->setChecked(true);
    saveCommand(window, "ping", "Svarer værten?");
    QVERIFY(child<QLineEdit>(&window, "dosEdit")->text().isEmpty() &&
            child<QPlainTextEdit>(&window, "dosMemo")->toPlainText().isEmpty());
    QCOMPARE(child<QLineEdit>(&window, "dosEdit")->placeholderText(), QString("Indfør ny kommando"));
    child<QListWidget>(&window, "dosBoxen")->setCurrentRow(2);
    internals(window).dosListeKlik("ping", kDos + "ping.txt");
    QCOMPARE(child<QPlainTextEdit>(&window, "MemoDos")->toPlainText(), QString("Svarer værten?"));
    trigger(&window, "aRediger");
    QCOMPARE(child<QLineEdit>(&window, "dosEdit")->text(), QString("ping"));
    QCOMPARE(child<QPlainTextEdit>(&window, "dosMemo")->toPlainText(), QString("Svarer værten?"));
    QCOMPARE(child<QTabWidget>(&window, "dosBog")->currentWidget(), child<QWidget>(&window, "dosSide2"));
    window.actions->updateAll();
    QVERIFY(!window.actions->action("aInsertDos")->isEnabled());
    QVERIFY(window.actions->action("aNyDos")->isEnabled());
}

void TestLeftPages::commandTextsNoFileCanBeNamedAreRefused_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("reason"); // the line that says why
    QTest::newRow("slash") << "dir /s"
                           << "Et navn må ikke indeholde tegnene \\ / : * ? \" < > |";
    QTest::newRow("pipe") << "dir | more"
                          << "Et navn må ikke indeholde tegnene \\ / : * ? \" < > |";
    QTest::newRow("device") << "CON"
                            << "CON, PRN, AUX, NUL";
    QTest::newRow("port with extension") << "lpt1.log"
                                         << "CON, PRN, AUX, NUL";
    QTest::newRow("trailing dot") << "cd.."
                                  << "Et navn må ikke slutte med et punktum.";
    QTest::newRow("trailing blank") << "cls "
                                    << "Et navn må ikke slutte med et mellemrum.";
    QTest::newRow("too long") << QString(252, u'x') << "tegn, men et navn må højst være på 255 tegn.";
}

void TestLeftPages::commandTextsNoFileCanBeNamedAreRefused()
{
    QFETCH(QString, command);
    QFETCH(QString, reason);
    TestDrives drives;
    Tmainform window;
    internals(window).dosFiler->HentReopenFiler();
    chooseDosPage(window);
    ScriptedResponder responder;
    saveCommand(window, command, "Beskrivelse");
    QCOMPARE(responder.texts().size(), 1);
    QVERIFY2(responder.texts()[0].contains(reason), qPrintable(responder.texts()[0]));
    QVERIFY(
        responder.texts()[0].endsWith("Kommandoens tekst bliver filnavnet, så kommandoen blev ikke gemt."));
    QCOMPARE(child<QListWidget>(&window, "dosBoxen")->count(), 0);
    QVERIFY(QDir(drives.host(kDos)).entryList(QDir::Files).isEmpty());
    QVERIFY(!QFile::exists(drives.host(kDosfiler)));
    // What was typed stays, to be corrected.
    QCOMPARE(child<QLineEdit>(&window, "dosEdit")->text(), command);
    QVERIFY(child<QLineEdit>(&window, "dosEdit")->isModified());
}

void TestLeftPages::sortingIsCaseBlindAndKeptOnlyWhenSaved()
{
    TestDrives drives;
    Tmainform window;
    internals(window).dosFiler->HentReopenFiler();
    chooseDosPage(window);
    ScriptedResponder responder;
    for (const char *command : {"b", "A", "c", "ab"})
        saveCommand(window, command, "x");
    QVERIFY(!child<QToolButton>(&window, "gemDosKnap")->isEnabled());
    child<QAbstractButton>(&window, "sorterButton")->click();
    QCOMPARE(rows(child<QListWidget>(&window, "dosBoxen")), (QStringList{"A", "ab", "b", "c"}));
    QCOMPARE(internals(window).dosFiler->GetFilnavn(0), kDos + "A.txt");
    QVERIFY(child<QToolButton>(&window, "gemDosKnap")->isEnabled());
    QCOMPARE(core::readLines(kDosfiler)->at(0), QString("b")); // not saved yet
    QVERIFY(responder.texts().isEmpty());
    child<QAbstractButton>(&window, "sorterButton")->click();
    QCOMPARE(responder.texts(),
             QStringList{"Listen var sorteret i forvejen.\rDer blev altså ikke flyttet nogen "
                         "elementer."});
    child<QAbstractButton>(&window, "gemDosKnap")->click();
    QVERIFY(!child<QToolButton>(&window, "gemDosKnap")->isEnabled());
    QCOMPARE(*core::readLines(kDosfiler), (QStringList{"A", kDos + "A.txt", "ab", kDos + "ab.txt", "b",
                                                       kDos + "b.txt", "c", kDos + "c.txt"}));

    // Moving: up from the top and down from the bottom are not offered.
    child<QListWidget>(&window, "dosBoxen")->setCurrentRow(0);
    window.actions->updateAll();
    QVERIFY(!window.actions->action("aDosOp")->isEnabled());
    QVERIFY(window.actions->action("aDosNed")->isEnabled());
    trigger(&window, "aDosNed");
    QCOMPARE(rows(child<QListWidget>(&window, "dosBoxen")), (QStringList{"ab", "A", "b", "c"}));
    QCOMPARE(child<QListWidget>(&window, "dosBoxen")->currentRow(), 1);
    QVERIFY(child<QToolButton>(&window, "gemDosKnap")->isEnabled());
    child<QListWidget>(&window, "dosBoxen")->setCurrentRow(3);
    window.actions->updateAll();
    QVERIFY(!window.actions->action("aDosNed")->isEnabled());
    trigger(&window, "aDosOp");
    QCOMPARE(rows(child<QListWidget>(&window, "dosBoxen")), (QStringList{"ab", "A", "c", "b"}));
    QCOMPARE(child<QListWidget>(&window, "dosBoxen")->currentRow(), 2);
}

void TestLeftPages::sortingPutsDanishLettersAfterZ()
{
    TestDrives drives;
    Tmainform window;
    internals(window).dosFiler->HentReopenFiler();
    chooseDosPage(window);
    ScriptedResponder responder;
    for (const char *command : {"årsag", "Ønske", "z", "æble", "Å"})
        saveCommand(window, command, "x");
    child<QAbstractButton>(&window, "sorterButton")->click();
    QCOMPARE(rows(child<QListWidget>(&window, "dosBoxen")),
             (QStringList{"z", "æble", "Ønske", "Å", "årsag"}));
}

void TestLeftPages::deletingKeepsTheFileAndSelectsTheNeighbour()
{
    TestDrives drives;
    Tmainform window;
    internals(window).dosFiler->HentReopenFiler();
    chooseDosPage(window);
    ScriptedResponder responder;
    for (const char *command : {"en", "to", "tre"})
        saveCommand(window, command, "x");
    child<QListWidget>(&window, "dosBoxen")->setCurrentRow(2);
    responder.answerNej();
    trigger(&window, "aSletDos");
    QCOMPARE(child<QListWidget>(&window, "dosBoxen")->count(), 3);
    responder.answerJa();
    trigger(&window, "aSletDos");
    QCOMPARE(responder.texts(), (QStringList(2, "Skal kommandoen tre slettes?")));
    QCOMPARE(rows(child<QListWidget>(&window, "dosBoxen")), (QStringList{"en", "to"}));
    QCOMPARE(child<QListWidget>(&window, "dosBoxen")->currentRow(), 1);
    QVERIFY(QFile::exists(drives.host(kDos + "tre.txt")));
    QCOMPARE(core::readLines(kDosfiler)->size(), 6); // reaches the file with the next save
    QVERIFY(!child<QToolButton>(&window, "gemDosKnap")->isEnabled());

    child<QListWidget>(&window, "dosBoxen")->setCurrentRow(0);
    responder.answerJa();
    trigger(&window, "aSletDos");
    QCOMPARE(rows(child<QListWidget>(&window, "dosBoxen")), QStringList{"to"});
    QCOMPARE(child<QListWidget>(&window, "dosBoxen")->currentRow(), 0);

    responder.answerJa();
    internals(window).dosFiler->SletAlleItems();
    QCOMPARE(child<QListWidget>(&window, "dosBoxen")->count(), 0);
    window.actions->updateAll();
    QVERIFY(!window.actions->action("aSletAltDos")->isEnabled());
}

void TestLeftPages::vanishedCommandFileIsNamedAndTheDescriptionStays()
{
    TestDrives drives;
    Tmainform window;
    internals(window).dosFiler->HentReopenFiler();
    chooseDosPage(window);
    ScriptedResponder responder;
    saveCommand(window, "en", "første");
    saveCommand(window, "to", "anden");
    child<QListWidget>(&window, "dosBoxen")->setCurrentRow(0);
    internals(window).dosFiler->listeKlik();
    QCOMPARE(child<QPlainTextEdit>(&window, "MemoDos")->toPlainText(), QString("første"));
    QVERIFY(QFile::remove(drives.host(kDos + "to.txt")));
    child<QListWidget>(&window, "dosBoxen")->setCurrentRow(1);
    internals(window).dosFiler->listeKlik();
    QCOMPARE(responder.texts(), QStringList{"Filen blev ikke fundet.\rSlet eventuelt elementet fra listen."});
    QCOMPARE(child<QPlainTextEdit>(&window, "MemoDos")->toPlainText(), QString("første"));
}

void TestLeftPages::consolesOpenInTheFolderOfTheCurrentElement()
{
    TestDrives drives;
    drives.writeBytes("C:\\Data\\Mine ting\\brev.txt", "x");
    QTemporaryDir bin;
    placeProgram(bin, "xterm");
    drives.backEnd().setConsoleSearch(bin.path().toStdString(), "");
    Tmainform window;
    chooseDosPage(window);
    ScriptedResponder responder;
    auto &calls = drives.backEnd().shellCalls;

    // Without pwsh the PowerShell button is disabled and says why.
    QVERIFY(!child<QToolButton>(&window, "SpeedButton81")->isEnabled());
    QVERIFY(child<QToolButton>(&window, "SpeedButton81")->statusTip().contains("ikke installeret"));

    const QPair<QString, QString> cases[] = {
        {"C:\\Data\\Mine ting\\brev.txt", "C:\\Data\\Mine ting"},
        {"C:\\Data\\Mine ting", "C:\\Data\\Mine ting"},
        {"", "C:"},
        {"C:\\Findes ikke\\x.txt", "C:"},
    };
    for (const auto &[current, folder] : cases) {
        calls.clear();
        child<QLineEdit>(&window, "EditSti")->setText(current);
        child<QAbstractButton>(&window, "dosKnap")->click();
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls[0].file, QString("xterm"));
        QCOMPARE(calls[0].parameters, QString());
        QCOMPARE(calls[0].directory, folder);
    }

    placeProgram(bin, "pwsh");
    internals(window).updateConsoleButtons();
    QVERIFY(child<QToolButton>(&window, "SpeedButton81")->isEnabled());
    QCOMPARE(child<QToolButton>(&window, "SpeedButton81")->statusTip(), QString("Åben en PowerShell-konsol"));
    calls.clear();
    child<QLineEdit>(&window, "EditSti")->setText("C:\\Data\\Mine ting\\brev.txt");
    internals(window).SpeedButton81Click();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls[0].parameters, QString("\"-e\" \"pwsh\""));
    QCOMPARE(calls[0].directory, QString("C:\\Data\\Mine ting"));
    QVERIFY(responder.texts().isEmpty());

    // A console that cannot start is explained.
    drives.backEnd().setConsoleSearch("", "");
    child<QAbstractButton>(&window, "dosKnap")->click();
    QCOMPARE(responder.texts().size(), 1);
    QVERIFY(responder.texts()[0].startsWith("Der er ikke associeret noget program"));
    trigger(&window, "aGoBoks");
    QCOMPARE(responder.texts().last(), QString("Tryk Windows-tasten + R for at åbne kør-kassen."));
}

void TestLeftPages::aRunBoxMessageThatFailsIsExplained()
{
    TestDrives drives;
    Tmainform window;
    QStringList texts;
    messages::DialogSeam::setResponder([&texts](const messages::ShownDialog &shown, bool &) {
        texts << shown.text;
        if (texts.size() == 1)
            throw std::runtime_error("ikke vist");
        return messages::mrOk;
    });
    trigger(&window, "aGoBoks");
    messages::DialogSeam::setResponder({});
    QCOMPARE(texts, (QStringList{"Tryk Windows-tasten + R for at åbne kør-kassen.",
                                 "Ukendt fejl!\rKør-kassen kunne ikke åbnes."}));
}

void TestLeftPages::noteWithDanishLettersIsSavedListedAndReadBack()
{
    TestDrives drives;
    drives.writeBytes(kNoter + "Gammel.txt", "gammel\r\n");
    QDir().mkpath(drives.host(kNoter + "Mappe.txt"));
    drives.writeBytes(kNoter + "andet.doc", "x");
    Tmainform window;
    chooseNotesPage(window);
    QCOMPARE(rows(child<QListWidget>(&window, "notatBox")), QStringList{"Gammel"});
    QCOMPARE(child<QLabel>(&window, "NotatLabel")->text(), QString("Eksisterende notater: 1"));
    ScriptedResponder responder;

    QTest::keyClicks(child<QLineEdit>(&window, "notatEdit"), "Indkøb på årsdagen");
    QVERIFY(internals(window).nytNotatNavn);
    type(child<QPlainTextEdit>(&window, "notatMemo"), "Æbler, østers og blåbær\n\nØl til Søren");
    window.actions->updateAll();
    QVERIFY(window.actions->action("aGemNotat")->isEnabled());
    trigger(&window, "aGemNotat");
    QVERIFY(responder.texts().isEmpty());
    QVERIFY(!internals(window).nytNotatNavn);
    QCOMPARE(drives.readBytes(kNoter + "Indkøb på årsdagen.txt"), QByteArray("\xc6"
                                                                             "bler, \xf8"
                                                                             "sters og bl\xe5"
                                                                             "b\xe6"
                                                                             "r\r\n\r\n\xd8"
                                                                             "l til S\xf8"
                                                                             "ren\r\n"));
    QCOMPARE(rows(child<QListWidget>(&window, "notatBox")), (QStringList{"Gammel", "Indkøb på årsdagen"}));
    QCOMPARE(child<QLabel>(&window, "NotatLabel")->text(), QString("Eksisterende notater: 2"));

    child<QAbstractButton>(&window, "nytNotatButton")->click();
    QVERIFY(child<QLineEdit>(&window, "notatEdit")->text().isEmpty() &&
            child<QPlainTextEdit>(&window, "notatMemo")->toPlainText().isEmpty());
    internals(window).loadNotater();
    child<QListWidget>(&window, "notatBox")
        ->setCurrentRow(int(rows(child<QListWidget>(&window, "notatBox")).indexOf("Indkøb på årsdagen")));
    trigger(&window, "aHentNotat");
    QCOMPARE(child<QLineEdit>(&window, "notatEdit")->text(), QString("Indkøb på årsdagen"));
    QCOMPARE(child<QPlainTextEdit>(&window, "notatMemo")->toPlainText(),
             QString("Æbler, østers og blåbær\n\nØl til Søren"));
    window.actions->updateAll();
    QVERIFY(!window.actions->action("aGemNotat")->isEnabled());
    QVERIFY(responder.texts().isEmpty());

    // A note whose file went away.
    QVERIFY(QFile::remove(drives.host(kNoter + "Gammel.txt")));
    child<QListWidget>(&window, "notatBox")
        ->setCurrentRow(int(rows(child<QListWidget>(&window, "notatBox")).indexOf("Gammel")));
    trigger(&window, "aHentNotat");
    QCOMPARE(responder.texts(), QStringList{"Filen blev ikke fundet.\r"});
    QCOMPARE(child<QLineEdit>(&window, "notatEdit")->text(), QString("Indkøb på årsdagen"));
}

void TestLeftPages::noteHeadingsNoFileCanBeNamedAreRefused_data()
{
    QTest::addColumn<QString>("heading");
    QTest::newRow("slash") << "Mor/Far";
    QTest::newRow("colon") << "Kl. 10:30";
    QTest::newRow("question") << "Hvorfor?";
    QTest::newRow("quote") << "Et \"citat\"";
    QTest::newRow("device") << "PRN";
    QTest::newRow("port") << "COM1";
    QTest::newRow("trailing dot") << "Osv.";
    QTest::newRow("trailing blank") << "Noter ";
}

void TestLeftPages::noteHeadingsNoFileCanBeNamedAreRefused()
{
    QFETCH(QString, heading);
    TestDrives drives;
    Tmainform window;
    chooseNotesPage(window);
    ScriptedResponder responder;
    QTest::keyClicks(child<QLineEdit>(&window, "notatEdit"), heading);
    type(child<QPlainTextEdit>(&window, "notatMemo"), "Må ikke gå tabt");
    trigger(&window, "aGemNotat");
    QCOMPARE(responder.texts().size(), 1);
    QVERIFY2(responder.texts()[0].startsWith("Navnet \"" + heading + "\" kan ikke bruges.\r"),
             qPrintable(responder.texts()[0]));
    QVERIFY(responder.texts()[0].endsWith("Overskriften bliver filnavnet, så notatet blev ikke gemt."));
    QVERIFY(QDir(drives.host(kNoter)).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
    QCOMPARE(child<QListWidget>(&window, "notatBox")->count(), 0);
    QCOMPARE(child<QPlainTextEdit>(&window, "notatMemo")->toPlainText(), QString("Må ikke gå tabt"));
    window.actions->updateAll();
    QVERIFY(window.actions->action("aGemNotat")->isEnabled()); // still unsaved
}

void TestLeftPages::overwritingAndLeavingANoteAsk()
{
    TestDrives drives;
    drives.writeBytes(kNoter + "Plan.txt", "gammel plan\r\n");
    Tmainform window;
    chooseNotesPage(window);
    ScriptedResponder responder;
    const QString overwrite = "Filnavn:\r" + kNoter + "Plan.txt\rSkal denne fil overskrives?";

    // A typed heading that names an existing note asks; "Nej" keeps the file.
    QTest::keyClicks(child<QLineEdit>(&window, "notatEdit"), "Plan");
    type(child<QPlainTextEdit>(&window, "notatMemo"), "ny plan");
    responder.answerNej();
    trigger(&window, "aGemNotat");
    QCOMPARE(responder.texts(), QStringList{overwrite});
    QCOMPARE(*core::readLines(kNoter + "Plan.txt"), QStringList{"gammel plan"});

    // Loading with unsaved changes asks; "Nej" keeps the current note.
    child<QListWidget>(&window, "notatBox")->setCurrentRow(0);
    responder.answerNej();
    trigger(&window, "aHentNotat");
    QCOMPARE(responder.texts().last(),
             QString("Nuværende notat er ikke gemt.\rSkal der åbnes et nyt notat alligevel?"));
    QCOMPARE(child<QPlainTextEdit>(&window, "notatMemo")->toPlainText(), QString("ny plan"));
    responder.answerJa();
    internals(window).notatBoxDblClick();
    QCOMPARE(child<QPlainTextEdit>(&window, "notatMemo")->toPlainText(), QString("gammel plan"));

    // A loaded note edited and saved under its own heading is overwritten without a question.
    responder.clear();
    type(child<QPlainTextEdit>(&window, "notatMemo"), "rettet plan");
    trigger(&window, "aGemNotat");
    QVERIFY(responder.texts().isEmpty());
    QCOMPARE(*core::readLines(kNoter + "Plan.txt"), QStringList{"rettet plan"});
    QCOMPARE(child<QListWidget>(&window, "notatBox")->count(), 1);

    // A new note over an edited one asks first.
    type(child<QPlainTextEdit>(&window, "notatMemo"), "endnu en rettelse");
    responder.answerNej();
    child<QAbstractButton>(&window, "nytNotatButton")->click();
    QCOMPARE(responder.texts(),
             QStringList{"Nuværende notat er redigeret men ikke gemt.\rSkal der startes et "
                         "nyt notat alligevel?"});
    QCOMPARE(child<QLineEdit>(&window, "notatEdit")->text(), QString("Plan"));
}

void TestLeftPages::notesAndDescriptionsFromALinuxEditorReadAndSaveInOneEncoding()
{
    TestDrives drives;
    // UTF-8 without a mark and LF line ends, as gedit or nano write them.
    drives.writeBytes(kNoter + "Indkøb.txt", "Æbler og blåbær\nØl\n");
    drives.writeBytes(kDos + "ping.txt", "Svarer værten på første pakke?\n");
    Tmainform window;
    chooseNotesPage(window);
    ScriptedResponder responder;
    child<QListWidget>(&window, "notatBox")->setCurrentRow(0);
    trigger(&window, "aHentNotat");
    QCOMPARE(child<QPlainTextEdit>(&window, "notatMemo")->toPlainText(), QString("Æbler og blåbær\nØl"));

    // Edited and saved: every letter in one encoding, the old ones as the new.
    type(child<QPlainTextEdit>(&window, "notatMemo"),
         child<QPlainTextEdit>(&window, "notatMemo")->toPlainText() + "\nSødmælk");
    trigger(&window, "aGemNotat");
    QCOMPARE(drives.readBytes(kNoter + "Indkøb.txt"), QByteArray("\xc6"
                                                                 "bler og bl\xe5"
                                                                 "b\xe6"
                                                                 "r\r\n\xd8"
                                                                 "l\r\nS\xf8"
                                                                 "dm\xe6"
                                                                 "lk\r\n"));
    trigger(&window, "aHentNotat");
    QCOMPARE(child<QPlainTextEdit>(&window, "notatMemo")->toPlainText(),
             QString("Æbler og blåbær\nØl\nSødmælk"));

    chooseDosPage(window);
    internals(window).dosListeKlik("ping", kDos + "ping.txt");
    QCOMPARE(child<QPlainTextEdit>(&window, "MemoDos")->toPlainText(),
             QString("Svarer værten på første pakke?"));
    QVERIFY(responder.texts().isEmpty());
}

void TestLeftPages::webSearchAppendsTheWordAsTyped()
{
    TestDrives drives;
    Tmainform window;
    ScriptedResponder responder;
    auto &calls = drives.backEnd().shellCalls;
    QAction *google = window.actions->action("googleUrlen");
    QAction *bing = window.actions->action("bingUrl");
    QAction *tube = window.actions->action("tubeUrl");
    // Nothing typed before the page is first shown, and the shortcuts do nothing.
    window.actions->updateAll();
    QVERIFY(!google->isEnabled() && !bing->isEnabled() && !tube->isEnabled());
    child<QTabWidget>(&window, "Hovedbog")->setCurrentIndex(2);
    QVERIFY(child<QRadioButton>(&window, "CheckFind")->isChecked());
    window.actions->updateAll();
    QVERIFY(!google->isEnabled() && !bing->isEnabled() && !tube->isEnabled());

    // The text field chosen but empty, the memo filled: the engines search for the stand-in words.
    child<QPlainTextEdit>(&window, "findMemo")->setPlainText("rød & grøn");
    window.actions->updateAll();
    QVERIFY(google->isEnabled() && bing->isEnabled());
    google->trigger();
    child<QRadioButton>(&window, "CheckMemo")->click();
    QVERIFY(!child<QRadioButton>(&window, "CheckFind")->isChecked());
    bing->trigger();
    child<QLineEdit>(&window, "findEditX")->setText("æblekage opskrift");
    child<QRadioButton>(&window, "CheckFind")->click();
    google->trigger();
    window.actions->updateAll();
    QVERIFY(!tube->isEnabled());
    child<QLineEdit>(&window, "tubeEdit")->setText("Kim Larsen");
    window.actions->updateAll();
    QVERIFY(!tube->isEnabled()); // its radio button is not chosen
    child<QRadioButton>(&window, "CheckTube")->click();
    window.actions->updateAll();
    QVERIFY(tube->isEnabled() && !google->isEnabled());
    tube->trigger();
    chooseDosPage(window);
    type(child<QLineEdit>(&window, "dosEdit"), "dir /s");
    window.actions->updateAll();
    window.actions->action("googleUrlDos")->trigger();
    chooseNotesPage(window);
    type(child<QLineEdit>(&window, "notatEdit"), "Ærø");
    window.actions->updateAll();
    window.actions->action("googleUrl2")->trigger();

    QStringList opened;
    for (const auto &call : calls) {
        QCOMPARE(call.verb, QString("open"));
        QVERIFY(call.parameters.isEmpty() && call.directory.isEmpty());
        opened << call.file;
    }
    QCOMPARE(opened, (QStringList{"https://www.google.com/search?q=Der%20mangler%20et%20s%C3%B8geord",
                                  "https://www.bing.com/search?q=r%C3%B8d%20%26%20gr%C3%B8n",
                                  "https://www.google.com/search?q=%C3%A6blekage%20opskrift",
                                  "https://www.youtube.com/results?search_query=Kim%20Larsen",
                                  "https://www.google.com/search?q=dir%20%2Fs",
                                  "https://www.google.com/search?q=%C3%86r%C3%B8"}));
    window.actions->updateAll();
    QVERIFY(window.actions->action("aClearMemo")->isEnabled());
    window.actions->action("aClearMemo")->trigger();
    QVERIFY(child<QPlainTextEdit>(&window, "findMemo")->toPlainText().isEmpty());

    // A browser that cannot be started is explained.
    drives.backEnd().shellResult = 31;
    tube->trigger();
    QCOMPARE(responder.texts().size(), 1);
    QVERIFY(responder.texts()[0].startsWith("Der er ikke associeret noget program"));
    // The maker's download pages have no address in this build.
    for (const char *name : {"webUrl", "tastraUrlen", "tolmaUrlen"})
        QVERIFY(!window.actions->action(name)->isEnabled());
}

void TestLeftPages::notificationTestSendsTitleAndText()
{
    TestDrives drives;
    Tmainform window;
    internals(window).notifier.reset(); // no desktop service: the status line shows it
    child<QTabWidget>(&window, "Hovedbog")->setCurrentIndex(2);
    child<QLineEdit>(&window, "bcEdit")->setText("Hej");
    child<QLineEdit>(&window, "bcEditTekst")->setText("Fra Stifinder");
    child<QAbstractButton>(&window, "bcButton")->click();
    QCOMPARE(child<QLabel>(&window, "infobarPanel2")->text(), QString("Hej: Fra Stifinder"));
    QCOMPARE(internals(window).ncNumber, 1);
    child<QPushButton>(&window, "bcNyButton")->click();
    QVERIFY(child<QLineEdit>(&window, "bcEdit")->text().isEmpty() &&
            child<QLineEdit>(&window, "bcEditTekst")->text().isEmpty());
}

void TestLeftPages::startupEntryIsMadeAndRemovedByTheTimer()
{
    TestDrives drives;
    drives.backEnd().setAutostartFolder((drives.rootC() + "/config/autostart").toStdString());
    drives.writeBytes("C:\\Program\\zunkolvra", "#!/bin/sh\n");
    drives.writeBytes("C:\\zunKolvra\\Program\\scripts\\createShortcut", "#!/bin/sh\n");
    Tmainform window;
    chooseOptionsPage(&window);
    ScriptedResponder responder;
    auto &calls = drives.backEnd().shellCalls;
    const QString lnk = "C:\\zunKolvra\\Tester\\Genveje\\zunKolvra.lnk";
    const QString entry = drives.rootC() + "/config/autostart/zunKolvra.desktop";

    internals(window).egenExe.clear();
    child<QAbstractButton>(&window, "startProgDoButton")->click();
    QCOMPARE(responder.texts(), (QStringList{"Det kan tage lidt tid.\rTryk OK-Knappen for at starte "
                                             "funktionen.\rDer bringes en information, når funktionen er "
                                             "gennemført.",
                                             "Genvejens mål blev ikke fundet."}));
    QVERIFY(!internals(window).startProgTimer->isActive());

    internals(window).egenExe = "C:\\Program\\zunkolvra";
    for (int round = 0; round < 2; ++round) {
        responder.clear();
        calls.clear();
        internals(window).makeOpstartProg();
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls[0].file, QString("C:\\zunKolvra\\Program\\scripts\\createShortcut"));
        QCOMPARE(calls[0].parameters, "\"C:\\Program\\zunkolvra\" \"" + lnk + "\"");
        QCOMPARE(calls[0].showCommand, 5);
        QVERIFY(internals(window).startProgTimer->isActive());
        QCOMPARE(internals(window).SPtimerFilename, lnk);
        // The script's work, as its helper does it.
        if (round == 0) {
            internals(window).startProgTimerTimer();
            QVERIFY(internals(window).startProgTimer->isActive());
            QVERIFY(responder.texts().isEmpty());
            QCOMPARE(core::makeShortcutFile("C:\\Program\\zunkolvra", lnk), QString());
        }
        internals(window).startProgTimerTimer();
        QVERIFY(!internals(window).startProgTimer->isActive());
        QCOMPARE(internals(window).SPtimerCount, 0);
        if (round == 0) {
            QCOMPARE(responder.texts(), QStringList{"Programmet er indført som StartUp-program."});
            QFile file(entry);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(
                file.readAll().contains("Exec=\"" + drives.host("C:\\Program\\zunkolvra").toUtf8() + "\"\n"));
        } else {
            QCOMPARE(responder.texts(), QStringList{"Programmet blev fjernet som StartUp-program."});
            QVERIFY(!QFile::exists(entry));
        }
        // The shortcut stays where it was made; the Startup folder is shown.
        QVERIFY(QFile::exists(drives.host(lnk)));
        QVERIFY(!window.explorerWindows().isEmpty());
    }

    // Without the script nothing is made, and the timer runs out.
    QVERIFY(QFile::remove(drives.host("C:\\zunKolvra\\Program\\scripts\\createShortcut")));
    QVERIFY(QFile::remove(drives.host(lnk)));
    responder.clear();
    internals(window).makeOpstartProg();
    QCOMPARE(responder.texts(), QStringList{"Der synes at mangle en fil til skabelse af en genvej."});
}

void TestLeftPages::startupWithoutShortcutFolderFailsAfterTenTicks()
{
    TestDrives drives;
    drives.backEnd().setAutostartFolder((drives.rootC() + "/config/autostart").toStdString());
    drives.writeBytes("C:\\Program\\zunkolvra", "#!/bin/sh\n");
    Tmainform window;
    ScriptedResponder responder;
    internals(window).egenExe = "C:\\Program\\zunkolvra";
    window.editSettings().shortcutsFolder = "C:\\Findes ikke";
    internals(window).makeOpstartProg();
    QVERIFY(drives.backEnd().shellCalls.isEmpty());
    QVERIFY(internals(window).startProgTimer->isActive());
    for (int tick = 1; tick < 10; ++tick)
        internals(window).startProgTimerTimer();
    QVERIFY(responder.texts().isEmpty());
    QVERIFY(internals(window).startProgTimer->isActive());
    internals(window).startProgTimerTimer();
    QCOMPARE(responder.texts(), QStringList{"Det lykkedes ikke at indføre programmet som startprogram."});
    QVERIFY(!internals(window).startProgTimer->isActive());
    QVERIFY(!QFile::exists(drives.rootC() + "/config/autostart/zunKolvra.desktop"));
}

void TestLeftPages::trayOptionNeedsATray()
{
    TestDrives drives;
    {
        Tmainform first;
        chooseOptionsPage(&first);
        child<QCheckBox>(&first, "trayCheck")->setChecked(true);
        first.GemOpt();
    }
    const auto saved = Tmainform::systemTrayAvailable;
    {
        Tmainform::systemTrayAvailable = [] { return false; };
        Tmainform window;
        chooseOptionsPage(&window);
        QVERIFY(child<QCheckBox>(&window, "trayCheck")->isChecked());
        QVERIFY(!child<QCheckBox>(&window, "trayCheck")->isEnabled());
        QVERIFY(child<QCheckBox>(&window, "trayCheck")->statusTip().contains("ingen system bakke"));
        QVERIFY(!internals(window).TrayIcon);
        QCOMPARE(window.optionLines().at(7), QString("1")); // the choice is kept for a desktop with a tray
        window.show();
        window.showMinimized();
        QCoreApplication::processEvents();
        QVERIFY(!window.isHidden()); // minimised, never vanished
    }
    {
        Tmainform::systemTrayAvailable = [] { return true; };
        Tmainform window;
        chooseOptionsPage(&window);
        QVERIFY(child<QCheckBox>(&window, "trayCheck")->isEnabled());
        QVERIFY(internals(window).TrayIcon);
        QCOMPARE(internals(window).TrayIcon->toolTip(), QString("zunKolvra"));
        QVERIFY(!internals(window).TrayIcon->contextMenu());
        window.show();
        window.setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(window.isHidden());
        internals(window).restoreFromTray();
        QVERIFY(window.isVisible());
    }
    Tmainform::systemTrayAvailable = saved;
}

void TestLeftPages::findDocSearchesTheTypeOfTheSelectedFile()
{
    TestDrives drives;
    drives.writeBytes("C:\\zunKolvra\\Tester\\Egenskaber\\Filtertyper.txt", "Tekstfil\r\n*.txt\r\n1\r\n");
    drives.writeBytes("C:\\Data\\brev.txt", "x");
    drives.writeBytes("C:\\Data\\tegning.xyz", "x");
    Tmainform window;
    window.show();
    QTRY_COMPARE(window.explorerWindows().size(), 1);
    ScriptedResponder responder;
    auto *explorer = qobject_cast<QMdiSubWindow *>(window.explorerWindows().first()->parentWidget());
    child<QMdiArea>(&window, "clientArea")->setActiveSubWindow(explorer);
    trigger(&window, "aFindDoc");
    QCOMPARE(responder.texts().size(), 1);
    QVERIFY(responder.texts()[0].startsWith("Der skal være valgt en tekstfiltype.\r"));
    QVERIFY(!findform);

    internals(window).showFileInExplorer("C:\\Data\\brev.txt");
    child<QMdiArea>(&window, "clientArea")->setActiveSubWindow(explorer);
    trigger(&window, "aFindDoc");
    QVERIFY(findform);
    QCOMPARE(findform->pageBog->currentIndex(), 0);
    QCOMPARE(responder.texts().size(), 1);

    internals(window).showFileInExplorer("C:\\Data\\tegning.xyz");
    child<QMdiArea>(&window, "clientArea")->setActiveSubWindow(explorer);
    trigger(&window, "aFindDoc");
    QCOMPARE(responder.texts().last(),
             QString("Filtypen er ikke registreret.\rDu må selv registrere filtypen, "
                     "hvis der er tale om en tekstfil."));
    QCOMPARE(findform->pageBog->currentIndex(), 1);
}

QTEST_MAIN(TestLeftPages)
#include "test_leftpages.moc"
