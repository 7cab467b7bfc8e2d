// The name search's walk on its own: which names hold the text, and in which order they come.
#include "explorer/navnesoegning.h"
#include "support/testdrives.h"

#include <QDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

const QString kFolder = "C:\\Navne";

struct Result
{
    QStringList folders, files; // paths below kFolder, in the order found
    NavneSoegning::Tal tal;
};

Result searchFor(const QString &text, int maxElementer = 1 << 30)
{
    NavneSoegning search;
    search.start(kFolder, text, maxElementer);
    search.wait();
    Result result;
    for (const NavneSoegning::Fund &fund : search.take(result.tal))
        (fund.mappe ? result.folders : result.files) << fund.path.mid(kFolder.size() + 1);
    return result;
}

// Host names as bytes: some are no UTF-8, some hold characters a Windows name cannot.
void makeHostFile(const TestDrives &drives, const std::string &relative)
{
    const std::filesystem::path file = drives.rootC().toStdString() + "/Navne/" + relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "x";
}

// QTemporaryDir cannot remove a name that is no UTF-8: the folder goes first.
struct RemovedAtEnd
{
    const TestDrives &drives;
    ~RemovedAtEnd() { std::filesystem::remove_all(drives.rootC().toStdString() + "/Navne"); }
};

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

class TestNavneSoegning : public QObject
{
    Q_OBJECT

private slots:
    void namesHoldingTheTextWithoutRegardToCase_data();
    void namesHoldingTheTextWithoutRegardToCase();
    void foundInTheListingsOrderDepthFirst();
};

void TestNavneSoegning::namesHoldingTheTextWithoutRegardToCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("files");

    // Every other name of the tree must not match. A link to a folder is matched but never
    // entered: "raplink\rap i mål.txt" is not found, only the folder's own entry.
    const QStringList rapFiles{".skjult rap.txt", "Mål\\rap i mål.txt", "Rapport.txt", "TRAPPE.doc"};
    QTest::newRow("rap") << "rap" << QStringList{"raplink", "rapmappe"} << rapFiles;
    QTest::newRow("RAP") << "RAP" << QStringList{"raplink", "rapmappe"} << rapFiles;
    QTest::newRow("æble, not aeble nor Latin-1")
        << "æble" << QStringList{} << QStringList{"Æble.txt", "æBLE.txt"};
    QTest::newRow("ÆBLE") << "ÆBLE" << QStringList{} << QStringList{"Æble.txt", "æBLE.txt"};
    QTest::newRow("ø, not o") << "ø" << QStringList{} << QStringList{"Søren.txt", "ØST.txt"};
    QTest::newRow("Å, not aa") << "Å" << QStringList{"Mål"}
                               << QStringList{"Mål\\rap i mål.txt", "påske.txt", "Århus.txt"};
    QTest::newRow("a name's own backslash is no backslash") << "\\" << QStringList{} << QStringList{};
    QTest::newRow("nor its colon") << ":" << QStringList{} << QStringList{};
    QTest::newRow("the ASCII part of a name that is no UTF-8")
        << "ble" << QStringList{}
        << QStringList{"Eble.txt", "aeble.txt", "Æble.txt", "æBLE.txt", QString::fromUtf16(u"\uEFE6ble.txt")};
    QTest::newRow("the Kelvin sign folds to k")
        << "kel" << QStringList{} << QStringList{QString::fromUtf16(u"\u212Aelvin.txt")};
    QTest::newRow("long s folds to s")
        << QString::fromUtf16(u"\u017Fol") << QStringList{} << QStringList{"Sol.txt"};
    QTest::newRow("hidden entries") << "skjult" << QStringList{} << QStringList{".skjult rap.txt"};
    QTest::newRow("inside a folder") << "inde" << QStringList{} << QStringList{"rapmappe\\inde.txt"};
}

void TestNavneSoegning::namesHoldingTheTextWithoutRegardToCase()
{
    QFETCH(QString, text);
    QFETCH(QStringList, folders);
    QFETCH(QStringList, files);

    TestDrives drives;
    const RemovedAtEnd removed{drives};
    for (const char *name : {"Rapport.txt",
                             "TRAPPE.doc",
                             "ra p.txt",
                             "andet.txt",
                             ".skjult rap.txt",
                             "Æble.txt",
                             "æBLE.txt",
                             "aeble.txt",
                             "Eble.txt",
                             "\xE6"
                             "ble.txt" /* Latin-1 */,
                             "Søren.txt",
                             "ØST.txt",
                             "o.txt",
                             "Århus.txt",
                             "påske.txt",
                             "aa.txt",
                             "sub\\x.txt",
                             "a:b.txt",
                             "\xE2\x84\xAA"
                             "elvin.txt",
                             "Sol.txt",
                             "rapmappe/inde.txt",
                             "Mål/rap i mål.txt"})
        makeHostFile(drives, name);
    QVERIFY(QFile::link(drives.host(kFolder + "\\Mål"), drives.host(kFolder + "\\raplink")));

    const Result result = searchFor(text);
    QCOMPARE(sorted(result.folders), folders);
    QCOMPARE(sorted(result.files), files);
    QVERIFY(result.tal.done && result.tal.counted);
    QVERIFY(!result.tal.unreadable && !result.tal.failed);
    QCOMPARE(result.tal.mappeAntalF, folders.size());
    QCOMPARE(result.tal.filAntalF, files.size());
    // Every entry examined once: 3 folders and 22 files, the link's inside left out.
    QCOMPARE(result.tal.mAntal, 3);
    QCOMPARE(result.tal.fAntal, 22);
    QCOMPARE(result.tal.mappeAntal, 3);
    QCOMPARE(result.tal.filAntal, 22);
    QCOMPARE(result.tal.progress, result.tal.ialtAntal);
}

void TestNavneSoegning::foundInTheListingsOrderDepthFirst()
{
    TestDrives drives;
    for (const char *name : {"Æ rap", "b rap", "_ rap", "A rap", "rap/x rap", "rap/Y RAP", "rap/ø/rap"})
        makeHostFile(drives, name);
    // Names compared with their case folded, as NTFS keeps them; a folder's entries come right
    // after the folder.
    Result result = searchFor("rap");
    QCOMPARE(result.files,
             (QStringList{"A rap", "b rap", "rap\\x rap", "rap\\Y RAP", "rap\\ø\\rap", "_ rap", "Æ rap"}));
    QCOMPARE(result.folders, QStringList{"rap"});

    // The walk ends when as many files as asked for were found.
    result = searchFor("rap", 3);
    QCOMPARE(result.files, (QStringList{"A rap", "b rap", "rap\\x rap"}));
    QCOMPARE(result.tal.filAntal, 3);
    QCOMPARE(result.tal.progress, 4);
    QCOMPARE(result.tal.ialtAntal, 9);
}

QTEST_GUILESS_MAIN(TestNavneSoegning)
#include "test_navnesoegning.moc"
