#include "structures/makestrukturer.h"

#include "core/danishorder.h"
#include "core/eventsduring.h"
#include "core/files.h"
#include "core/paths.h"
#include "platform/Platform.h"
#include "platform/memory.h"
#include "structures/pictures.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

const QString kKindFolder = QStringLiteral("0");
const QString kKindFile = QStringLiteral("1");
const QString kKindProtected = QStringLiteral("5");
// From this many nodes, filling the file tree hands the freed memory back to the system.
constexpr std::size_t kManyNodes = 10000;

// Runs `each(name, attributes)` on the listing of dir without "." and "..", in Danish order; a
// folder that cannot be read gives nothing, and a reading that fails midway keeps what it read.
// The trees show no sizes.
template<typename Each> void forEachEntry(const QString &dir, Each each)
{
    std::vector<platform::FindData> entries;
    platform::current().findFiles(dir.toStdU16String(), entries, platform::FindDetail::NoSizes);
    core::sortEntriesDanish(entries);
    for (const auto &entry : entries) {
        if (entry.name == u"." || entry.name == u"..")
            continue;
        each(QString::fromStdU16String(entry.name), entry.attributes);
    }
}

// Whether a listed entry exists as a folder (or as a file). The listing has just seen it; only
// a link can stand for nothing (a broken one is not shown), so only links are looked up again.
bool exists(const QString &prefix, const QString &name, std::uint32_t attributes, bool folder)
{
    if (!(attributes & platform::FILE_ATTRIBUTE_REPARSE_POINT))
        return bool(attributes & platform::FILE_ATTRIBUTE_DIRECTORY) == folder;
    return folder ? core::directoryExists(prefix + name) : core::fileExists(prefix + name);
}

enum class Shown { no, asFolder, asFile };

// How the file tree shows a listed entry of the folder `prefix` names.
Shown shownAs(const QString &prefix, const QString &name, std::uint32_t attributes, bool showHidden)
{
    if (!showHidden && (attributes & platform::FILE_ATTRIBUTE_HIDDEN))
        return Shown::no;
    const bool folder = attributes & platform::FILE_ATTRIBUTE_DIRECTORY;
    if (!exists(prefix, name, attributes, folder))
        return Shown::no;
    return folder ? Shown::asFolder : Shown::asFile;
}

} // namespace

TMakeStrukturer::TMakeStrukturer(QObject *owner)
    : TStrukMapper(owner)
{}

