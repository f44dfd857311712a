#include "wordbaseproperties.h"

#include "parsedbase.h"
#include "plainreading.h"
#include "random.h"
#include "wordbase.h"
#include "wordbaseformat.h"


namespace {

const QByteArray Bom("\xEF\xBB\xBF");
constexpr qsizetype StraddleInputLimit = 16 * 1024;

QString shorten(const QString &text)
{
    return text.size() <= 40 ? text : text.first(40) + QChar(0x2026);
}

QString show(const WordRecord &record)
{
    return QStringLiteral("«%1 %2»").arg(shorten(record.theme), shorten(record.word));
}

QString show(const ParsedBase::Problem &problem)
{
    return QStringLiteral("%1: %2").arg(problem.line).arg(describe(problem.problem));
}

QString show(Encoding encoding)
{
    return encoding == Encoding::Utf8 ? QStringLiteral("UTF-8") : QStringLiteral("Windows-1251");
}

bool operator==(const ParsedBase::Problem &a, const ParsedBase::Problem &b)
{
    return a.line == b.line && a.problem == b.problem;
}

template <typename T>
QString listDifference(const QString &what, const QList<T> &a, const QList<T> &b)
{
    const QString none = QStringLiteral("nothing");
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (i < a.size() && i < b.size() && a.at(i) == b.at(i))
            continue;
        return QStringLiteral("%1 #%2 (of %3 / %4): %5 / %6")
            .arg(what).arg(i + 1).arg(a.size()).arg(b.size())
            .arg(i < a.size() ? show(a.at(i)) : none, i < b.size() ? show(b.at(i)) : none);
    }
    return {};
}

// Where two readings part, in words; empty when they agree.
QString difference(const ParsedBase &a, const ParsedBase &b)
{
    if (a.encoding != b.encoding)
        return QStringLiteral("encoding %1 / %2").arg(show(a.encoding), show(b.encoding));
    const QString records = listDifference(QStringLiteral("record"), a.records, b.records);
    return records.isEmpty() ? listDifference(QStringLiteral("skipped record"), a.problems, b.problems) : records;
}

// A stable hash: the schedules it picks must replay the same in any process.
quint32 fnv1a(QByteArrayView bytes)
{
    quint32 hash = 2166136261u;
    for (char b : bytes)
        hash = (hash ^ uchar(b)) * 16777619u;
    return hash;
}

// The bytes with every line break (CR LF, lone CR, LF) written as lineBreak.
QByteArray withBreaks(QByteArrayView bytes, QByteArrayView lineBreak)
{
    QByteArray text = bytes.toByteArray();
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    return text.replace("\n", lineBreak);
}

qint64 lineBreaks(QByteArrayView bytes)
{
    return bytes.count('\n') + bytes.count('\r') - bytes.count("\r\n");
}

// The splitter fed chunk by chunk, sizes from nextSize(), as the game's reader feeds it.
template <typename NextSize>
ParsedBase readInChunks(QByteArrayView bytes, Encoding encoding, NextSize &&nextSize)
{
    ParsedBase parsed;
    parsed.encoding = encoding;
    if (encoding == Encoding::Utf8)
        bytes = bytes.sliced(byteOrderMarkLength(bytes));
    RecordSplitter splitter(encoding);
    auto take = [&](const RecordSplitter::Raw &raw) {
        if (raw.check.problem)
            parsed.problems.append({raw.line, *raw.check.problem});
        else
            parsed.records.append(decodeRecord(raw.bytes, raw.check.space, encoding));
    };
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype size = std::min(nextSize(), bytes.size() - at);
        splitter.feed(bytes.sliced(at, size), take);
        at += size;
    }
    splitter.finish(take);
    return parsed;
}

class Checker
{
public:
    explicit Checker(QStringList *violations) : m_violations(violations) {}

