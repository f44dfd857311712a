#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <optional>
#include <type_traits>

// The bytes of a word base: one record per line (or between commas), each a theme
// without spaces, one space, and a word of the capitals А..Я without Ё.

enum class Encoding { Windows1251, Utf8 };

struct WordRecord {
    QString theme; // without the separating space
    QString word;
    friend bool operator==(const WordRecord &, const WordRecord &) = default;
};

enum class RecordProblem { EmptyRecord, NoSpace, EmptyTheme, BadTheme, EmptyWord, BadWord, TooLong };

QString describe(RecordProblem problem);

// Splits bytes into records at LF, CR LF, a lone CR or a comma. Takes chunks of any
// size and keeps at most one unfinished record, capped at MaxRecordBytes, so a
// huge line costs no memory.
class RecordSplitter
{
public:
    static constexpr qsizetype MaxRecordBytes = 512;

    struct Raw {
        QByteArrayView bytes;
        qint64 line;
        bool tooLong;
        qint64 offset; // of the record's first byte, counted from startOffset
    };

    // startOffset: where in the file the first byte fed stands.
    explicit RecordSplitter(qint64 startOffset = 0)
        : m_offset(startOffset)
        , m_recordStart(startOffset)
    {
    }

    // sink(const Raw &) is called for every finished record; a sink that returns a
    // bool stops the chunk at false (feed it no more after that).
    template <typename Sink>
    void feed(QByteArrayView chunk, Sink &&sink);
    template <typename Sink>
    void finish(Sink &&sink);

private:
    void keep(const char *from, const char *to);

    template <typename Sink>
    static bool deliver(Sink &sink, const Raw &raw)
    {
        if constexpr (std::is_same_v<std::invoke_result_t<Sink &, const Raw &>, bool>) {
            return sink(raw);
        } else {
            sink(raw);
            return true;
        }
    }

    static constexpr std::array<bool, 256> RecordEnds = [] {
        std::array<bool, 256> ends{};
        ends['\n'] = ends['\r'] = ends[','] = true;
        return ends;
    }();

    qint64 m_offset;      // of the next byte to be fed
    qint64 m_recordStart; // of the record being read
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

struct RecordCheck {
    std::optional<RecordProblem> problem;
    qsizetype space = -1; // position of the separating space when the record is good
};
RecordCheck checkRecord(const RecordSplitter::Raw &raw, Encoding encoding);
WordRecord decodeRecord(QByteArrayView bytes, qsizetype space, Encoding encoding);
QString decodeText(QByteArrayView bytes, Encoding encoding);

template <typename Sink>
void RecordSplitter::feed(QByteArrayView chunk, Sink &&sink)
{
    const char *const begin = chunk.data();
    const char *p = begin;
    const char *const end = p + chunk.size();
    const qint64 base = m_offset;
    m_offset += chunk.size();
    if (m_afterCr && p < end) {
        m_afterCr = false;
        if (*p == '\n')
            m_recordStart = base + (++p - begin);
    }
    while (p < end) {
        const char *stop = p;
        while (stop < end && !RecordEnds[uchar(*stop)])
            ++stop;
        if (stop == end) {
            keep(p, end);
            return;
        }
        bool goOn = true;
        if (m_partial.isEmpty() && !m_partialTooLong) {
            goOn = deliver(sink, Raw{QByteArrayView(p, stop - p), m_line, stop - p > MaxRecordBytes, m_recordStart});
        } else {
            keep(p, stop);
            goOn = deliver(sink, Raw{QByteArrayView(m_partial), m_line, m_partialTooLong, m_recordStart});
            m_partial.clear();
            m_partialTooLong = false;
        }
        if (!goOn)
            return;
        p = stop + 1;
        m_recordStart = base + (p - begin);
        if (*stop == ',') {
            m_lineStart = false;
            continue;
        }
        ++m_line;
        m_lineStart = true;
        if (*stop == '\r') {
            if (p == end)
                m_afterCr = true;
            else if (*p == '\n')
                m_recordStart = base + (++p - begin);
        }
    }
}

template <typename Sink>
void RecordSplitter::finish(Sink &&sink)
{
    if (!m_lineStart || !m_partial.isEmpty() || m_partialTooLong)
        sink(Raw{QByteArrayView(m_partial), m_line, m_partialTooLong, m_recordStart});
    m_partial.clear();
    m_partialTooLong = false;
    m_lineStart = true;
}
