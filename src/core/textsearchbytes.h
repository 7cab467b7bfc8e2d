#pragma once
// The text search on a document's bytes (see textsearch.h): a UTF-8, Windows-1252 or UTF-16
// document up to a size held whole is searched without decoding it, only the hits' lines
// decoded, with the hits, positions and lines of the search of its decoded text.

#include "core/textsearch.h"

#include <QFile>
#include <atomic>

namespace core::bytesearch {

enum class Reading { Utf8, Cp1252, Utf16LE, Utf16BE };

// Documents up to this size are searched on their bytes.
inline constexpr qint64 kWholeDocument = 64 * 1024 * 1024;
// They are read in pieces of this size and searched as the pieces come.
inline constexpr qsizetype kPiece = 4 * 1024 * 1024;

// A document held whole in one buffer of the thread's, kept from document to document, read a
// piece at a time from the start. Not mapped: a file cut short by another program while mapped
// would end the process.
class HeldDocument
{
public:
    // The document's text begins after `skip` bytes (a byte-order mark).
    HeldDocument(QFile &file, qsizetype skip);
    ~HeldDocument();
    HeldDocument(const HeldDocument &) = delete;
    HeldDocument &operator=(const HeldDocument &) = delete;

    // False for a document too large to hold, or empty after its mark.
    bool fits() const { return m_size >= 0; }
    qsizetype skip() const { return m_skip; }
    // The text's bytes, of which readBytes() are read so far.
    const uchar *bytes() const;
    qsizetype size() const { return qsizetype(m_size) - m_skip; }
    qsizetype readBytes() const { return std::max<qsizetype>(0, qsizetype(m_readEnd) - m_skip); }
    // Reads the next piece; false when it cannot be read whole.
    bool readMore();

private:
    QFile &m_file;
    qsizetype m_skip;
    qint64 m_size = -1;
    qint64 m_readEnd = 0;
};

// How a search on the bytes ended.
enum class Outcome {
    Done,    // every hit given (or the search cancelled)
    NotUtf8, // a UTF-8 reading met bytes that are no UTF-8
    AsText,  // the document wants the search of its decoded text
};

// Searches `document` read as `reading`; the needle is neither empty nor holds a line end. When
// the search does not end as done, the hits it gave are taken back (TextHitSink::restart).
// A document read in part by an earlier search goes on from there.
Outcome search(HeldDocument &document, Reading reading, const QString &needle, TextSearchOptions options,
               TextHitSink &sink, const std::atomic<bool> *cancel);

// What TextHitSink::hitAt gives as the hit's place: its first byte in the file, and the
// reading of a document whose bytes do not tell it.
qint64 placeOf(Reading reading, qint64 offset);
qint64 offsetOfPlace(qint64 place);
// The reading of a place in a document whose bytes read as `byBytes`.
Reading readingOfPlace(qint64 place, Reading byBytes);
inline int unitBytes(Reading reading)
{
    return reading == Reading::Utf16LE || reading == Reading::Utf16BE ? 2 : 1;
}

// The line of the hit at unit `at` of `units` units (`bytes` holds them) as the search gives it;
// false for a line too long for that. The units begin at the document's text or at least
// kLineContext units before the hit.
bool lineAround(Reading reading, const char *bytes, qsizetype units, qsizetype at, QString &line,
                qsizetype &column);

} // namespace core::bytesearch