    // A full check adds the variants of the bytes and a second draw; a base of some
    // 64 KiB gets only the rest, or it would take all of the fuzzer's time.
    void checkReading(QByteArrayView bytes, const QString &context, bool full)
    {
        m_context = context;
        const ParsedBase parsed = parseWordBase(bytes);
        checkAcceptedRecords(parsed);
        expectSame(readPlainly(bytes), parsed, QStringLiteral("a plain reading of the format / the parser"));
        if (full) {
            checkChunks(bytes, parsed);
            checkLineBreaks(bytes, parsed);
            checkFinalBreak(bytes, parsed);
        }
        checkRealReader(bytes, parsed, full ? 2 : 1);
    }

private:
    void fail(const QString &what) { m_violations->append(m_context + what); }

    void expectSame(const ParsedBase &expected, const ParsedBase &got, const QString &what)
    {
        const QString difference = ::difference(expected, got);
        if (!difference.isEmpty())
            fail(what + QStringLiteral(": ") + difference);
    }

    void checkAcceptedRecords(const ParsedBase &parsed)
    {
        for (const WordRecord &record : parsed.records) {
            const auto badInTheme = [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; };
            const auto badInWord = [](QChar c) { return c.unicode() < 0x410 || c.unicode() > 0x42F; };
            if (record.theme.isEmpty() || std::any_of(record.theme.begin(), record.theme.end(), badInTheme))
                fail(QStringLiteral("accepted a theme that is empty or holds a space or a control character: ")
                     + show(record) + QStringLiteral(" (%1)").arg(codePoints(record.theme)));
            if (record.word.isEmpty() || std::any_of(record.word.begin(), record.word.end(), badInWord))
                fail(QStringLiteral("accepted a word not of the capitals А..Я: ") + show(record)
                     + QStringLiteral(" (%1)").arg(codePoints(record.word)));
        }
    }

    static QString codePoints(const QString &text)
    {
        QStringList out;
        for (char32_t c : QStringView(text).first(std::min<qsizetype>(text.size(), 20)).toUcs4())
            out.append(QStringLiteral("U+%1").arg(quint32(c), 4, 16, QChar(u'0')).toUpper());
        return out.join(u' ');
    }

    // Where the reader's chunks end must not matter: one byte at a time, and in sizes
    // (some empty, some past the record cap) taken from the input itself.
    void checkChunks(QByteArrayView bytes, const ParsedBase &parsed)
    {
        expectSame(parsed, readInChunks(bytes, parsed.encoding, [] { return qsizetype(1); }),
                   QStringLiteral("whole / one byte at a time"));
        qsizetype next = 0;
        bool justEmpty = false;
        auto fromInput = [&]() -> qsizetype {
            const uchar b = uchar(bytes[next++ % bytes.size()]);
            if (b >= 0xF0)
                return (b - 0xEF) * 100;
            justEmpty = b % 9 == 0 && !justEmpty;
            return justEmpty ? 0 : std::max(b % 9, 1);
        };
        expectSame(parsed, readInChunks(bytes, parsed.encoding, fromInput),
                   QStringLiteral("whole / in chunks of sizes from the input"));
    }

    // LF, CR LF and a lone CR are one and the same line break.
    void checkLineBreaks(QByteArrayView bytes, const ParsedBase &parsed)
    {
        for (QByteArrayView lineBreak : {QByteArrayView("\n"), QByteArrayView("\r\n"), QByteArrayView("\r")}) {
            const QByteArray variant = withBreaks(bytes, lineBreak);
            const ParsedBase other = parseWordBase(variant);
            if (!sameWindowFate(bytes, variant, parsed, other))
                continue;
            expectSame(parsed, other, QStringLiteral("as it is / every line break as %1")
                                          .arg(QString::fromLatin1(lineBreak.toByteArray().toPercentEncoding())));
        }
    }

