#include "core/textsearch.h"

#include "core/cp1252.h"
#include "core/files.h"
#include "core/rtftext.h"
#include "core/textsearchbytes.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace core {

namespace {

constexpr qsizetype kChunk = bytesearch::kPiece;
// The search buffer is shortened once this much lies behind what is still needed.
constexpr qsizetype kTrimAt = 1024 * 1024;

enum class Kind { Utf8, Utf16LE, Utf16BE, Rtf, Cp1252 };

Kind kindOf(const QByteArray &head, qsizetype &skip)
{
    skip = 0;
    if (head.startsWith("\xEF\xBB\xBF")) {
        skip = 3;
        return Kind::Utf8;
    }
    if (head.startsWith("\xFF\xFE")) {
        skip = 2;
        return Kind::Utf16LE;
    }
    if (head.startsWith("\xFE\xFF")) {
        skip = 2;
        return Kind::Utf16BE;
    }
    if (head.startsWith("{\\rtf"))
        return Kind::Rtf;
    return Kind::Utf8;
}

// The decoder for what follows the byte-order mark: a U+FEFF there is the document's own
// character, counted as the search on the bytes counts it, not a second mark to drop.
QStringDecoder decoderAfterMark(Kind kind)
{
    return QStringDecoder(kind == Kind::Utf16LE   ? QStringConverter::Utf16LE
                          : kind == Kind::Utf16BE ? QStringConverter::Utf16BE
                                                  : QStringConverter::Utf8,
                          QStringConverter::Flag::ConvertInitialBom);
}

// The reading of the bytes of a document that is no RTF.
bytesearch::Reading readingOf(Kind kind)
{
    switch (kind) {
    case Kind::Utf16LE:
        return bytesearch::Reading::Utf16LE;
    case Kind::Utf16BE:
        return bytesearch::Reading::Utf16BE;
    case Kind::Cp1252:
        return bytesearch::Reading::Cp1252;
    case Kind::Utf8:
    case Kind::Rtf:
        break;
    }
    return bytesearch::Reading::Utf8;
}

// Feeds a whole document through `scanner` in the given reading; false on a read error, and
// `invalid` set when a UTF-8 reading met bytes that are no UTF-8.
bool readAs(QFile &file, Kind kind, qsizetype skip, TextScanner &scanner, bool &invalid,
            const std::atomic<bool> *cancel)
{
    invalid = false;
    if (!file.seek(skip))
        return false;
    QStringDecoder decoder = decoderAfterMark(kind);
    RtfText rtf([&scanner](QStringView text) { scanner.feed(text); });
    QByteArray chunk(kChunk, Qt::Uninitialized);
    for (;;) {
        if (cancel && cancel->load(std::memory_order_relaxed))
            return true;
        const qint64 got = file.read(chunk.data(), kChunk);
        if (got < 0)
            return false;
        if (got == 0)
            break;
        const QByteArrayView bytes(chunk.constData(), qsizetype(got));
        switch (kind) {
        case Kind::Rtf:
            rtf.feed(bytes.data(), bytes.size());
            break;
        case Kind::Cp1252:
            scanner.feed(decodeCp1252(bytes.toByteArray()));
            break;
        default: {
            const QString text = decoder.decode(bytes);
            if (kind == Kind::Utf8 && decoder.hasError()) {
                invalid = true;
                return true;
            }
            scanner.feed(text);
        }
        }
    }
    if (kind == Kind::Rtf)
        rtf.finish();
    else if (kind != Kind::Cp1252) {
        const QString rest = decoder.decode(QByteArrayView());
        if (kind == Kind::Utf8 && decoder.hasError()) { // a sequence cut off at the end
            invalid = true;
            return true;
        }
        scanner.feed(rest);
    }
    scanner.finish();
    return true;
}

// Collects the hits whole, as the tests and the benchmark want them.
class Collector : public TextHitSink
{
public:
    Collector(DisplayLine displayLine, QList<TextHit> &hits)
        : m_displayLine(std::move(displayLine))
        , m_hits(hits)
        , m_first(hits.size())
    {}
    void hitAt(qint64, qint64) override {} // never called: lines are wanted
    void hitInLine(qint64 position, const QString &line, qsizetype column) override
    {
        m_hits.append({position, m_displayLine ? m_displayLine(line, column) : line});
    }
    void restart() override { m_hits.resize(m_first); }
    bool wantsLines() const override { return true; }

private:
    DisplayLine m_displayLine;
    QList<TextHit> &m_hits;
    qsizetype m_first;
};

} // namespace

