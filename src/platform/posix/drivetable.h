#pragma once
// The Linux drive table: which host folder each drive letter stands for, as Wine does it.

#include "platform/Platform.h"

#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace platform::posix {

class CaseIndex;

// A folder as the file system knows it: device, inode and birth time (0 where there is none),
// which tells a new folder from an old one whose inode number it got.
struct FolderIdentity
{
    unsigned devMajor = 0;
    unsigned devMinor = 0;
    std::uint64_t ino = 0;
    std::int64_t bornSeconds = 0;
    std::uint32_t bornNanoseconds = 0;
    bool operator==(const FolderIdentity &) const = default;
    auto operator<=>(const FolderIdentity &) const = default;
};

// What toHost read of a path on its way, so that its caller need not ask the same again.
struct HostLookup
{
    // Given by the caller: the path is probably not there yet (a copy's target), so when its
    // folder's names are at hand they are asked first.
    bool likelyMissing = false;
    // `exists` and `entry` hold the status (lstat) of the host path given back.
    bool entryKnown = false;
    bool exists = false;
    struct stat entry = {};
    // The folder holding the host path, when its status was read.
    bool folderKnown = false;
    FolderIdentity folder;
};

struct Drive
{
    char16_t letter = 0; // upper case
    std::string root;    // host folder, no trailing slash ("/" for the host root)
    DriveType type = DriveType::Fixed;
    std::u16string label; // volume label
};

struct Mount
{
    std::string mountPoint;
    std::string fsType;
};
// The mounts of a table in /proc/self/mountinfo format; none when it cannot be read.
std::vector<Mount> readMountTable(const std::string &mountInfoPath);

class DriveTable
{
public:
    DriveTable();
    // Adds or replaces the drive of that letter; the table stays in letter order.
    void add(Drive drive);
    const std::vector<Drive> &drives() const { return m_drives; }
    const Drive *find(char16_t letter) const;

    // The host path of a program path; a component missing in the exact letter case is
    // matched against the folder's entries without regard to case. Empty when unmapped.
    std::string toHost(const std::u16string &programPath) const;
    // The same, telling in `lookup` what was read on the way.
    std::string toHost(const std::u16string &programPath, HostLookup &lookup) const;
    // The host path a plain program path ("X:" and names, no "." or "..") has when its names
    // are there as written, without asking whether they are: what toHost gives whenever that
    // path exists. Empty for other paths and unmapped drives.
    std::string exactHost(const std::u16string &programPath) const;
    // The program path of a host path on the drive with the longest matching root; empty
    // when no drive holds it.
    std::u16string fromHost(const std::string &hostPath) const;
    // Tells the table that this program has just made `hostPath`, so the name look-ups of its
    // folder stay valid without the folder being read again.
    void noteCreated(const std::string &hostPath) const;
    // While it lives, the program is making `hostPath` (noteCreated follows when it was made):
    // the folder's names stay valid through the change of time this brings.
    class Creating
    {
    public:
        Creating(const DriveTable &table, std::string hostPath);
        ~Creating();
        Creating(const Creating &) = delete;
        Creating &operator=(const Creating &) = delete;

    private:
        std::shared_ptr<CaseIndex> m_index;
        std::string m_path;
        bool m_counted;
    };

    // C: the program's own folder, Z: the host root, and the media mounted under /media,
    // /run/media and /mnt with the next free letters from D: on, their kind read from the
    // mount table (`mountInfoPath` in /proc/self/mountinfo format).
    static DriveTable standard(const std::string &driveC, const std::string &mountInfoPath);
    // The kind of drive a file-system type in the mount table stands for.
    static DriveType typeOfFileSystem(const std::string &fsType);

private:
    std::vector<Drive> m_drives;
    // Shared by copies of the table; it locks itself, as look-ups come from worker threads too.
    std::shared_ptr<CaseIndex> m_caseIndex;
};

} // namespace platform::posix
