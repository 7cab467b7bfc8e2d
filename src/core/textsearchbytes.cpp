#include "core/textsearchbytes.h"

#include "core/cp1252.h"
#include "core/encodedscan.h"
#include "core/utf8scan.h"

#include <QStringDecoder>
#include <bit>

namespace core::bytesearch {

namespace {

// Marks a place in a Windows-1252 document, whose bytes alone read as UTF-8 would.
constexpr qint64 kCp1252Place = qint64(1) << 62;

QByteArray &heldBuffer()
{
    thread_local QByteArray whole;
    return whole;
}

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// What the search needs of each reading's units: line ends, the characters beside a hit, line
// positions (each line end one unit of the text) and the text of a line.
struct Utf8Units
{
    using Unit = uchar;
    static bool isLineEnd(Unit u) { return u == '\n' || u == '\r'; }
    static qint64 units(const Unit *data, qsizetype from, qsizetype to)
    {
        return utf8::lineUnits(data, from, to);
    }
    static QString line(const Unit *data, qsizetype begin, qsizetype end)
    {
        return utf8::decode(QByteArrayView(data + begin, end - begin));
    }
    // The last unit of the character before `at` and the first of the one at `after`, as the
    // decoded text has them.
    static bool wordBefore(const Unit *data, qsizetype at)
    {
        qsizetype before = at;
        while (before > 0 && (data[before - 1] & 0xC0) == 0x80)
            --before;
        if (before > 0)
            --before;
        while (before > 0 && (data[before] & 0xC0) == 0x80)
            --before;
        const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + before), at - before);
        return !text.isEmpty() && isWordCharacter(text.back());
    }
    static bool wordAfter(const Unit *data, qsizetype after, qsizetype n)
    {
        qsizetype next = after;
        if (next < n)
            ++next;
        while (next < n && (data[next] & 0xC0) == 0x80)
            ++next;
        const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + after), next - after);
        return !text.isEmpty() && isWordCharacter(text.front());
    }
};

struct Cp1252Units
{
    using Unit = uchar;
    static bool isLineEnd(Unit u) { return u == '\n' || u == '\r'; }
    static qint64 units(const Unit *data, qsizetype from, qsizetype to)
    {
        return (to - from) - encoded::crlfPairs(data, from, to);
    }
    static QString line(const Unit *data, qsizetype begin, qsizetype end)
    {
        return decodeCp1252(QByteArray(reinterpret_cast<const char *>(data + begin), end - begin));
    }
    static bool wordBefore(const Unit *data, qsizetype at)
    {
        return at > 0 && isWordCharacter(QChar(cp1252Unit(data[at - 1])));
    }
    static bool wordAfter(const Unit *data, qsizetype after, qsizetype n)
    {
        return after < n && isWordCharacter(QChar(cp1252Unit(data[after])));
    }
};

// UTF-16 units as they lie in memory; `Swapped` when their bytes are in the other order than
// the processor's.
template<bool Swapped> struct Utf16Units
{
    using Unit = char16_t;
    static char16_t value(Unit u) { return Swapped ? char16_t((u >> 8) | (u << 8)) : u; }
    static bool isLineEnd(Unit u) { return value(u) == u'\n' || value(u) == u'\r'; }
    static qint64 units(const Unit *data, qsizetype from, qsizetype to)
    {
        return (to - from) - encoded::crlfPairs(data, from, to, Swapped);
    }
    static QString line(const Unit *data, qsizetype begin, qsizetype end)
    {
        QString text(end - begin, Qt::Uninitialized);
        char16_t *out = reinterpret_cast<char16_t *>(text.data());
        for (qsizetype i = begin; i < end; ++i)
            *out++ = value(data[i]);
        return text;
    }
    static bool wordBefore(const Unit *data, qsizetype at)
    {
        return at > 0 && isWordCharacter(QChar(value(data[at - 1])));
    }
    static bool wordAfter(const Unit *data, qsizetype after, qsizetype n)
    {
        return after < n && isWordCharacter(QChar(value(data[after])));
    }
};

constexpr bool kLittleEndian = std::endian::native == std::endian::little;
using Utf16LEUnits = Utf16Units<!kLittleEndian>;
using Utf16BEUnits = Utf16Units<kLittleEndian>;

// The line of the hit at data[at] as the text reading cuts it, data[begin, end); false for a
// line too long for that (the text reading then cuts it in blocks). data[0] is the document's
// start or lies at least kLineContext units before the hit.
template<typename Units>
bool shortLineAround(const typename Units::Unit *data, qsizetype n, qsizetype at, qsizetype &begin,
                     qsizetype &end)
{
    begin = at;
    while (begin > 0 && at - begin < kLineContext && !Units::isLineEnd(data[begin - 1]))
        --begin;
    if ((begin > 0 && !Units::isLineEnd(data[begin - 1])) || at - begin >= kLineContext - 1)
        return false;
    end = at;
    while (end < n && end - begin < 2 * kLineContext && !Units::isLineEnd(data[end]))
        ++end;
    return end == n || Units::isLineEnd(data[end]);
}