TextScanner::TextScanner(const QString &needle, TextSearchOptions options, TextHitSink &sink,
                         const std::atomic<bool> *cancel)
    : m_needle(needle)
    , m_options(options)
    , m_sink(sink)
    , m_cancel(cancel)
    , m_matcher(needle, options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive)
{}

TextScanner::TextScanner(const QString &needle, TextSearchOptions options, DisplayLine displayLine,
                         QList<TextHit> &hits, const std::atomic<bool> *cancel)
    : m_collector(std::make_unique<Collector>(std::move(displayLine), hits))
    , m_needle(needle)
    , m_options(options)
    , m_sink(*m_collector)
    , m_cancel(cancel)
    , m_matcher(needle, options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive)
{}

TextScanner::~TextScanner() = default;

void TextScanner::restart()
{
    m_sink.restart();
    m_buffer.clear();
    m_base = 0;
    m_from = 0;
    m_afterCr = false;
    m_pending.clear();
}

void TextScanner::feed(QStringView text)
{
    if (text.isEmpty())
        return;
    // Every line end becomes one "\n": "\r\n" (also when split between pieces), "\r" and "\n".
    qsizetype start = 0;
    if (m_afterCr && text.front() == u'\n')
        start = 1;
    m_afterCr = false;
    for (;;) {
        const qsizetype cr = text.indexOf(u'\r', start);
        if (cr < 0) {
            m_buffer += text.mid(start);
            break;
        }
        m_buffer += text.mid(start, cr - start);
        m_buffer += u'\n';
        if (cr + 1 == text.size()) {
            m_afterCr = true;
            break;
        }
        start = text[cr + 1] == u'\n' ? cr + 2 : cr + 1;
        if (start >= text.size())
            break;
    }
    scan(false);
    resolve(false);
    trim();
}

void TextScanner::finish()
{
    scan(true);
    resolve(true);
}

bool TextScanner::isWordCharacter(qsizetype index) const
{
    if (index < 0 || index >= m_buffer.size())
        return false;
    const QChar c = m_buffer[index];
    return c.isLetterOrNumber() || c == u'_';
}

void TextScanner::scan(bool final)
{
    const qsizetype length = m_needle.size();
    if (length == 0)
        return;
    for (;;) {
        if (m_cancel && m_cancel->load(std::memory_order_relaxed))
            return;
        const qsizetype at = m_matcher.indexIn(m_buffer, m_from);
        if (at < 0) {
            // A hit may still begin in the last length - 1 characters.
            m_from = std::max(m_from, m_buffer.size() - length + 1);
            return;
        }
        // Whole words need the character after the hit.
        if (m_options.wholeWords && at + length >= m_buffer.size() && !final) {
            m_from = at;
            return;
        }
        if (m_options.wholeWords && (isWordCharacter(at - 1) || isWordCharacter(at + length))) {
            m_from = at + 1;
            continue;
        }
        m_pending.append(m_base + at);
        m_from = at + length;
    }
}

void TextScanner::resolve(bool final)
{
    qsizetype done = 0;
    for (const qint64 position : std::as_const(m_pending)) {
        if (m_cancel && m_cancel->load(std::memory_order_relaxed)) {
            m_pending.clear();
            return;
        }
        const qsizetype at = qsizetype(position - m_base);
        // The line from its start; a longer one from the start of the block holding the hit.
        const qsizetype floor = std::max<qsizetype>(0, at - kLineContext);
        const qsizetype newline = QStringView(m_buffer).sliced(floor, at - floor).lastIndexOf(u'\n');
        qsizetype begin = floor + newline + 1;
        if (newline < 0 && (floor > 0 || m_base > 0))
            begin = qsizetype(position - position % kLineContext - m_base);
        const qsizetype limit = std::min(m_buffer.size(), begin + 2 * kLineContext);
        qsizetype end = m_buffer.indexOf(u'\n', at);
        if (end < 0 || end > limit) {
            if (limit < begin + 2 * kLineContext && !final)
                break; // the line goes on in text not read yet
            end = limit;
        }
        m_sink.hitInLine(position, m_buffer.mid(begin, end - begin), at - begin);
        ++done;
    }
    m_pending.remove(0, done);
}

