#pragma once
// Passes over Windows-1252 bytes and UTF-16 units for the text search, beside those over UTF-8
// (utf8scan.h): line ends counted, and a text found without decoding, letter case ignored as
// QStringMatcher ignores it (the simple case folding of each unit). Vector instructions where
// the processor has them, the same answers without.

#include <QList>
#include <QString>
#include <array>

namespace core::encoded {

// "\r\n" pairs whose "\n" lies in data[from, to); data[from - 1] is looked at.
qint64 crlfPairs(const uchar *data, qsizetype from, qsizetype to);
// The same for UTF-16 units as they lie in memory, `swapped` when their bytes are in the other
// order than the processor's.
qint64 crlfPairs(const char16_t *data, qsizetype from, qsizetype to, bool swapped);

// A text in Windows-1252 bytes, each byte one character.
class Cp1252Finder
{
public:
    Cp1252Finder(const QString &needle, bool matchCase);

    // Bytes of every match: the needle's length.
    qsizetype size() const { return m_keys.size(); }
    // The first match at or after `from`, or -1.
    qsizetype find(const uchar *data, qsizetype size, qsizetype from) const;

private:
    bool matchesAt(const uchar *data, qsizetype at) const;

    bool m_possible = false;
    QByteArray m_bytes;                // with letter case: the needle's bytes
    std::array<char32_t, 256> m_key{}; // what each byte is compared as
    QList<char32_t> m_keys;            // the same for the needle's units
    QList<uchar> m_first, m_last;      // the bytes a match can begin and end with
};

// A text in UTF-16 units as they lie in memory.
class Utf16Finder
{
public:
    Utf16Finder(const QString &needle, bool matchCase, bool swapped);

    // False for what the finder cannot take: a needle with surrogates, letter case ignored (the
    // comparison then folds whole characters of two units).
    bool isUsable() const { return m_usable; }
    qsizetype size() const { return m_keys.size(); }
    qsizetype find(const char16_t *data, qsizetype size, qsizetype from) const;

private:
    bool matchesAt(const char16_t *data, qsizetype at) const;

    bool m_usable = false;
    bool m_matchCase = false;
    bool m_swapped = false;
    QByteArray m_bytes;              // with letter case: the needle's units in memory order
    QList<char32_t> m_keys;          // letter case ignored: the needle's folded units
    QList<char16_t> m_first, m_last; // in memory order
};

} // namespace core::encoded