template<typename Units>
bool lineAroundIn(const char *bytes, qsizetype n, qsizetype at, QString &line, qsizetype &column)
{
    const auto *data = reinterpret_cast<const typename Units::Unit *>(bytes);
    qsizetype begin = 0, end = 0;
    if (!shortLineAround<Units>(data, n, at, begin, end))
        return false;
    line = Units::line(data, begin, end);
    column = qsizetype(Units::units(data, begin, at));
    return true;
}

// What finds the needle in each reading, and the checks of each piece read: data[checked,
// boundary) is checked, and up to `read` units are read. -1 when the piece fails them, with
// `failure` set.
struct Utf8Search
{
    Utf8Search(const QString &needle, bool withCase)
        : word(needle.toUtf8())
        , caseless(withCase ? QString() : needle)
        , matchCase(withCase)
    {}
    bool isUsable() const { return matchCase || caseless.isUsable(); }
    qsizetype length() const { return word.size(); }
    qsizetype find(const uchar *data, qsizetype size, qsizetype from) const
    {
        if (!matchCase)
            return caseless.find(data, size, from);
        const qsizetype found = utf8::findBytes(data + from, size - from, word);
        return found < 0 ? -1 : from + found;
    }
    qsizetype check(const uchar *data, qsizetype checked, qsizetype read, qsizetype n, Outcome &failure) const
    {
        // A character cut off by the piece's end waits for the next piece.
        qsizetype boundary = read;
        if (boundary < n) {
            --boundary;
            while (boundary > checked && (data[boundary] & 0xC0) == 0x80)
                --boundary;
        }
        boundary = std::max(boundary, checked);
        if (!utf8::isValid(data + checked, boundary - checked)) {
            // Where the decoder of the text reading sees an error too (it takes some forms the
            // strict check does not, and leaves out a sequence cut off at the end), the document
            // is one of Windows-1252; otherwise the text reading tells. What lies before is valid,
            // so the decoder starts afresh at the first character that is not.
            const qsizetype bad = checked + utf8::firstInvalid(data + checked, boundary - checked);
            QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
            const QString decoded =
                decoder.decode(QByteArrayView(data + bad, std::min<qsizetype>(boundary - bad, 8)));
            failure = decoder.hasError() ? Outcome::NotUtf8 : Outcome::AsText;
            return -1;
        }
        // A case variant the caseless byte search cannot see.
        if (!matchCase && caseless.hasHiddenVariants(data + checked, boundary - checked)) {
            failure = Outcome::AsText;
            return -1;
        }
        return boundary;
    }

    QByteArray word;
    utf8::CaselessFinder caseless;
    bool matchCase;
};

struct Cp1252Search
{
    Cp1252Search(const QString &needle, bool matchCase)
        : finder(needle, matchCase)
    {}
    bool isUsable() const { return true; }
    qsizetype length() const { return finder.size(); }
    qsizetype find(const uchar *data, qsizetype size, qsizetype from) const
    {
        return finder.find(data, size, from);
    }
    qsizetype check(const uchar *, qsizetype, qsizetype read, qsizetype, Outcome &) const { return read; }

    encoded::Cp1252Finder finder;
};

struct Utf16Search
{
    Utf16Search(const QString &needle, bool matchCase, bool swapped)
        : finder(needle, matchCase, swapped)
    {}
    bool isUsable() const { return finder.isUsable(); }
    qsizetype length() const { return finder.size(); }
    qsizetype find(const char16_t *data, qsizetype size, qsizetype from) const
    {
        return finder.find(data, size, from);
    }
    qsizetype check(const char16_t *, qsizetype, qsizetype read, qsizetype, Outcome &) const { return read; }

    encoded::Utf16Finder finder;
};

