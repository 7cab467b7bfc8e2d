#pragma once
// Whether folders are there, for many folders at a time (a structure file of 400,000 lines):
// the same answers as directoryExists, with far fewer questions to the file system. A folder
// found missing answers for everything below it, and a folder asked about for a second
// sub-folder has its names read once, after which its sub-folders are looked up by name.

#include <QHash>
#include <QString>
#include <memory>
#include <unordered_map>

namespace core {

class FolderLookup
{
public:
    FolderLookup();
    ~FolderLookup();
    FolderLookup(const FolderLookup &) = delete;
    FolderLookup &operator=(const FolderLookup &) = delete;

    // As directoryExists(path), at the moment the folders were first looked at.
    bool exists(const QString &path);

private:
    struct Name
    {
        bool directory = false;
        bool several = false; // names that differ in letter case only
    };
    // A folder that is there, as a parent of others.
    struct Folder
    {
        int asked = 0; // sub-folders looked up directly so far
        bool listed = false;
        bool unlistable = false;
        bool entered = false;       // a sub-folder the listing names was found there as well
        QHash<QString, Name> names; // by case-folded name
    };
    struct KeyHash
    {
        size_t operator()(const QString &key) const noexcept { return qHash(key); }
    };

    bool subFolderExists(Folder &parent, QStringView parentPath, QStringView name, QStringView path);
    void list(Folder &folder, QStringView path);

    // Only folders that are there are kept, by case-folded path without the trailing backslash
    // ("C:" for a drive); node-based, so a folder stays where it is while others are added.
    std::unordered_map<QString, Folder, KeyHash> m_folders;
    QHash<QChar, bool> m_drives; // upper-case letter: whether its root is there
};

} // namespace core