bool TMakeStrukturer::isProtectedName(const QString &name)
{
    return name.compare(QLatin1String("Windows"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("Program Files"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("Program Files (x86)"), Qt::CaseInsensitive) == 0;
}

QString TMakeStrukturer::getLastDirectory(const QString &aDirectory)
{
    return core::getLastDirectory(aDirectory);
}

void TMakeStrukturer::addSL(const QString &dir)
{
    const QString prefix = core::delimKon(dir);
    forEachEntry(dir, [&](const QString &name, std::uint32_t attributes) {
        if (!(attributes & platform::FILE_ATTRIBUTE_DIRECTORY) || !exists(prefix, name, attributes, true))
            return;
        if (!FShowHidden && (attributes & platform::FILE_ATTRIBUTE_HIDDEN))
            return;
        SL << name << prefix + name << QString() << (isProtectedName(name) ? kKindProtected : kKindFolder);
    });
}

void TMakeStrukturer::addSLfil(const QString &dir)
{
    const QString prefix = core::delimKon(dir);
    forEachEntry(dir, [&](const QString &name, std::uint32_t attributes) {
        switch (shownAs(prefix, name, attributes, FShowHidden)) {
        case Shown::asFolder:
            SL << name << prefix + name << QString() << kKindFolder;
            break;
        case Shown::asFile:
            SLfil << name << QString() << prefix + name << kKindFile;
            break;
        case Shown::no:
            break;
        }
    });
}

bool TMakeStrukturer::driveNode(const QString &root, DriveNode &node)
{
    const QString letter = root.left(1).toUpper();
    switch (getDrevType(root)) {
    case 1:
        node = {getVolumeLabel(letter.at(0)) + " (" + letter + ":)", 2};
        return true;
    case 2:
        node = {getVolumeLabel(letter.at(0)) + " (" + letter + ":)", letter == QLatin1String("C") ? 1 : 2};
        return true;
    case 3:
        node = {"Diskdrev(" + letter + ":)", 12};
        return true;
    default:
        return false;
    }
}

std::vector<TMakeStrukturer::ShownDrive> TMakeStrukturer::shownDrives()
{
    std::vector<ShownDrive> drives;
    for (const auto &root16 : platform::current().logicalDrives()) {
        ShownDrive drive;
        drive.root = QString::fromStdU16String(root16);
        if (core::directoryExists(drive.root) && driveNode(drive.root, drive.node))
            drives.push_back(drive);
    }
    return drives;
}

void TMakeStrukturer::addDriveNode(const ShownDrive &drive)
{
    FStruktur1->addNode(nullptr, drive.node.caption, drive.node.picture,
                        {drive.root.left(2), QString(), nodeKind::drev});
}

void TMakeStrukturer::makePreStruktur(bool asFirst)
{
    if (asFirst)
        FStruktur1->clear();
    const QString profile = "C:\\users\\" + FBrugernavn;
    const bool hasProfile = core::directoryExists(profile);
    StrukturNode *user = FStruktur1->addNode(
        nullptr, FBrugernavn, 11, {hasProfile ? profile : QStringLiteral("C:"), QString(), nodeKind::privat});
    static const struct
    {
        const char *suffix;
        const char *caption;
        int picture;
    } privateFolders[] = {
        {"\\Desktop", "Skrivebord", 9}, {"\\Documents", "Dokumenter", 6}, {"\\Pictures", "Billeder", 5},
        {"\\Music", "Musik", 7},        {"\\Videos", "Videoer", 8},       {"\\Favorites", "Favoritter", 10},
    };
    for (const auto &folder : privateFolders) {
        const QString path = profile + QLatin1String(folder.suffix);
        if (core::directoryExists(path))
            FStruktur1->addNode(user, QString::fromUtf8(folder.caption), folder.picture,
                                {path, QString(), nodeKind::privat});
    }
    FStruktur1->expandNode(FStruktur1->firstNode());
}

void TMakeStrukturer::makePreDrives()
{
    if (FShowPrivate)
        makePreStruktur(true);
    else
        FStruktur1->clear();
    for (const ShownDrive &drive : shownDrives())
        addDriveNode(drive);
}

QString TMakeStrukturer::makeStruktur1()
{
    makePreDrives();
    StrukturNode *first = FStruktur1->firstNode();
    if (!first)
        return QString();
    FStruktur1->selectNode(first);
    return first->mappe();
}

void TMakeStrukturer::addFolderNodes(StrukturNode *parent, int picture)
{
    for (qsizetype i = 0; i + 3 < SL.size(); i += 4)
        FStruktur1->addNode(parent, SL.at(i), picture, {SL.at(i + 1), SL.at(i + 2), SL.at(i + 3).toInt()});
}

QString TMakeStrukturer::makeStruktur2(const QString &aDirectory)
{
    QString folder = aDirectory;
    if (!core::directoryExists(folder)) {
        // The folder tree's first node; with an empty folder tree the file tree shows C:.
        const StrukturNode *first = FStruktur1 ? FStruktur1->firstNode() : nullptr;
        folder = first ? first->mappe() : QStringLiteral("C:");
    }
    FMappenavn = folder;
    SL.clear();
    SLfil.clear();
    const std::size_t shownBefore = FStruktur2->strukturModel()->root()->children.size();
    FStruktur2->clear();

    // A folder of 100,000 files takes a second to list: the listing and the nodes are made on
    // a worker, into lists of its own, while the window repaints without taking input. Each
    // node keeps its name once and shares the folder's path with its siblings.
    std::vector<std::unique_ptr<StrukturNode>> nodes, files;
    const bool showHidden = FShowHidden;
    core::whileProcessingEvents(
        [&] {
            const QString prefix = core::delimKon(folder);
            forEachEntry(folder, [&](const QString &name, std::uint32_t attributes) {
                const Shown shown = shownAs(prefix, name, attributes, showHidden);
                if (shown == Shown::no)
                    return;
                auto node = std::make_unique<StrukturNode>();
                node->text = name;
                node->setInFolder(prefix, shown == Shown::asFile);
                if (shown == Shown::asFile) {
                    // A name holds no backslash, so its extension is the path's.
                    node->picture = qint16(filePicture(name));
                    node->ID = nodeKind::fil;
                    files.push_back(std::move(node));
                } else {
                    node->picture = 1;
                    node->ID = nodeKind::mappe;
                    nodes.push_back(std::move(node));
                }
            });
            // Folders before files.
            nodes.reserve(nodes.size() + files.size());
            std::move(files.begin(), files.end(), std::back_inserter(nodes));
            files.clear();
        },
        QEventLoop::ExcludeUserInputEvents);
    const std::size_t shown = nodes.size();
    FStruktur2->strukturModel()->appendChildren(nullptr, std::move(nodes));
    // The listing's names (and a large tree shown before) were freed in the heap of the thread
    // that made them, which keeps them resident unless told: a fifth of the new tree's size.
    if (std::max(shown, shownBefore) >= kManyNodes)
        platform::releaseFreeMemory();
    return folder;
}
