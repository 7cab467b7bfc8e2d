#include "core/encodedscan.h"

#include "core/cp1252.h"
#include "core/utf8scan.h"

#include <QHash>
#include <bit>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define ZUN_ENCODED_SSE 1
#endif

namespace core::encoded {

namespace {

constexpr char32_t kNever = 0xFFFFFFFF; // compared as no unit of a document is

char16_t swappedIf(char16_t unit, bool swapped)
{
    return swapped ? char16_t((unit >> 8) | (unit << 8)) : unit;
}

char32_t folded(char16_t unit)
{
    return QChar::toCaseFolded(char32_t(unit));
}

// The units of the Basic Multilingual Plane that fold to something else, by what they fold to.
const QHash<char32_t, QList<char16_t>> &foldedFrom()
{
    static const QHash<char32_t, QList<char16_t>> classes = [] {
        QHash<char32_t, QList<char16_t>> result;
        for (char32_t c = 0; c <= 0xFFFF; ++c) {
            const char32_t f = QChar::toCaseFolded(c);
            if (f != c)
                result[f].append(char16_t(c));
        }
        return result;
    }();
    return classes;
}

// Every unit that folds to `key`.
QList<char16_t> foldingTo(char32_t key)
{
    QList<char16_t> units = foldedFrom().value(key);
    if (key <= 0xFFFF && folded(char16_t(key)) == key)
        units.append(char16_t(key));
    return units;
}

} // namespace

qint64 crlfPairs(const uchar *data, qsizetype from, qsizetype to)
{
    qint64 pairs = 0;
    qsizetype i = std::max<qsizetype>(from, 1);
#ifdef ZUN_ENCODED_SSE
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; i + 16 <= to; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
        const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i - 1));
        const __m128i pair = _mm_and_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(before, cr));
        pairs += std::popcount(unsigned(_mm_movemask_epi8(pair)));
    }
#endif
    for (; i < to; ++i)
        pairs += int(data[i] == '\n' && data[i - 1] == '\r');
    return pairs;
}

qint64 crlfPairs(const char16_t *data, qsizetype from, qsizetype to, bool swapped)
{
    const char16_t crUnit = swappedIf(u'\r', swapped);
    const char16_t lfUnit = swappedIf(u'\n', swapped);
    qint64 pairs = 0;
    qsizetype i = std::max<qsizetype>(from, 1);
#ifdef ZUN_ENCODED_SSE
    const __m128i cr = _mm_set1_epi16(short(crUnit));
    const __m128i lf = _mm_set1_epi16(short(lfUnit));
    for (; i + 8 <= to; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
        const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i - 1));
        const __m128i pair = _mm_and_si128(_mm_cmpeq_epi16(v, lf), _mm_cmpeq_epi16(before, cr));
        pairs += std::popcount(unsigned(_mm_movemask_epi8(pair))) / 2;
    }
#endif
    for (; i < to; ++i)
        pairs += int(data[i] == lfUnit && data[i - 1] == crUnit);
    return pairs;
}

#ifdef ZUN_ENCODED_SSE
namespace {

// Lanes equal to any of `values` (at most four; fewer repeat the last).
template<int Width> struct Members
{
    __m128i v[4];
    int count = 0;
    template<typename T> explicit Members(const QList<T> &values)
    {
        count = int(values.size());
        for (int i = 0; i < 4; ++i) {
            const T value = values[std::min(i, count - 1)];
            v[i] = Width == 1 ? _mm_set1_epi8(char(value)) : _mm_set1_epi16(short(value));
        }
    }
    static __m128i eq(__m128i a, __m128i b)
    {
        return Width == 1 ? _mm_cmpeq_epi8(a, b) : _mm_cmpeq_epi16(a, b);
    }
    __m128i in(__m128i x) const
    {
        __m128i hit = _mm_or_si128(eq(x, v[0]), eq(x, v[1]));
        if (count > 2)
            hit = _mm_or_si128(hit, _mm_or_si128(eq(x, v[2]), eq(x, v[3])));
        return hit;
    }
};

// The first place at or after `at` whose first and last units are members and that `matches`;
// `at` is left where the vector part ended. Lane masks hold `Width` bits per unit.
template<int Width, typename Unit, typename Matches>
qsizetype filtered(const Unit *data, qsizetype size, qsizetype length, qsizetype &at,
                   const Members<Width> &first, const Members<Width> &last, Matches matches)
{
    constexpr qsizetype lanes = 16 / Width;
    for (; at + length - 1 + lanes <= size; at += lanes) {
        const __m128i starts = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + at));
        const __m128i ends = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + at + length - 1));
        unsigned candidates = unsigned(_mm_movemask_epi8(_mm_and_si128(first.in(starts), last.in(ends))));
        if (Width == 2)
            candidates &= 0x5555;
        while (candidates) {
            const qsizetype candidate = at + std::countr_zero(candidates) / Width;
            if (matches(candidate))
                return candidate;
            candidates &= candidates - 1;
        }
    }
    return -1;
}

} // namespace
#endif

