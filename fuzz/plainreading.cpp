#include "plainreading.h"

#include <QStringDecoder>

namespace {

const QByteArray Bom("\xEF\xBB\xBF");

// Decodes bytes that must be valid in the encoding; nullopt when they are not.
// Opening a converter costs more than a short decode, so one of each stays open.
class StrictDecoder
{
public:
    std::optional<QString> operator()(QByteArrayView bytes, Encoding encoding)
    {
        QStringDecoder &decoder = encoding == Encoding::Utf8 ? m_utf8 : m_cp1251;
        decoder.resetState(); // errors add up otherwise
        QString text = decoder.decode(bytes);
        if (decoder.hasError())
            return std::nullopt;
        return text;
    }

private:
    // Keep a leading U+FEFF: inside a record it is a character like any other.
    static constexpr auto Flags = QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;
    QStringDecoder m_utf8{QStringDecoder::Utf8, Flags};
    QStringDecoder m_cp1251{"windows-1251", Flags};
};

bool hasCyrillic(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x400 && c.unicode() <= 0x4FF; });
}

// Whether some continuation bytes turn tail into one whole UTF-8 character. The
// candidates cover the narrow second-byte ranges after E0, ED, F0 and F4.
bool completesToOneCharacter(QByteArrayView tail, StrictDecoder &strictDecode)
{
    static constexpr char Candidates[] = {'\x80', '\x8F', '\x90', '\x9F', '\xA0', '\xBF'};
    for (qsizetype missing = 1; missing + tail.size() <= 4; ++missing) {
        qsizetype combinations = 1;
        for (qsizetype i = 0; i < missing; ++i)
            combinations *= std::size(Candidates);
        for (qsizetype n = 0; n < combinations; ++n) {
            QByteArray whole = tail.toByteArray();
            for (qsizetype i = 0, rest = n; i < missing; ++i, rest /= std::size(Candidates))
                whole += Candidates[rest % std::size(Candidates)];
            const std::optional<QString> text = strictDecode(whole, Encoding::Utf8);
            if (text && QStringView(*text).toUcs4().size() == 1)
                return true;
        }
    }
    return false;
}

bool themeCharacterAllowed(QChar c)
{
    return c.category() != QChar::Other_Control && !c.isSpace() && c != QChar(0xFEFF);
}

bool isWordLetter(QChar c)
{
    return c.unicode() >= 0x410 && c.unicode() <= 0x42F; // А..Я; Ё lies outside
}

QByteArrayView withoutSpacesAtStart(QByteArrayView bytes)
{
    while (bytes.startsWith(' '))
        bytes = bytes.sliced(1);
    return bytes;
}

QByteArrayView withoutSpacesAtEnd(QByteArrayView bytes)
{
    while (bytes.endsWith(' '))
        bytes.chop(1);
    return bytes;
}

std::optional<RecordProblem> judge(QByteArrayView field, Encoding encoding, StrictDecoder &strictDecode,
                                   WordRecord *record)
{
    if (field.size() > RecordSplitter::MaxRecordBytes)
        return RecordProblem::TooLong;
    if (field.isEmpty())
        return RecordProblem::EmptyRecord;
    const qsizetype space = field.indexOf(' ');
    if (space < 0)
        return RecordProblem::NoSpace;
    if (space == 0)
        return withoutSpacesAtStart(field).contains(' ') ? RecordProblem::LeadingSpace : RecordProblem::EmptyTheme;
    const std::optional<QString> theme = strictDecode(field.first(space), encoding);
    if (!theme || !std::all_of(theme->begin(), theme->end(), themeCharacterAllowed))
        return RecordProblem::BadTheme;
    const QByteArrayView afterSpace = field.sliced(space + 1);
    if (withoutSpacesAtStart(afterSpace).isEmpty())
        return RecordProblem::EmptyWord;
    if (afterSpace.startsWith(' '))
        return RecordProblem::ExtraSpace;
    const QByteArrayView wordBytes = withoutSpacesAtEnd(afterSpace);
    const std::optional<QString> word = strictDecode(wordBytes, encoding);
    if (!word || !std::all_of(word->begin(), word->end(), isWordLetter))
        return RecordProblem::BadWord;
    if (wordBytes.size() != afterSpace.size())
        return RecordProblem::TrailingSpace;
    *record = {*theme, *word};
    return std::nullopt;
}

} // namespace

Encoding plainEncoding(QByteArrayView bytes)
{
    static StrictDecoder strictDecode;
    if (bytes.startsWith(Bom))
        return Encoding::Utf8;
    const QByteArrayView window = bytes.first(std::min(bytes.size(), EncodingSniffBytes));
    // Only a window that stops short of the file may end inside a character.
    const qsizetype mayCut = bytes.size() > window.size() ? std::min<qsizetype>(3, window.size()) : 0;
    for (qsizetype cut = 0; cut <= mayCut; ++cut) {
        const std::optional<QString> text = strictDecode(window.chopped(cut), Encoding::Utf8);
        if (text && (cut == 0 || completesToOneCharacter(window.last(cut), strictDecode)))
            return hasCyrillic(*text) ? Encoding::Utf8 : Encoding::Windows1251;
    }
    return Encoding::Windows1251;
}

ParsedBase readPlainly(QByteArrayView bytes)
{
    ParsedBase parsed;
    parsed.encoding = plainEncoding(bytes);
    static StrictDecoder strictDecode;
    QByteArray text = bytes.toByteArray();
    if (parsed.encoding == Encoding::Utf8 && text.startsWith(Bom))
        text.remove(0, Bom.size());
    // CR LF first, so that what is left of CR are lone ones.
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    QList<QByteArray> lines = text.split('\n');
    if (lines.constLast().isEmpty()) // nothing after the last break, or no text at all
        lines.removeLast();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        for (const QByteArray &field : lines.at(i).split(',')) {
            WordRecord record;
            if (const auto problem = judge(field, parsed.encoding, strictDecode, &record))
                parsed.problems.append({i + 1, *problem});
            else
                parsed.records.append(record);
        }
    }
    return parsed;
}