template<typename Units, typename Search>
Outcome searchAs(HeldDocument &document, Reading reading, const Search &finder, TextSearchOptions options,
                 TextHitSink &sink, const std::atomic<bool> *cancel)
{
    using Unit = typename Units::Unit;
    constexpr qsizetype unit = qsizetype(sizeof(Unit));
    if (!finder.isUsable())
        return Outcome::AsText;
    const auto *data = reinterpret_cast<const Unit *>(document.bytes());
    const qsizetype n = document.size() / unit; // an odd last byte of UTF-16 is no character
    const qsizetype length = finder.length();
    bool given = false;
    // Not a document for this search after all: the text reading takes it from its start.
    auto handOver = [&](Outcome outcome) {
        if (given)
            sink.restart();
        return outcome;
    };
    // The hits are searched while the document is read and checked a piece at a time, so that the
    // first come before the whole is read: data[0, checked) is read and checked. What an earlier
    // search read is checked before more is read.
    qsizetype checked = 0;
    bool unchecked = document.readBytes() > 0;
    Outcome failure = Outcome::AsText;
    auto readMore = [&]() -> bool {
        if (!unchecked && !document.readMore()) {
            failure = Outcome::AsText;
            return false;
        }
        unchecked = false;
        const qsizetype read = std::min(n, document.readBytes() / unit);
        const qsizetype boundary = finder.check(data, checked, read, n, failure);
        if (boundary < 0)
            return false;
        checked = boundary;
        return true;
    };
    // A hit is taken once what its checks and its line look at is checked.
    const qsizetype margin = length + 4 + 2 * kLineContext;
    if (!readMore())
        return handOver(failure);
    const bool lines = sink.wantsLines();
    qint64 units = 0;
    qsizetype counted = 0;
    qsizetype from = 0;
    while (from <= n - length) {
        if (cancel && cancel->load(std::memory_order_relaxed))
            return Outcome::Done;
        const qsizetype at = checked - from < length ? -1 : finder.find(data, checked, from);
        if (checked < n && (at < 0 || at + margin > checked)) {
            // Only a hit across the end of what is checked can begin before it.
            if (at < 0)
                from = std::max(from, checked - length + 1);
            if (!readMore())
                return handOver(failure);
            continue;
        }
        if (at < 0)
            break;
        const qsizetype after = at + length;
        if (options.wholeWords && (Units::wordBefore(data, at) || Units::wordAfter(data, after, n))) {
            from = at + 1;
            continue;
        }
        // The line as the text reading cuts it: whole when it is short enough.
        qsizetype begin = 0, end = 0;
        if (!shortLineAround<Units>(data, n, at, begin, end))
            return handOver(Outcome::AsText);
        units += Units::units(data, counted, at);
        counted = at;
        if (lines)
            sink.hitInLine(units, Units::line(data, begin, end), qsizetype(Units::units(data, begin, at)));
        else
            sink.hitAt(units, placeOf(reading, document.skip() + at * unit));
        given = true;
        from = after;
    }
    // The rest is checked too: a byte that is no UTF-8 after the last hit still makes the
    // document one of Windows-1252.
    while (checked < n) {
        if (cancel && cancel->load(std::memory_order_relaxed))
            return Outcome::Done;
        if (!readMore())
            return handOver(failure);
    }
    return Outcome::Done;
}

} // namespace

HeldDocument::HeldDocument(QFile &file, qsizetype skip)
    : m_file(file)
    , m_skip(skip)
{
    const qint64 size = file.size();
    if (size <= skip || size > kWholeDocument || !file.seek(0))
        return;
    heldBuffer().resize(qsizetype(size));
    m_size = size;
}

HeldDocument::~HeldDocument()
{
    if (heldBuffer().size() > kPiece)
        heldBuffer() = QByteArray();
}

const uchar *HeldDocument::bytes() const
{
    return reinterpret_cast<const uchar *>(heldBuffer().constData()) + m_skip;
}

bool HeldDocument::readMore()
{
    const qint64 want = std::min<qint64>(m_size, m_readEnd + kPiece);
    if (m_file.read(heldBuffer().data() + m_readEnd, want - m_readEnd) != want - m_readEnd)
        return false;
    m_readEnd = want;
    return true;
}

Outcome search(HeldDocument &document, Reading reading, const QString &needle, TextSearchOptions options,
               TextHitSink &sink, const std::atomic<bool> *cancel)
{
    if (!document.fits())
        return Outcome::AsText;
    switch (reading) {
    case Reading::Utf8:
        return searchAs<Utf8Units>(document, reading, Utf8Search(needle, options.matchCase), options, sink,
                                   cancel);
    case Reading::Cp1252:
        return searchAs<Cp1252Units>(document, reading, Cp1252Search(needle, options.matchCase), options,
                                     sink, cancel);
    case Reading::Utf16LE:
        return searchAs<Utf16LEUnits>(
            document, reading, Utf16Search(needle, options.matchCase, !kLittleEndian), options, sink, cancel);
    case Reading::Utf16BE:
        return searchAs<Utf16BEUnits>(
            document, reading, Utf16Search(needle, options.matchCase, kLittleEndian), options, sink, cancel);
    }
    return Outcome::AsText;
}

qint64 placeOf(Reading reading, qint64 offset)
{
    return reading == Reading::Cp1252 ? offset | kCp1252Place : offset;
}

qint64 offsetOfPlace(qint64 place)
{
    return place & ~kCp1252Place;
}

Reading readingOfPlace(qint64 place, Reading byBytes)
{
    return (place & kCp1252Place) ? Reading::Cp1252 : byBytes;
}

bool lineAround(Reading reading, const char *bytes, qsizetype units, qsizetype at, QString &line,
                qsizetype &column)
{
    switch (reading) {
    case Reading::Utf8:
        return lineAroundIn<Utf8Units>(bytes, units, at, line, column);
    case Reading::Cp1252:
        return lineAroundIn<Cp1252Units>(bytes, units, at, line, column);
    case Reading::Utf16LE:
        return lineAroundIn<Utf16LEUnits>(bytes, units, at, line, column);
    case Reading::Utf16BE:
        return lineAroundIn<Utf16BEUnits>(bytes, units, at, line, column);
    }
    return false;
}

} // namespace core::bytesearch