Cp1252Finder::Cp1252Finder(const QString &needle, bool matchCase)
{
    if (needle.isEmpty())
        return;
    for (int byte = 0; byte < 256; ++byte) {
        const char16_t unit = cp1252Unit(uchar(byte));
        m_key[size_t(byte)] = matchCase ? unit : folded(unit);
    }
    m_keys.reserve(needle.size());
    // A surrogate is no character of the code page: nothing matches it.
    for (const QChar c : needle)
        m_keys.append(c.isSurrogate() ? kNever : matchCase ? c.unicode() : folded(c.unicode()));
    bool exact = false;
    if (matchCase) {
        m_bytes = encodeCp1252(needle, &exact);
        m_possible = exact;
        return;
    }
    for (int byte = 0; byte < 256; ++byte) {
        if (m_key[size_t(byte)] == m_keys.front())
            m_first.append(uchar(byte));
        if (m_key[size_t(byte)] == m_keys.back())
            m_last.append(uchar(byte));
    }
    m_possible = !m_first.isEmpty() && !m_last.isEmpty();
    for (const char32_t key : std::as_const(m_keys))
        m_possible = m_possible && std::find(m_key.begin(), m_key.end(), key) != m_key.end();
}

bool Cp1252Finder::matchesAt(const uchar *data, qsizetype at) const
{
    const qsizetype length = m_keys.size();
    for (qsizetype i = 0; i < length; ++i)
        if (m_key[data[at + i]] != m_keys[i])
            return false;
    return true;
}

qsizetype Cp1252Finder::find(const uchar *data, qsizetype size, qsizetype from) const
{
    if (!m_possible || size - from < m_keys.size())
        return -1;
    if (!m_bytes.isEmpty()) {
        const qsizetype found = utf8::findBytes(data + from, size - from, m_bytes);
        return found < 0 ? -1 : from + found;
    }
    const qsizetype length = m_keys.size();
    qsizetype at = from;
#ifdef ZUN_ENCODED_SSE
    if (m_first.size() <= 4 && m_last.size() <= 4) {
        const qsizetype found = filtered(data, size, length, at, Members<1>(m_first), Members<1>(m_last),
                                         [&](qsizetype candidate) { return matchesAt(data, candidate); });
        if (found >= 0)
            return found;
    }
#endif
    for (; at + length <= size; ++at)
        if (matchesAt(data, at))
            return at;
    return -1;
}

Utf16Finder::Utf16Finder(const QString &needle, bool matchCase, bool swapped)
    : m_matchCase(matchCase)
    , m_swapped(swapped)
{
    if (needle.isEmpty())
        return;
    if (matchCase) {
        for (const QChar c : needle) {
            const char16_t unit = swappedIf(c.unicode(), swapped);
            m_bytes.append(reinterpret_cast<const char *>(&unit), 2);
            m_keys.append(c.unicode());
        }
        m_usable = true;
        return;
    }
    for (const QChar c : needle) {
        if (c.isSurrogate())
            return;
        m_keys.append(folded(c.unicode()));
    }
    for (const char16_t unit : foldingTo(m_keys.front()))
        m_first.append(swappedIf(unit, swapped));
    for (const char16_t unit : foldingTo(m_keys.back()))
        m_last.append(swappedIf(unit, swapped));
    m_usable = true;
}

bool Utf16Finder::matchesAt(const char16_t *data, qsizetype at) const
{
    // A surrogate folds to itself, or with its partner to a character beyond the units, so it
    // matches none of the needle's folded units.
    const qsizetype length = m_keys.size();
    for (qsizetype i = 0; i < length; ++i)
        if (folded(swappedIf(data[at + i], m_swapped)) != m_keys[i])
            return false;
    return true;
}

qsizetype Utf16Finder::find(const char16_t *data, qsizetype size, qsizetype from) const
{
    const qsizetype length = m_keys.size();
    if (!m_usable || size - from < length)
        return -1;
    if (m_matchCase) {
        // The needle's bytes, where they begin on a unit.
        const auto *bytes = reinterpret_cast<const uchar *>(data + from);
        const qsizetype total = (size - from) * 2;
        qsizetype start = 0;
        for (;;) {
            const qsizetype found = utf8::findBytes(bytes + start, total - start, m_bytes);
            if (found < 0)
                return -1;
            if ((start + found) % 2 == 0)
                return from + (start + found) / 2;
            start += found + 1;
        }
    }
    if (m_first.isEmpty() || m_last.isEmpty())
        return -1;
    qsizetype at = from;
#ifdef ZUN_ENCODED_SSE
    if (m_first.size() <= 4 && m_last.size() <= 4) {
        const qsizetype found = filtered(data, size, length, at, Members<2>(m_first), Members<2>(m_last),
                                         [&](qsizetype candidate) { return matchesAt(data, candidate); });
        if (found >= 0)
            return found;
    }
#endif
    for (; at + length <= size; ++at)
        if (matchesAt(data, at))
            return at;
    return -1;
}

} // namespace core::encoded
