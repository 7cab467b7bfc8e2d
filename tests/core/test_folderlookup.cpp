#include "core/files.h"
#include "core/folderlookup.h"
#include "support/testdrives.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTest>

namespace {

// The folders and files the look-ups meet: letter case, Danish and Greek names, a file where a
// folder is asked for, links (not on Windows) and, on a host that tells case, names that differ
// in case only. C:\Data holds enough folders that its names are read as a listing.
void makeFixture(const TestDrives &drives)
{
    for (const char *folder : {"C:\\Data\\Foto\\2019", "C:\\Data\\Breve", "C:\\Data\\Æble", "C:\\Data\\Ωmega",
                               "C:\\Data\\Foto.", "D:\\Arkiv"})
        QDir().mkpath(drives.host(QString::fromUtf8(folder)));
    for (int i = 0; i < 20; ++i)
        QDir().mkpath(drives.host(QString("C:\\Data\\mappe %1").arg(i)));
    drives.writeBytes("C:\\Data\\fil.txt", "x");
    if (!kWindowsHost) {
        QFile::link(drives.host("C:\\Data\\Foto"), drives.host("C:\\Data\\Link"));
        QFile::link(drives.host("C:\\Data\\Ingenting"), drives.host("C:\\Data\\Brudt"));
        QDir().mkpath(drives.host("C:\\Data\\Tvilling"));
        // Beside the folder on the host itself: a program path would lead to the folder.
        QFile twin(drives.host("C:\\Data") + "/TVILLING");
        QVERIFY(twin.open(QIODevice::WriteOnly));
    }
}

} // namespace

class TestFolderLookup : public QObject
{
    Q_OBJECT
private slots:
    void answersAsDirectoryExists_data();
    void answersAsDirectoryExists();
    void aFolderThatCannotBeEnteredHidesItsSubFolders();
};

void TestFolderLookup::answersAsDirectoryExists_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("expected"); // 1 there, 0 not, -1 as the host's own rules say
    QTest::addColumn<bool>("posixOnly");
    const QString deep = "C:\\Væk" + QString("\\a").repeated(200);
    const struct
    {
        const char *tag;
        QString path;
        int expected;
        bool posixOnly;
    } rows[] = {
        {"folder", "C:\\Data", 1, false},
        {"deeper", "C:\\Data\\Foto\\2019", 1, false},
        {"other case", "c:\\data\\FOTO\\2019", 1, false},
        {"trailing backslash", "C:\\Data\\Foto\\", 1, false},
        {"Latin-1 case", "C:\\Data\\æBLE", 1, false},
        {"Greek as written", "C:\\Data\\Ωmega", 1, false},
        {"Greek in another case", "C:\\Data\\ωMEGA", -1, false},
        {"a file", "C:\\Data\\fil.txt", 0, false},
        {"below a file", "C:\\Data\\fil.txt\\Under", 0, false},
        {"gone", "C:\\Data\\Væk", 0, false},
        {"below a gone folder", "C:\\Data\\Væk\\Under\\Mere", 0, false},
        {"far below", deep, 0, false},
        {"other drive", "D:\\Arkiv", 1, false},
        {"no such drive", "Q:\\Data", 0, false},
        {"drive root", "C:\\", 1, false},
        {"drive", "C:", -1, false},
        {"dot dot", "C:\\Data\\..\\Data\\Breve", 1, false},
        {"trailing dot", "C:\\Data\\Foto.", -1, false},
        {"short name", "C:\\Data\\FOTO~1", -1, false},
        {"relative", "Data\\Breve", -1, false},
        {"network", "\\\\server\\del\\Data", 0, false},
        {"link to a folder", "C:\\Data\\Link", 1, true},
        {"below a link", "C:\\Data\\Link\\2019", 1, true},
        {"broken link", "C:\\Data\\Brudt", 0, true},
        {"twin folder as written", "C:\\Data\\Tvilling", 1, true},
        {"twin file as written", "C:\\Data\\TVILLING", 0, true},
        {"twins in a third case", "C:\\Data\\tvilling", -1, true},
    };
    for (const auto &row : rows)
        QTest::newRow(row.tag) << row.path << row.expected << row.posixOnly;
}

void TestFolderLookup::answersAsDirectoryExists()
{
    QFETCH(QString, path);
    QFETCH(int, expected);
    QFETCH(bool, posixOnly);
    if (posixOnly)
        SKIP_LINKS_ON_WINDOWS();
    TestDrives drives;
    makeFixture(drives);
    const bool direct = core::directoryExists(path);
    if (expected >= 0)
        QCOMPARE(direct, expected == 1);

    // Asked once, with nothing known yet.
    QCOMPARE(core::FolderLookup().exists(path), direct);
    // Asked after its neighbours, so that the folders above it are read as listings, and
    // again: the answer is the same each time.
    core::FolderLookup lookup;
    for (int i = 0; i < 20; ++i) {
        lookup.exists(QString("C:\\Data\\mappe %1").arg(i));
        lookup.exists(QString("C:\\Data\\Væk %1\\Under").arg(i));
        lookup.exists(QString("c:\\data\\foto\\%1").arg(2000 + i));
    }
    for (int i = 0; i < 3; ++i)
        QCOMPARE(lookup.exists(path), direct);
}

void TestFolderLookup::aFolderThatCannotBeEnteredHidesItsSubFolders()
{
    if (kWindowsHost)
        QSKIP("Windows has no folder that can be listed but not entered");
    // Its names can be read, but none of them reached: a sub-folder is not there for the program,
    // however many of its neighbours were asked first (as root, every folder can be entered).
    TestDrives drives;
    for (int i = 0; i < 12; ++i)
        QDir().mkpath(drives.host(QString("C:\\Låst\\mappe %1").arg(i)));
    const QString locked = drives.host("C:\\Låst");
    QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner));
    // Entered again however the test ends, so that its folder can be removed.
    const auto reopen = qScopeGuard(
        [&] { QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
    core::FolderLookup lookup;
    for (int i = 0; i < 12; ++i) {
        const QString path = QString("C:\\Låst\\mappe %1").arg(i);
        QCOMPARE(lookup.exists(path), core::directoryExists(path));
    }
}

QTEST_GUILESS_MAIN(TestFolderLookup)
#include "test_folderlookup.moc"
