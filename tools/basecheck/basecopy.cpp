#include "basecopy.h"

#include "windows1251.h"

#include <QStringDecoder>

namespace {

const QByteArray Utf8Bom("\xEF\xBB\xBF");

// «Ñ» (U+00D1); a character with no picture of its own by its code alone.
QString shownCharacter(char32_t c)
{
    const QString code = QStringLiteral("U+%1").arg(QString::number(quint32(c), 16).toUpper(), 4, QChar(u'0'));
    return QChar::isPrint(c) && !QChar::isSpace(c) ? QStringLiteral("«%1» (%2)").arg(QString::fromUcs4(&c, 1), code)
                                                   : code;
}

std::optional<QString> decodeLine(QByteArrayView text, Encoding from, QString *why)
{
    if (from == Encoding::Utf8) {
        // Stateless: each line alone; a U+FEFF inside the text is text.
        QStringDecoder decoder(QStringDecoder::Utf8,
                               QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        QString line = decoder.decode(text);
        if (decoder.hasError()) {
            *why = QStringLiteral("байты не в кодировке UTF-8");
            return std::nullopt;
        }
        return line;
    }
    // Every byte stands for a character, the unassigned 0x98 for U+0098.
    return decodeText(text, Encoding::Windows1251);
}

std::optional<QByteArray> encodeLine(const QString &line, Encoding to, QString *why)
{
    if (to == Encoding::Utf8)
        return line.toUtf8();
    QByteArray bytes;
    bytes.reserve(line.size());
    for (const char32_t c : line.toUcs4()) {
        const std::optional<char> byte = c > 0xFFFF ? std::nullopt : Windows1251::fromUnicode(QChar(c));
        if (!byte) {
            *why = QStringLiteral("символа %1 нет в Windows-1251").arg(shownCharacter(c));
            return std::nullopt;
        }
        bytes += *byte;
    }
    return bytes;
}

} // namespace

BaseCopy copyBase(QByteArrayView bytes, Encoding from, Encoding to)
{
    BaseCopy copy;
    if (from == Encoding::Utf8)
        bytes = bytes.sliced(byteOrderMarkLength(bytes));
    if (to == Encoding::Utf8)
        copy.bytes = Utf8Bom;
    // CR LF, a lone CR and LF each end a line, as they do for the game's reader; the
    // bytes of a break are the same in both encodings.
    qsizetype start = 0;
    for (qint64 lineNumber = 1;; ++lineNumber) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        qsizetype next = end;
        if (next < bytes.size())
            next += bytes.sliced(end).startsWith("\r\n") ? 2 : 1;
        QString why;
        std::optional<QByteArray> line;
        if (const std::optional<QString> text = decodeLine(bytes.sliced(start, end - start), from, &why))
            line = encodeLine(*text, to, &why);
        if (line) {
            copy.bytes += *line;
            copy.bytes += bytes.sliced(end, next - end);
        } else {
            copy.refusals.append({lineNumber, why});
        }
        if (next == bytes.size())
            return copy;
        start = next;
    }
}
