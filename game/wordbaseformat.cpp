#include "wordbaseformat.h"

#include "windows1251.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr char Space = ' ';

constexpr std::array<bool, 256> RecordEnds = [] {
    std::array<bool, 256> ends{};
    ends['\n'] = ends['\r'] = ends[','] = true;
    return ends;
}();

// Bytes a theme may hold: in Windows-1251 all but the blanks, DEL, 0x98 (the one
// unassigned byte) and 0xA0 (a no-break space, which would show a theme as two
// words); below 0x80 the same in UTF-8. A record never holds its ends, the comma
// among them.
constexpr std::array<bool, 256> ThemeBytes1251 = [] {
    std::array<bool, 256> ok{};
    for (int b = 0x21; b < 0x100; ++b)
        ok[b] = b != 0x7F && b != 0x98 && b != 0xA0 && !RecordEnds[b];
    return ok;
}();

// Length of the UTF-8 sequence at p that encodes one code point, or 0 when the bytes
// there are not valid UTF-8. The code point goes to *cp.
qsizetype utf8Sequence(const uchar *p, const uchar *end, char32_t *cp)
{
    const uchar b = *p;
    qsizetype len;
    char32_t min;
    if (b < 0x80) {
        *cp = b;
        return 1;
    } else if ((b & 0xE0) == 0xC0) {
        len = 2, min = 0x80, *cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        len = 3, min = 0x800, *cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        len = 4, min = 0x10000, *cp = b & 0x07;
    } else {
        return 0;
    }
    if (end - p < len)
        return 0;
    for (qsizetype i = 1; i < len; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        *cp = (*cp << 6) | (p[i] & 0x3F);
    }
    if (*cp < min || *cp > 0x10FFFF || (*cp >= 0xD800 && *cp <= 0xDFFF))
        return 0;
    return len;
}

// Whether the bytes from p to end, fewer than a whole character, can go on into a valid
// one. The second byte is the only one with a narrower range (after E0, ED, F0, F4);
// 80, 90 or A0 fits each of them.
bool startsUtf8Sequence(const uchar *p, const uchar *end)
{
    static constexpr uchar Seconds[] = {0x80, 0x90, 0xA0};
    for (uchar second : Seconds) {
        uchar whole[4] = {0, second, 0x80, 0x80};
        std::copy(p, end, whole);
        char32_t cp;
        if (utf8Sequence(whole, whole + 4, &cp) > end - p)
            return true;
    }
    return false;
}

bool isControl(char32_t cp) { return cp <= 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0xFEFF; }

// The rules for one character: its length in bytes when a theme (or a word) may hold
// it at p, else 0. The walk that finds a record's end and checkRecord both go by them.
template <Encoding E>
struct ThemeCharacter {
    qsizetype operator()(const uchar *p, const uchar *end) const
    {
        if (E == Encoding::Windows1251 || *p < 0x80)
            return ThemeBytes1251[*p];
        // Cyrillic, U+0400..U+04FF, is neither a space nor a control; the check
        // below costs a call into Qt per character.
        if (*p >= 0xD0 && *p <= 0xD3 && end - p >= 2 && (p[1] & 0xC0) == 0x80)
            return 2;
        char32_t cp;
        const qsizetype len = utf8Sequence(p, end, &cp);
        return len == 0 || isControl(cp) || QChar::isSpace(cp) ? 0 : len; // no-break, line separator, ...
    }
};

// А..Я: 0xC0..0xDF in Windows-1251, U+0410..U+042F (D0 90..D0 AF) in UTF-8.
template <Encoding E>
struct Capital {
    qsizetype operator()(const uchar *p, const uchar *end) const
    {
        if (E == Encoding::Windows1251)
            return *p >= 0xC0 && *p <= 0xDF;
        return end - p >= 2 && p[0] == 0xD0 && p[1] >= 0x90 && p[1] <= 0xAF ? 2 : 0;
    }
};

// Where the characters that `step` takes end, from p on.
template <typename Step>
const uchar *walk(const uchar *p, const uchar *end, Step step)
{
    while (p < end) {
        const qsizetype len = step(p, end);
        if (len == 0)
            break;
        p += len;
    }
    return p;
}

template <template <Encoding> typename Rule>
bool allOf(QByteArrayView bytes, Encoding encoding)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.data());
    const auto *end = p + bytes.size();
    return (encoding == Encoding::Utf8 ? walk(p, end, Rule<Encoding::Utf8>{})
                                       : walk(p, end, Rule<Encoding::Windows1251>{})) == end;
}

qsizetype leadingSpaces(QByteArrayView bytes)
{
    qsizetype n = 0;
    while (n < bytes.size() && bytes[n] == Space)
        ++n;
    return n;
}

qsizetype trailingSpaces(QByteArrayView bytes)
{
    qsizetype n = 0;
    while (n < bytes.size() && bytes[bytes.size() - 1 - n] == Space)
        ++n;
    return n;
}

// Where the characters that `step` takes end, from p on, when a record end lies
// ahead: no rule takes one, so it stops the walk and the bytes need no bound check.
template <typename Step>
const uchar *walkToEnd(const uchar *p, const uchar *end, Step step)
{
    while (const qsizetype len = step(p, end))
        p += len;
    return p;
}

