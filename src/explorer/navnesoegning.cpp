#include "explorer/navnesoegning.h"

#include "platform/Platform.h"

#include <cmath>
#include <string>
#include <string_view>

namespace {

// Hands counters to the window after this many entries, so the lock is rare.
constexpr int kPublishEvery = 512;

QString joined(const QString &folder, std::u16string_view name)
{
    QString path;
    path.reserve(folder.size() + 1 + qsizetype(name.size()));
    path += folder;
    if (!folder.endsWith(u'\\'))
        path += u'\\';
    path += QStringView(name.data(), qsizetype(name.size()));
    return path;
}

bool isFolder(const platform::NameListing::Entry &entry)
{
    return entry.attributes & platform::FILE_ATTRIBUTE_DIRECTORY;
}

// A link is counted and matched but never entered: one pointing back to a parent would make
// the walk endless.
bool entered(const platform::NameListing::Entry &entry)
{
    return isFolder(entry) && !(entry.attributes & platform::FILE_ATTRIBUTE_REPARSE_POINT);
}

char16_t lowerAscii(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}

} // namespace

// Whether a name holds the text, letter case ignored as QString ignores it (Unicode case
// folding). Most names are plain ASCII, whose folding is ASCII's lower case: those are compared
// here unit by unit, and only the others go through QString.
class NavneSoegning::NameMatch
{
public:
    explicit NameMatch(const QString &text)
        : m_text(text)
    {
        for (const QChar c : text) {
            const char16_t folded = c.toCaseFolded().unicode();
            // What folds outside ASCII can never equal a folded ASCII unit.
            if (folded >= 0x80) {
                m_asciiNeverMatch = true;
                break;
            }
            m_asciiFolded.push_back(folded);
        }
    }

    bool operator()(std::u16string_view name) const
    {
        char16_t bits = 0;
        for (const char16_t c : name)
            bits |= c;
        if (bits >= 0x80)
            return QStringView(name.data(), qsizetype(name.size())).contains(m_text, Qt::CaseInsensitive);
        return !m_asciiNeverMatch && containsAscii(name);
    }

private:
    bool containsAscii(std::u16string_view name) const
    {
        const std::size_t length = m_asciiFolded.size();
        if (length == 0)
            return true;
        if (name.size() < length)
            return false;
        const char16_t first = m_asciiFolded[0];
        for (std::size_t i = 0, last = name.size() - length; i <= last; ++i) {
            if (lowerAscii(name[i]) != first)
                continue;
            std::size_t k = 1;
            while (k < length && lowerAscii(name[i + k]) == m_asciiFolded[k])
                ++k;
            if (k == length)
                return true;
        }
        return false;
    }

    QString m_text;
    std::u16string m_asciiFolded;
    bool m_asciiNeverMatch = false;
};

QString mappeCaption(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'\\');
    const QString caption = slash < 0 ? path : path.mid(slash + 1);
    return caption.size() > 1 && caption.at(1) == u':' ? "Drev " + caption : caption;
}

NavneSoegning::~NavneSoegning()
{
    stop();
}

int NavneSoegning::percent(int progress, int ialt)
{
    if (ialt <= 0)
        return 100;
    return std::min(100, int(std::lround(double(progress) * 100.0 / double(ialt))));
}

void NavneSoegning::start(const QString &folder, const QString &text, int maxElementer)
{
    stop();
    m_stop = false;
    {
        const std::lock_guard lock(m_mutex);
        m_state = Tal();
        m_found.clear();
    }
    m_tal = Tal();
    m_sincePublish = 0;
    m_thread = std::thread(
        [this, folder, lowered = text.toLower(), maxElementer] { run(folder, lowered, maxElementer); });
}

void NavneSoegning::stop()
{
    m_stop = true;
    wait();
}

void NavneSoegning::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

bool NavneSoegning::running() const
{
    const std::lock_guard lock(m_mutex);
    return m_thread.joinable() && !m_state.done;
}

QList<NavneSoegning::Fund> NavneSoegning::take(Tal &tal)
{
    const std::lock_guard lock(m_mutex);
    tal = m_state;
    QList<Fund> found;
    found.swap(m_found);
    return found;
}

void NavneSoegning::publish(const Fund *fund)
{
    m_sincePublish = 0;
    const std::lock_guard lock(m_mutex);
    m_state = m_tal;
    if (fund)
        m_found.append(*fund);
}

void NavneSoegning::run(const QString &folder, const QString &text, int maxElementer)
{
    // An error must not leave the worker's thread: it ends the search and the window says so.
    try {
        platform::NameListing probe;
        m_tal.unreadable =
            !platform::current().findNames(folder.toStdU16String(), probe, platform::ListingOrder::Any);
        if (!m_tal.unreadable) {
            count(folder);
            m_tal.ialtAntal = m_tal.mAntal + m_tal.fAntal;
            m_tal.counted = true;
            publish();
            if (!m_stop)
                search(folder, NameMatch(text), maxElementer);
        }
    } catch (const std::exception &) {
        m_tal.failed = true;
    }
    m_tal.done = true;
    publish();
}

void NavneSoegning::count(const QString &folder)
{
    // Only counted: the listing may come in whatever order the file system keeps.
    platform::NameListing listing;
    // A folder that cannot be read (no right to, or gone meanwhile) adds nothing.
    if (!platform::current().findNames(folder.toStdU16String(), listing, platform::ListingOrder::Any))
        return;
    for (const platform::NameListing::Entry &entry : listing.entries) {
        if (m_stop)
            return;
        if (isFolder(entry)) {
            ++m_tal.mAntal;
            if (entered(entry))
                count(joined(folder, listing.name(entry)));
        } else {
            ++m_tal.fAntal;
        }
        if (++m_sincePublish >= kPublishEvery)
            publish();
    }
}

bool NavneSoegning::search(const QString &folder, const NameMatch &match, int maxElementer)
{
    platform::NameListing listing;
    if (!platform::current().findNames(folder.toStdU16String(), listing))
        return true;
    for (const platform::NameListing::Entry &entry : listing.entries) {
        if (m_stop || m_tal.filAntalF == maxElementer || m_tal.mappeAntalF == maxElementer)
            return false;
        const bool folderEntry = isFolder(entry);
        ++(folderEntry ? m_tal.mappeAntal : m_tal.filAntal);
        ++m_tal.progress;
        const std::u16string_view name = listing.name(entry);
        if (match(name)) {
            ++(folderEntry ? m_tal.mappeAntalF : m_tal.filAntalF);
            const Fund fund{folderEntry, joined(folder, name)};
            publish(&fund);
        } else if (++m_sincePublish >= kPublishEvery) {
            publish();
        }
        if (folderEntry && entered(entry) && !search(joined(folder, name), match, maxElementer))
            return false;
    }
    return true;
}
