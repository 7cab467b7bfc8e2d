#include "core/folderlookup.h"

#include "core/files.h"
#include "platform/Platform.h"
#include "platform/paths.h"

#include <QVarLengthArray>

namespace core {

namespace {

// A folder asked about for this many sub-folders has its names read: one listing is cheaper
// than the look-ups that would follow, and it answers for sub-folders that are missing.
constexpr int kListAfter = 8;
// Deeper paths are asked as they are (no path of a real structure comes near).
constexpr qsizetype kMaxDepth = 128;

// A name the platform reads as written: not "." or "..", no trailing dot or blank (Windows drops
// them), no wildcard, no "~" (a Windows short name), nothing a Windows name cannot hold.
bool plainName(QStringView name)
{
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    if (name.back() == u' ' || name.back() == u'.')
        return false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == u'<' || u == u'>' || u == u':' || u == u'"' || u == u'/' || u == u'|' ||
            u == u'?' || u == u'*' || u == u'~')
            return false;
    }
    return true;
}

// Letter case folded as the platform compares names, which it does for Latin-1 letters.
QString folded(QStringView text)
{
    QString result(text.size(), Qt::Uninitialized);
    QChar *out = result.data();
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = QChar(platform::foldCase(text[i].unicode()));
    return result;
}

bool latin1Only(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}

} // namespace

FolderLookup::FolderLookup() = default;
FolderLookup::~FolderLookup() = default;

bool FolderLookup::exists(const QString &path)
{
    // Only plain paths "X:\name\name" are answered here; any other form ("C:" is the drive's
    // current folder on Windows, UNC paths, "..") is asked as it stands.
    QStringView plain(path);
    if (plain.endsWith(u'\\'))
        plain.chop(1);
    if (plain.size() < 4 || plain[1] != u':' || plain[2] != u'\\' || !plain[0].isLetter() ||
        plain[0].unicode() > 0x7F)
        return directoryExists(path);
    // Where each level ends: the drive "X:", then each folder name.
    QVarLengthArray<qsizetype, 32> ends{2};
    for (qsizetype start = 3;;) {
        qsizetype end = plain.indexOf(u'\\', start);
        if (end < 0)
            end = plain.size();
        if (!plainName(plain.sliced(start, end - start)) || ends.size() > kMaxDepth)
            return directoryExists(path);
        ends.append(end);
        if (end == plain.size())
            break;
        start = end + 1;
    }
    const QString key = folded(plain);

    // The nearest level above known to be there.
    qsizetype level = ends.size() - 1;
    Folder *at = nullptr;
    while (--level > 0) {
        const auto found = m_folders.find(key.left(ends[level]));
        if (found != m_folders.end()) {
            at = &found->second;
            break;
        }
    }
    if (!at) {
        const QChar letter = key.at(0);
        auto drive = m_drives.find(letter);
        if (drive == m_drives.end())
            drive = m_drives.insert(letter, directoryExists(QString(letter) + QStringLiteral(":\\")));
        if (!drive.value())
            return false;
        at = &m_folders[key.left(2)];
    }
    // Down from there; a level that is missing answers for all below it.
    for (++level; level < ends.size(); ++level) {
        const qsizetype start = ends[level - 1] + 1;
        if (!subFolderExists(*at, plain.left(ends[level - 1]), plain.sliced(start, ends[level] - start),
                             plain.left(ends[level])))
            return false;
        if (level + 1 == ends.size())
            return true;
        at = &m_folders[key.left(ends[level])];
    }
    return true;
}

bool FolderLookup::subFolderExists(Folder &parent, QStringView parentPath, QStringView name, QStringView path)
{
    if (!parent.listed && !parent.unlistable && ++parent.asked > kListAfter)
        list(parent, parentPath);
    if (parent.listed) {
        const auto found = parent.names.constFind(folded(name));
        if (found != parent.names.cend() && !found->several) {
            if (!found->directory || parent.entered)
                return found->directory;
            // A folder that may be listed but not entered names sub-folders none of which can be
            // reached: the first one is asked as it stands, and decides whether the listing holds.
            if (directoryExists(path.toString())) {
                parent.entered = true;
                return true;
            }
            parent.listed = false;
            parent.unlistable = true;
            return false;
        }
        // Absent under the platform's own rule for letter case; any other name, or one of several
        // that differ in case only, is asked as it stands.
        if (found == parent.names.cend() && latin1Only(name))
            return false;
    }
    return directoryExists(path.toString());
}

void FolderLookup::list(Folder &folder, QStringView path)
{
    // The drive's root, not its current folder.
    QString host = path.toString();
    if (host.size() == 2)
        host += u'\\';
    platform::NameListing listing;
    if (!platform::current().findNames(host.toStdU16String(), listing, platform::ListingOrder::Any)) {
        folder.unlistable = true;
        return;
    }
    folder.listed = true;
    folder.names.reserve(qsizetype(listing.entries.size()));
    for (const platform::NameListing::Entry &entry : listing.entries) {
        const std::u16string_view name = listing.name(entry);
        const QString key = folded(QStringView(name.data(), qsizetype(name.size())));
        const auto known = folder.names.find(key);
        if (known != folder.names.end())
            known->several = true;
        else
            folder.names.insert(key, {(entry.attributes & platform::FILE_ATTRIBUTE_DIRECTORY) != 0, false});
    }
}

} // namespace core