// A usable record in one walk: theme characters, a space, capitals, then a record
// end. Anything else, and the rest of the record is only searched for its end.
template <Encoding E>
RecordScan scan(const char *from, const char *recordEnd)
{
    const auto *begin = reinterpret_cast<const uchar *>(from);
    const auto *bound = reinterpret_cast<const uchar *>(recordEnd);
    const uchar *p = walkToEnd(begin, bound, ThemeCharacter<E>{});
    if (p > begin && *p == Space) {
        const uchar *word = p + 1;
        p = walkToEnd(word, bound, Capital<E>{});
        if (p > word && RecordEnds[*p])
            return {reinterpret_cast<const char *>(p), {std::nullopt, word - 1 - begin}};
    }
    while (!RecordEnds[*p])
        ++p;
    const auto *stop = reinterpret_cast<const char *>(p);
    return {stop, checkRecord(QByteArrayView(from, stop), E)};
}

// Qt's own converter goes through ICU for Windows-1251, whose code and tables would
// cost the game some 3 MiB of memory for one record per tour.
QString decode1251(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (char b : bytes)
        *out++ = Windows1251::toUnicode(uchar(b));
    return text;
}

} // namespace

QString describe(RecordProblem problem)
{
    switch (problem) {
    case RecordProblem::EmptyRecord: return QStringLiteral("пустая запись");
    case RecordProblem::NoSpace: return QStringLiteral("нет пробела между темой и словом");
    case RecordProblem::LeadingSpace: return QStringLiteral("пробел в начале записи");
    case RecordProblem::EmptyTheme: return QStringLiteral("нет темы перед пробелом");
    case RecordProblem::BadTheme: return QStringLiteral("в теме недопустимые символы");
    case RecordProblem::EmptyWord: return QStringLiteral("нет слова после пробела");
    case RecordProblem::ExtraSpace: return QStringLiteral("больше одного пробела между темой и словом");
    case RecordProblem::TrailingSpace: return QStringLiteral("пробел в конце записи");
    case RecordProblem::BadWord:
        return QStringLiteral("слово должно состоять только из заглавных русских букв без Ё");
    case RecordProblem::TooLong: return QStringLiteral("слишком длинная запись");
    }
    Q_UNREACHABLE();
}

void RecordSplitter::keep(const char *from, const char *to)
{
    if (from == to)
        return;
    m_lineStart = false;
    const qsizetype room = MaxRecordBytes - m_partial.size();
    if (to - from > room) {
        m_partialTooLong = true;
        to = from + std::max<qsizetype>(room, 0);
    }
    m_partial.append(from, to - from);
}

qsizetype byteOrderMarkLength(QByteArrayView head)
{
    return head.startsWith("\xEF\xBB\xBF") ? 3 : 0;
}

Encoding detectEncoding(QByteArrayView head, bool wholeFile)
{
    if (byteOrderMarkLength(head))
        return Encoding::Utf8;
    const auto *p = reinterpret_cast<const uchar *>(head.data());
    const auto *end = p + head.size();
    bool cyrillic = false;
    while (p < end) {
        char32_t cp;
        const qsizetype len = utf8Sequence(p, end, &cp);
        if (len == 0) {
            // A sequence cut by the end of the sniffed window says nothing.
            const bool cut = !wholeFile && end - p < 4 && startsUtf8Sequence(p, end);
            if (!cut)
                return Encoding::Windows1251;
            break;
        }
        cyrillic = cyrillic || (cp >= 0x0400 && cp <= 0x04FF);
        p += len;
    }
    return cyrillic ? Encoding::Utf8 : Encoding::Windows1251;
}

RecordCheck checkRecord(QByteArrayView bytes, Encoding encoding)
{
    if (bytes.isEmpty())
        return {RecordProblem::EmptyRecord};
    const auto *found = static_cast<const char *>(std::memchr(bytes.data(), Space, bytes.size()));
    if (!found)
        return {RecordProblem::NoSpace};
    const qsizetype space = found - bytes.data();
    if (space == 0) {
        // " ЖИВОТНОЕ КОШКА" has its theme, after a space; " КОШКА" has none.
        const bool themeFollows = bytes.sliced(leadingSpaces(bytes)).contains(Space);
        return {themeFollows ? RecordProblem::LeadingSpace : RecordProblem::EmptyTheme};
    }
    if (!allOf<ThemeCharacter>(bytes.first(space), encoding))
        return {RecordProblem::BadTheme};
    const QByteArrayView word = bytes.sliced(space + 1);
    const qsizetype extra = leadingSpaces(word);
    if (extra == word.size())
        return {RecordProblem::EmptyWord};
    if (extra > 0)
        return {RecordProblem::ExtraSpace};
    const qsizetype trailing = trailingSpaces(word);
    if (!allOf<Capital>(word.chopped(trailing), encoding))
        return {RecordProblem::BadWord};
    if (trailing > 0)
        return {RecordProblem::TrailingSpace};
    return {std::nullopt, space};
}

RecordScan scanRecord(const char *from, const char *recordEnd, Encoding encoding)
{
    return encoding == Encoding::Utf8 ? scan<Encoding::Utf8>(from, recordEnd)
                                      : scan<Encoding::Windows1251>(from, recordEnd);
}

const char *lastRecordEnd(const char *from, const char *end)
{
    while (end > from) {
        if (RecordEnds[uchar(*--end)])
            return end;
    }
    return nullptr;
}

QString decodeText(QByteArrayView bytes, Encoding encoding)
{
    return encoding == Encoding::Utf8 ? QString::fromUtf8(bytes) : decode1251(bytes);
}

WordRecord decodeRecord(QByteArrayView bytes, qsizetype space, Encoding encoding)
{
    return {decodeText(bytes.first(space), encoding), decodeText(bytes.sliced(space + 1), encoding)};
}