void TextScanner::trim()
{
    // Kept: the line context before the search point (and before the first pending hit).
    qsizetype keep = m_from - kLineContext - 1;
    if (!m_pending.isEmpty())
        keep = std::min(keep, qsizetype(m_pending.front() - m_base) - kLineContext - 1);
    if (keep < kTrimAt)
        return;
    m_buffer.remove(0, keep);
    m_base += keep;
    m_from -= keep;
}

bool searchDocument(const QString &path, const QString &needle, TextSearchOptions options,
                    const DisplayLine &displayLine, QList<TextHit> &hits, const std::atomic<bool> *cancel)
{
    Collector collector(displayLine, hits);
    return searchDocument(path, needle, options, collector, cancel);
}

bool searchDocument(const QString &path, const QString &needle, TextSearchOptions options, TextHitSink &sink,
                    const std::atomic<bool> *cancel)
{
    // Only a regular file is opened: a FIFO or a device would block or never end.
    const QString host = hostPath(path);
    if (!QFileInfo(host).isFile())
        return false;
    QFile file(host);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.peek(8);
    qsizetype skip = 0;
    const Kind kind = kindOf(head, skip);
    // A document that fits is searched on its bytes where the needle allows; one that is no UTF-8
    // goes on as Windows-1252 from what was read.
    bool notUtf8 = false;
    if (kind != Kind::Rtf && !needle.isEmpty() && !needle.contains(u'\r') && !needle.contains(u'\n')) {
        bytesearch::HeldDocument held(file, skip);
        bytesearch::Outcome outcome =
            bytesearch::search(held, readingOf(kind), needle, options, sink, cancel);
        if (outcome == bytesearch::Outcome::NotUtf8) {
            notUtf8 = true;
            outcome = bytesearch::search(held, bytesearch::Reading::Cp1252, needle, options, sink, cancel);
        }
        if (outcome == bytesearch::Outcome::Done)
            return true;
    }
    TextScanner scanner(needle, options, sink, cancel);
    bool invalid = false;
    if (!notUtf8) {
        if (!readAs(file, kind, skip, scanner, invalid, cancel))
            return false;
        if (!invalid)
            return true;
        scanner.restart();
    }
    return readAs(file, Kind::Cp1252, skip, scanner, invalid, cancel);
}

bool HitLineReader::read(const QString &path, qint64 place, QString &line, qsizetype &column)
{
    if (path != m_path || !m_file.isOpen()) {
        close();
        m_file.setFileName(hostPath(path));
        if (!m_file.open(QIODevice::ReadOnly))
            return false;
        m_path = path;
        const Kind kind = kindOf(m_file.peek(8), m_skip);
        m_readable = kind != Kind::Rtf;
        m_reading = readingOf(kind);
    }
    if (!m_readable)
        return false;
    const bytesearch::Reading reading = bytesearch::readingOfPlace(place, m_reading);
    const qint64 offset = bytesearch::offsetOfPlace(place);
    const int unit = bytesearch::unitBytes(reading);
    if (offset < m_skip || (offset - m_skip) % unit != 0)
        return false;
    // What the search looked at around the hit: a short line is whole in here.
    const qint64 at = (offset - m_skip) / unit;
    const qint64 first = std::max<qint64>(0, at - kLineContext);
    const qint64 end = std::min<qint64>((m_file.size() - m_skip) / unit, at + 2 * kLineContext);
    if (at >= end || !m_file.seek(m_skip + first * unit))
        return false;
    const qint64 size = (end - first) * unit;
    const QByteArray bytes = m_file.read(size);
    if (bytes.size() != size)
        return false;
    return bytesearch::lineAround(reading, bytes.constData(), qsizetype(end - first), qsizetype(at - first),
                                  line, column);
}

void HitLineReader::close()
{
    m_file.close();
    m_path.clear();
}

QString documentText(const QByteArray &bytes)
{
    qsizetype skip = 0;
    const Kind kind = kindOf(bytes.left(8), skip);
    QString text;
    if (kind == Kind::Rtf) {
        text = RtfText::toText(bytes);
    } else {
        QStringDecoder decoder = decoderAfterMark(kind);
        text = decoder.decode(QByteArrayView(bytes).sliced(skip));
        if (kind == Kind::Utf8 && decoder.hasError())
            text = decodeCp1252(bytes);
    }
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace core
