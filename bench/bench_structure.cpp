// Reading a folder-structure file of 16 MB (some 400,000 lines, 2,000 of them folders that are
// there, the rest gone) against GNU stat asked about the same folders' host paths
// (`xargs stat`), in the same run, cache warm. Paired runs, medians. A smaller file:
// bench_structure MEGABYTES.

#include "benchsupport.h"
#include "core/linefile.h"
#include "structures/mappestrukturfiler.h"
#include "support/headlessdialogs.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdlib>


int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const qint64 size = qint64(bench::sizeArgument(argc, argv, 16)) * 1024 * 1024 - 64;
    QTemporaryDir root;
    bench::installDrive(root.path());
    testsupport::HeadlessDialogs headless;

    const int existing = 2000;
    std::printf("Making a structure file of %lld bytes over %d folders ...\n", size, existing);
    std::fflush(stdout);
    for (int i = 0; i < existing; ++i)
        QDir().mkpath(root.path() + QString("/Struktur/mappe %1").arg(i, 5, 10, QChar(u'0')));
    QStringList lines;
    QByteArray hostLines;
    qint64 total = 0;
    for (int i = 0;; ++i) {
        const QString name = i % 200 < 1 && i / 200 < existing
                                 ? QString("mappe %1").arg(i / 200, 5, 10, QChar(u'0'))
                                 : QString("væk %1\\under").arg(i, 7, 10, QChar(u'0'));
        const QString line = "C:\\Struktur\\" + name;
        total += line.size() + 2;
        if (total >= size)
            break;
        lines << line;
        hostLines += (root.path() + "/Struktur/" + QString(name).replace(u'\\', u'/')).toUtf8() + '\n';
    }
    const QString file = "C:\\Strukturer\\Stor.txt";
    QDir().mkpath(root.path() + "/Strukturer");
    core::writeLines(file, lines);
    const QString hostList = root.path() + "/stier.txt";
    QFile list(hostList);
    if (!list.open(QIODevice::WriteOnly) || list.write(hostLines) != hostLines.size())
        return 1;
    list.close();

    const QByteArray stat = "xargs -d '\\n' -a '" + hostList.toUtf8() + "' stat --format=%F > /dev/null 2>&1";
    qsizetype found = 0;
    auto ours = [&] {
        const auto indhold = mappestruktur::hent(file);
        found = indhold ? indhold->mapper.size() : -1;
    };
    [[maybe_unused]] const int warm = std::system(stat.constData());
    ours();
    std::vector<double> statRuns, ourRuns;
    for (int run = 0; run < 5; ++run) {
        statRuns.push_back(
            bench::secondsOf([&] { [[maybe_unused]] const int code = std::system(stat.constData()); }));
        ourRuns.push_back(bench::secondsOf(ours));
    }
    std::printf("  lines %lld, folders there %lld\n", qlonglong(lines.size()), qlonglong(found));
    std::printf("  xargs stat         %.3f s\n", bench::median(statRuns));
    std::printf("  structure read     %.3f s   (%.2f us a line)\n", bench::median(ourRuns),
                bench::median(ourRuns) * 1e6 / double(lines.size()));
    bench::result("structure_read_vs_stat", bench::median(ourRuns) / bench::median(statRuns), "x", 1);
    return found == existing ? 0 : 1;
}
