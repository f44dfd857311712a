#include "wordbaseformat.h"

#include "windows1251.h"

#include <cstring>

namespace {

constexpr char Space = ' ';

// Windows-1251: А..Я are 0xC0..0xDF; 0x98 is the one unassigned byte; 0xA0 is a
// no-break space, which would show a theme as two words.
bool isCapital1251(uchar b) { return b >= 0xC0 && b <= 0xDF; }
constexpr std::array<bool, 256> ThemeBytes1251 = [] {
    std::array<bool, 256> ok{};
    for (int b = 0x21; b < 0x100; ++b)
        ok[b] = b != 0x7F && b != 0x98 && b != 0xA0;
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

bool themeIsClean(QByteArrayView theme, Encoding encoding)
{
    const auto *p = reinterpret_cast<const uchar *>(theme.data());
    const auto *end = p + theme.size();
    if (encoding == Encoding::Windows1251)
        return std::all_of(p, end, [](uchar b) { return ThemeBytes1251[b]; });
    while (p < end) {
        char32_t cp;
        const qsizetype len = utf8Sequence(p, end, &cp);
        if (len == 0 || isControl(cp) || QChar::isSpace(cp)) // no-break, line separator, ...
            return false;
        p += len;
    }
    return true;
}

bool wordIsCapitals(QByteArrayView word, Encoding encoding)
{
    const auto *p = reinterpret_cast<const uchar *>(word.data());
    const auto *end = p + word.size();
    if (encoding == Encoding::Windows1251)
        return std::all_of(p, end, isCapital1251);
    // А..Я are U+0410..U+042F: D0 90..D0 AF.
    if (word.size() % 2 != 0)
        return false;
    for (; p < end; p += 2) {
        if (p[0] != 0xD0 || p[1] < 0x90 || p[1] > 0xAF)
            return false;
    }
    return true;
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
    case RecordProblem::EmptyTheme: return QStringLiteral("нет темы перед пробелом");
    case RecordProblem::BadTheme: return QStringLiteral("в теме недопустимые символы");
    case RecordProblem::EmptyWord: return QStringLiteral("нет слова после пробела");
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

RecordCheck checkRecord(const RecordSplitter::Raw &raw, Encoding encoding)
{
    if (raw.tooLong)
        return {RecordProblem::TooLong};
    const QByteArrayView bytes = raw.bytes;
    if (bytes.isEmpty())
        return {RecordProblem::EmptyRecord};
    const auto *found = static_cast<const char *>(std::memchr(bytes.data(), Space, bytes.size()));
    if (!found)
        return {RecordProblem::NoSpace};
    const qsizetype space = found - bytes.data();
    if (space == 0)
        return {RecordProblem::EmptyTheme};
    if (!themeIsClean(bytes.first(space), encoding))
        return {RecordProblem::BadTheme};
    const QByteArrayView word = bytes.sliced(space + 1);
    if (word.isEmpty())
        return {RecordProblem::EmptyWord};
    if (!wordIsCapitals(word, encoding))
        return {RecordProblem::BadWord};
    return {std::nullopt, space};
}

QString decodeText(QByteArrayView bytes, Encoding encoding)
{
    return encoding == Encoding::Utf8 ? QString::fromUtf8(bytes) : decode1251(bytes);
}

WordRecord decodeRecord(QByteArrayView bytes, qsizetype space, Encoding encoding)
{
    return {decodeText(bytes.first(space), encoding), decodeText(bytes.sliced(space + 1), encoding)};
}
