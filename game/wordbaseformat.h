#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// The bytes of a word base: one record per line (or between commas), each a theme
// without spaces, one space, and a word of the capitals А..Я without Ё.

enum class Encoding { Windows1251, Utf8 };

struct WordRecord {
    QString theme; // without the separating space
    QString word;
    friend bool operator==(const WordRecord &, const WordRecord &) = default;
};

enum class RecordProblem {
    EmptyRecord,
    NoSpace,
    LeadingSpace,
    EmptyTheme,
    BadTheme,
    EmptyWord,
    ExtraSpace, // more than one between the theme and the word
    TrailingSpace,
    BadWord,
    TooLong,
};

QString describe(RecordProblem problem);

struct RecordCheck {
    std::optional<RecordProblem> problem;
    qsizetype space = -1; // position of the separating space when the record is good
};

// Whether the game can use one whole record (its bytes without the end that follows).
RecordCheck checkRecord(QByteArrayView record, Encoding encoding);

// One walk over a record from `from`: where it ends (LF, CR or a comma) and its
// check. `recordEnd` points at a record end found beforehand (lastRecordEnd), which
// stops the walk at the latest, so no step is checked against a bound. A usable
// record is judged by the walk that finds its end; only a record it cannot take is
// looked at again, by checkRecord, to name what is wrong.
struct RecordScan {
    const char *stop;
    RecordCheck check;
};
RecordScan scanRecord(const char *from, const char *recordEnd, Encoding encoding);

// The last record end in [from, end), or nullptr.
const char *lastRecordEnd(const char *from, const char *end);

// Splits bytes into records at LF, CR LF, a lone CR or a comma, and checks each. Takes
// chunks of any size and keeps at most one unfinished record, capped at
// MaxRecordBytes, so a huge line costs no memory.
class RecordSplitter
{
public:
    static constexpr qsizetype MaxRecordBytes = 512;

    struct Raw {
        QByteArrayView bytes;
        qint64 line;
        RecordCheck check;
    };

    explicit RecordSplitter(Encoding encoding)
        : m_encoding(encoding)
    {
    }

    // sink(const Raw &) is called for every finished record.
    template <typename Sink>
    void feed(QByteArrayView chunk, Sink &&sink);
    template <typename Sink>
    void finish(Sink &&sink);

private:
    void keep(const char *from, const char *to);
    RecordCheck partialCheck() const
    {
        return m_partialTooLong ? RecordCheck{RecordProblem::TooLong} : checkRecord(m_partial, m_encoding);
    }

    Encoding m_encoding;
    QByteArray m_partial;
    bool m_partialTooLong = false;
    bool m_lineStart = true; // nothing of the current line seen yet
    bool m_afterCr = false;  // an LF right now belongs to the CR before it
    qint64 m_line = 1;
};

// Picks the encoding from the start of the base: a UTF-8 byte order mark, or valid
// UTF-8 holding Cyrillic text; anything else is Windows-1251.
constexpr qsizetype EncodingSniffBytes = 64 * 1024;
Encoding detectEncoding(QByteArrayView head, bool wholeFile);
qsizetype byteOrderMarkLength(QByteArrayView head);

WordRecord decodeRecord(QByteArrayView bytes, qsizetype space, Encoding encoding);
QString decodeText(QByteArrayView bytes, Encoding encoding);

template <typename Sink>
void RecordSplitter::feed(QByteArrayView chunk, Sink &&sink)
{
    const char *p = chunk.data();
    const char *const end = p + chunk.size();
    if (m_afterCr && p < end) {
        m_afterCr = false;
        if (*p == '\n')
            ++p;
    }
    // The chunk's last record end bounds every walk before it; what follows it is
    // kept for the next chunk.
    const char *const lastEnd = lastRecordEnd(p, end);
    while (p < end) {
        if (!lastEnd || p > lastEnd) {
            keep(p, end);
            return;
        }
        const RecordScan scan = scanRecord(p, lastEnd, m_encoding);
        if (m_partial.isEmpty() && !m_partialTooLong) {
            const QByteArrayView bytes(p, scan.stop - p);
            sink(Raw{bytes, m_line, bytes.size() > MaxRecordBytes ? RecordCheck{RecordProblem::TooLong} : scan.check});
        } else {
            keep(p, scan.stop);
            sink(Raw{QByteArrayView(m_partial), m_line, partialCheck()});
            m_partial.clear();
            m_partialTooLong = false;
        }
        p = scan.stop + 1;
        if (*scan.stop == ',') {
            m_lineStart = false;
            continue;
        }
        ++m_line;
        m_lineStart = true;
        if (*scan.stop == '\r') {
            if (p == end)
                m_afterCr = true;
            else if (*p == '\n')
                ++p;
        }
    }
}

template <typename Sink>
void RecordSplitter::finish(Sink &&sink)
{
    if (!m_lineStart || !m_partial.isEmpty() || m_partialTooLong)
        sink(Raw{QByteArrayView(m_partial), m_line, partialCheck()});
    m_partial.clear();
    m_partialTooLong = false;
    m_lineStart = true;
}