    // A last line with or without its line break reads the same; a break after a
    // line break is one more, empty, line.
    void checkFinalBreak(QByteArrayView bytes, const ParsedBase &parsed)
    {
        if (bytes.isEmpty() || bytes == Bom)
            return;
        QList<QByteArrayView> breaks{"\n"};
        if (bytes.back() != '\r' && bytes.back() != '\n')
            breaks = {"\n", "\r\n", "\r"};
        ParsedBase expected = parsed;
        if (bytes.back() == '\n')
            expected.problems.append({lineBreaks(bytes) + 1, RecordProblem::EmptyRecord});
        for (QByteArrayView lineBreak : breaks) {
            const QByteArray variant = bytes.toByteArray() + lineBreak.toByteArray();
            const ParsedBase other = parseWordBase(variant);
            if (!sameWindowFate(bytes, variant, parsed, other))
                continue;
            expectSame(expected, other, QStringLiteral("as it is / with one more line break %1")
                                            .arg(QString::fromLatin1(lineBreak.toByteArray().toPercentEncoding())));
        }
    }

    // Bytes moved across the end of the sniffed window may fairly change the encoding;
    // within the window they must not.
    bool sameWindowFate(QByteArrayView a, QByteArrayView b, const ParsedBase &readA, const ParsedBase &readB)
    {
        const bool bothWhole = a.size() <= EncodingSniffBytes && b.size() <= EncodingSniffBytes;
        return bothWhole || readA.encoding == readB.encoding;
    }

    // The game's own reader, one pass over a QBuffer: it draws only usable records,
    // fails exactly when there are none, and reports each skipped record once.
    void checkRealReader(QByteArrayView bytes, const ParsedBase &parsed, int draws)
    {
        const QString name = QStringLiteral("base.dat");
        WordBase base = WordBase::fromBytes(bytes.toByteArray(), name);
        QStringList reported;
        base.setProblemReporter([&](const QString &line) { reported.append(line); });
        Random rng(1903);
        for (int round = 0; round < draws; ++round) {
            const WordBase::Draw draw = base.draw(rng);
            if (parsed.records.isEmpty()) {
                if (draw.record || draw.error.isEmpty())
                    fail(QStringLiteral("the game's reader gave no error for a base without a usable record"));
            } else if (!draw.record || !draw.error.isEmpty()) {
                fail(QStringLiteral("the game's reader found none of %1 usable records: %2")
                         .arg(parsed.records.size()).arg(draw.error));
            } else if (!parsed.records.contains(*draw.record)) {
                fail(QStringLiteral("the game's reader drew %1, not a usable record of the base").arg(show(*draw.record)));
            }
        }
        if (reported.size() != parsed.problems.size()) {
            fail(QStringLiteral("the game's reader reported %1 skipped records, the parser skips %2")
                     .arg(reported.size()).arg(parsed.problems.size()));
            return;
        }
        for (qsizetype i = 0; i < reported.size(); ++i) {
            const ParsedBase::Problem &problem = parsed.problems.at(i);
            if (!reported.at(i).startsWith(QStringLiteral("%1:%2:").arg(name).arg(problem.line))
                || !reported.at(i).endsWith(describe(problem.problem)))
                fail(QStringLiteral("the game's reader reported «%1» for %2").arg(reported.at(i), show(problem)));
        }
    }

    QStringList *m_violations;
    QString m_context;
};

} // namespace

QByteArray straddlingBase(QByteArrayView input)
{
    const quint32 hash = fnv1a(input);
    if (input.size() > StraddleInputLimit || hash % 16 != 0)
        return {};
    // Half of the time the window ends in the input's last few bytes, where it may cut
    // a character; the window holds all of the input when inWindow is its size.
    const qsizetype inWindow = (hash >> 4) & 1
        ? input.size() - std::min<qsizetype>(input.size(), (hash >> 5) % 4)
        : qsizetype((hash >> 5) % quint32(input.size() + 1));
    // An ASCII line too long to use: it leaves the sniffing to the input.
    QByteArray base(EncodingSniffBytes - inWindow - 1, 'x');
    base += '\n';
    base += input;
    return base;
}

QStringList wordBaseViolations(QByteArrayView input)
{
    QStringList violations;
    Checker checker(&violations);
    checker.checkReading(input, QString(), true);
    const QByteArray straddling = straddlingBase(input);
    if (!straddling.isEmpty()) {
        checker.checkReading(straddling, QStringLiteral("after %1 bytes of padding: ")
                                             .arg(straddling.size() - input.size()), false);
    }
    return violations;
}
