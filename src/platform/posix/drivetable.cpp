#include "platform/posix/drivetable.h"

#include "platform/paths.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <tuple>
#include <unordered_map>

namespace platform::posix {

namespace {

std::string join(const std::string &folder, const std::string &name)
{
    return folder == "/" ? "/" + name : folder + "/" + name;
}

bool pathExists(const std::string &path)
{
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

std::u16string folded(const std::u16string &name)
{
    std::u16string result = name;
    for (char16_t &c : result)
        c = foldCase(c);
    return result;
}

bool sameTime(const timespec &a, const timespec &b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

} // namespace

// The names of the last few folders looked up, case-folded, valid while a folder's change time
// is the one read before its entries were. Creations of this program are added as they happen,
// so a copy of many files into one folder reads that folder once, not once per file.
class CaseIndex
{
public:
    // `folderFound` tells whether `folder` is a folder at all; `identity` (may be null) gets
    // the folder's identity when it is one, read by the same status call.
    std::string find(const std::string &folder, const std::u16string &name, bool &folderFound,
                     FolderIdentity *identity = nullptr)
    {
        struct statx status;
        folderFound = ::statx(AT_FDCWD, folder.c_str(), 0, STATX_TYPE | STATX_INO | STATX_MTIME | STATX_BTIME,
                              &status) == 0 &&
                      S_ISDIR(status.stx_mode);
        if (!folderFound)
            return {};
        const dev_t dev = makedev(status.stx_dev_major, status.stx_dev_minor);
        const timespec mtime{time_t(status.stx_mtime.tv_sec), long(status.stx_mtime.tv_nsec)};
        if (identity) {
            const bool born = status.stx_mask & STATX_BTIME;
            *identity = {status.stx_dev_major, status.stx_dev_minor, status.stx_ino,
                         born ? status.stx_btime.tv_sec : 0, born ? status.stx_btime.tv_nsec : 0};
        }
        const std::lock_guard lock(m_mutex);
        Folder *entry = lookUp(folder);
        // A new time while this program is making names there is taken for its own: copies side
        // by side would otherwise read the folder again for each other's names.
        if (!entry || entry->dev != dev || entry->ino != ino_t(status.stx_ino) ||
            (!sameTime(entry->mtime, mtime) && entry->creating == 0)) {
            entry = read(folder, dev, ino_t(status.stx_ino), mtime);
            if (!entry)
                return {};
        }
        const auto found = entry->names.find(folded(name));
        return found == entry->names.end() ? std::string() : found->second;
    }

    // Whether the names of `folder` were read and are kept (they may be out of date).
    bool holds(const std::string &folder)
    {
        const std::lock_guard lock(m_mutex);
        return lookUp(folder) != nullptr;
    }

    // A name of this program's is about to be made at `path`; ended by noteCreated or
    // endCreating. False when the folder's names are not kept.
    bool beginCreating(const std::string &path)
    {
        const std::lock_guard lock(m_mutex);
        Folder *entry = lookUp(folderOf(path));
        if (entry)
            ++entry->creating;
        return entry != nullptr;
    }

    void endCreating(const std::string &path)
    {
        const std::lock_guard lock(m_mutex);
        if (Folder *entry = lookUp(folderOf(path)); entry && entry->creating > 0)
            --entry->creating;
    }

    void noteCreated(const std::string &path)
    {
        const std::string folder = folderOf(path);
        if (folder.empty())
            return;
        // The status is read outside the lock, so copies side by side do not wait on each other's.
        struct stat info;
        const bool found = ::stat(folder.c_str(), &info) == 0;
        const std::lock_guard lock(m_mutex);
        Folder *entry = lookUp(folder);
        if (!entry)
            return;
        if (!found || entry->dev != info.st_dev || entry->ino != info.st_ino) {
            forget(folder);
            return;
        }
        const std::string name = path.substr(path.find_last_of('/') + 1);
        entry->names.emplace(folded(windowsNameOf(name)), name);
        // Another copy's later status may have come first.
        if (std::tie(info.st_mtim.tv_sec, info.st_mtim.tv_nsec) >
            std::tie(entry->mtime.tv_sec, entry->mtime.tv_nsec))
            entry->mtime = info.st_mtim;
    }

private:
    struct Folder
    {
        std::string path;
        dev_t dev = 0;
        ino_t ino = 0;
        timespec mtime{};
        int creating = 0; // names of this program's being made there now
        std::unordered_map<std::u16string, std::string> names;
    };

    static std::string folderOf(const std::string &path)
    {
        const auto slash = path.find_last_of('/');
        return slash == std::string::npos ? std::string()
               : slash == 0               ? std::string("/")
                                          : path.substr(0, slash);
    }
    static constexpr std::size_t kFolders = 4;

    Folder *lookUp(const std::string &folder)
    {
        for (auto &entry : m_folders) {
            if (entry.path == folder)
                return &entry;
        }
        return nullptr;
    }

    void forget(const std::string &folder)
    {
        m_folders.erase(std::remove_if(m_folders.begin(), m_folders.end(),
                                       [&](const Folder &entry) { return entry.path == folder; }),
                        m_folders.end());
    }

    // The status was read before the entries, so a change made while reading shows next time.
    Folder *read(const std::string &folder, dev_t dev, ino_t ino, const timespec &mtime)
    {
        DIR *dir = ::opendir(folder.c_str());
        if (!dir)
            return nullptr;
        Folder entry;
        entry.path = folder;
        entry.dev = dev;
        entry.ino = ino;
        entry.mtime = mtime;
        while (dirent *item = ::readdir(dir))
            entry.names.emplace(folded(windowsNameOf(item->d_name)),
                                item->d_name); // the first of equals wins
        ::closedir(dir);
        forget(folder);
        if (m_folders.size() >= kFolders)
            m_folders.erase(m_folders.begin());
        m_folders.push_back(std::move(entry));
        return &m_folders.back();
    }

    std::mutex m_mutex;
    std::vector<Folder> m_folders; // the most recent last
};

namespace {

// Mount-table fields escape blanks and backslashes as octal ("\040").
std::string unescapeMountField(const std::string &field)
{
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            const std::string digits = field.substr(i + 1, 3);
            const bool octal =
                std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '7'; });
            if (octal) {
                out += char(std::stoi(digits, nullptr, 8));
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

bool isMediaMount(const std::string &mountPoint)
{
    for (const char *base : {"/media/", "/run/media/", "/mnt/"}) {
        const std::string prefix = base;
        if (mountPoint.size() > prefix.size() && mountPoint.compare(0, prefix.size(), prefix) == 0)
            return true;
    }
    return false;
}

} // namespace

DriveTable::DriveTable()
    : m_caseIndex(std::make_shared<CaseIndex>())
{}

void DriveTable::add(Drive drive)
{
    drive.letter = foldCase(drive.letter);
    while (drive.root.size() > 1 && drive.root.back() == '/')
        drive.root.pop_back();
    auto at = std::find_if(m_drives.begin(), m_drives.end(),
                           [&](const Drive &d) { return d.letter >= drive.letter; });
    if (at != m_drives.end() && at->letter == drive.letter)
        *at = std::move(drive);
    else
        m_drives.insert(at, std::move(drive));
}

const Drive *DriveTable::find(char16_t letter) const
{
    letter = foldCase(letter);
    for (const auto &drive : m_drives) {
        if (drive.letter == letter)
            return &drive;
    }
    return nullptr;
}

namespace {

// The plain case, without building components: "X:" and backslash-separated names with no
// "." or ".." and no doubled separators.
bool isPlainPath(const std::u16string &path)
{
    if (path.size() < 2 || path[1] != u':')
        return false;
    if (path.size() == 2)
        return true;
    if (path[2] != u'\\' || path.back() == u'\\')
        return false;
    std::size_t start = 3;
    for (std::size_t i = 3; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != u'\\') {
            if (path[i] == u'/')
                return false;
            continue;
        }
        const std::size_t length = i - start;
        if (length == 0 || (length == 1 && path[start] == u'.') ||
            (length == 2 && path[start] == u'.' && path[start + 1] == u'.'))
            return false;
        start = i + 1;
    }
    return true;
}

} // namespace

std::string DriveTable::exactHost(const std::u16string &programPath) const
{
    if (!isPlainPath(programPath))
        return {};
    const Drive *drive = find(programPath[0]);
    if (!drive)
        return {};
    // Separators first: a name's own "\\" is its stand-in until now.
    std::u16string names = programPath.substr(2);
    std::replace(names.begin(), names.end(), u'\\', u'/');
    const std::string rest = hostNameOf(names);
    return rest.empty() ? drive->root : drive->root == "/" ? rest : drive->root + rest;
}

std::string DriveTable::toHost(const std::u16string &programPath) const
{
    HostLookup lookup;
    return toHost(programPath, lookup);
}

std::string DriveTable::toHost(const std::u16string &programPath, HostLookup &lookup) const
{
    const bool likelyMissing = lookup.likelyMissing;
    lookup = {};
    lookup.likelyMissing = likelyMissing;
    // A plain path's host form is the exact one, so a miss need not be asked twice.
    bool exactMissing = false;
    const std::string plain = exactHost(programPath);
    if (!plain.empty()) {
        const auto slash = plain.find_last_of('/');
        const auto separator = programPath.find_last_of(u'\\');
        const bool inFolder = slash != std::string::npos && slash > 0 && separator != std::u16string::npos;
        // A name about to be made in a folder whose names are at hand: when none of them is the
        // name in any case, nothing is there, and the path itself need not be asked.
        if (lookup.likelyMissing && inFolder && m_caseIndex->holds(plain.substr(0, slash))) {
            bool parentFound = false;
            const bool named = !m_caseIndex
                                    ->find(plain.substr(0, slash), programPath.substr(separator + 1),
                                           parentFound, &lookup.folder)
                                    .empty();
            if (parentFound && !named) {
                lookup.folderKnown = true;
                lookup.entryKnown = true;
                return plain;
            }
            lookup.folderKnown = false;
        }
        lookup.exists = ::lstat(plain.c_str(), &lookup.entry) == 0;
        lookup.entryKnown = lookup.exists || errno == ENOENT;
        if (lookup.exists)
            return plain;
        // Usually a file about to be made in a folder that is there as written: only that
        // folder's names are asked, and the path need not be taken apart.
        if (inFolder) {
            const std::string parent = plain.substr(0, slash);
            bool parentFound = false;
            const std::string lastMatch =
                m_caseIndex->find(parent, programPath.substr(separator + 1), parentFound, &lookup.folder);
            if (parentFound) {
                lookup.folderKnown = true;
                // Missing as written and under no other case: the status read above holds.
                if (lastMatch.empty())
                    return plain;
                lookup.entryKnown = false;
                return join(parent, lastMatch);
            }
        }
        lookup.entryKnown = false;
        exactMissing = true;
    }
    const auto parsed = parseWindowsPath(programPath);
    if (!parsed)
        return {};
    const Drive *drive = find(parsed->drive);
    if (!drive)
        return {};
    if (parsed->components.empty())
        return drive->root;
    std::string parent = drive->root;
    for (std::size_t i = 0; i + 1 < parsed->components.size(); ++i)
        parent = join(parent, hostNameOf(parsed->components[i]));
    const std::u16string &last = parsed->components.back();
    const std::string exact = join(parent, hostNameOf(last));
    if (!exactMissing && pathExists(exact))
        return exact;

    // Windows compares names without regard to case. Usually only the last name is new (a file
    // about to be made): its folder is there as written, and only the folder's names are asked.
    bool parentFound = false;
    const std::string lastMatch = m_caseIndex->find(parent, last, parentFound);
    if (parentFound)
        return lastMatch.empty() ? exact : join(parent, lastMatch);
    std::string host = drive->root;
    bool folderExists = true;
    for (const auto &component : parsed->components) {
        std::string next = join(host, hostNameOf(component));
        if (folderExists && !pathExists(next)) {
            bool found = false;
            const std::string match = m_caseIndex->find(host, component, found);
            if (match.empty())
                folderExists = false;
            else
                next = join(host, match);
        }
        host = std::move(next);
    }
    return host;
}

void DriveTable::noteCreated(const std::string &hostPath) const
{
    m_caseIndex->noteCreated(hostPath);
}

DriveTable::Creating::Creating(const DriveTable &table, std::string hostPath)
    : m_index(table.m_caseIndex)
    , m_path(std::move(hostPath))
    , m_counted(m_index->beginCreating(m_path))
{}

DriveTable::Creating::~Creating()
{
    if (m_counted)
        m_index->endCreating(m_path);
}

std::u16string DriveTable::fromHost(const std::string &hostPath) const
{
    std::string path = hostPath;
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    const Drive *best = nullptr;
    for (const auto &drive : m_drives) {
        const std::string &root = drive.root;
        const bool inside = root == "/" ? !path.empty() && path[0] == '/'
                                        : path.compare(0, root.size(), root) == 0 &&
                                              (path.size() == root.size() || path[root.size()] == '/');
        if (inside && (!best || root.size() > best->root.size()))
            best = &drive;
    }
    if (!best)
        return {};
    std::u16string result{best->letter, u':'};
    const std::string rest = best->root == "/" ? path.substr(1) : path.substr(best->root.size());
    std::u16string tail = windowsNameOf(rest); // "/" stays a separator
    if (!tail.empty() && tail[0] != u'/')
        tail.insert(tail.begin(), u'/');
    if (tail == u"/")
        tail.clear();
    std::replace(tail.begin(), tail.end(), u'/', u'\\');
    return result + tail;
}

DriveType DriveTable::typeOfFileSystem(const std::string &fsType)
{
    static const char *const cdRom[] = {"iso9660", "udf"};
    static const char *const remote[] = {"nfs",   "nfs4",       "cifs", "smb3", "smbfs", "fuse.sshfs",
                                         "davfs", "fuse.davfs", "9p",   "afs",  "ceph",  "fuse.rclone"};
    static const char *const ram[] = {"tmpfs", "ramfs"};
    for (const char *name : cdRom) {
        if (fsType == name)
            return DriveType::CdRom;
    }
    for (const char *name : remote) {
        if (fsType == name)
            return DriveType::Remote;
    }
    for (const char *name : ram) {
        if (fsType == name)
            return DriveType::RamDisk;
    }
    return DriveType::Removable;
}

std::vector<Mount> readMountTable(const std::string &mountInfoPath)
{
    std::vector<Mount> mounts;
    std::ifstream table(mountInfoPath);
    std::string line;
    while (std::getline(table, line)) {
        // "id parent major:minor root mountpoint options [optional...] - fstype source superoptions"
        std::istringstream fields(line);
        std::string id, parent, device, root, mountPoint;
        if (!(fields >> id >> parent >> device >> root >> mountPoint))
            continue;
        const auto dash = line.find(" - ");
        if (dash == std::string::npos)
            continue;
        std::istringstream tail(line.substr(dash + 3));
        std::string fsType;
        tail >> fsType;
        mounts.push_back({unescapeMountField(mountPoint), fsType});
    }
    return mounts;
}

DriveTable DriveTable::standard(const std::string &driveC, const std::string &mountInfoPath)
{
    DriveTable table;
    table.add({u'C', driveC, DriveType::Fixed, u"Lokal disk"});
    table.add({u'Z', "/", DriveType::Fixed, u"Filsystem"});
    char16_t next = u'D';
    for (const auto &mount : readMountTable(mountInfoPath)) {
        if (next >= u'Z')
            break;
        if (!isMediaMount(mount.mountPoint))
            continue;
        const auto slash = mount.mountPoint.find_last_of('/');
        table.add({next, mount.mountPoint, typeOfFileSystem(mount.fsType),
                   fromUtf8(mount.mountPoint.substr(slash + 1))});
        ++next;
    }
    return table;
}

} // namespace platform::posix
