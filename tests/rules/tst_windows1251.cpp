// The rules' own Windows-1251 table, character by character against Qt's converter
// and, where the system has one, iconv.
#include "windows1251.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

#ifdef VERTIGRAD_HAVE_ICONV
#include <iconv.h>
#endif

namespace {

#ifdef VERTIGRAD_HAVE_ICONV
// iconv's reading of one byte; nullopt where it has no character for it.
std::optional<char16_t> iconvDecode(uchar byte)
{
    const iconv_t converter = iconv_open("UTF-16LE", "CP1251");
    if (converter == iconv_t(-1))
        return std::nullopt;
    char in = char(byte);
    char16_t out = 0;
    char *from = &in;
    auto *to = reinterpret_cast<char *>(&out);
    size_t inLeft = 1;
    size_t outLeft = sizeof out;
    const bool done = iconv(converter, &from, &inLeft, &to, &outLeft) != size_t(-1) && outLeft == 0;
    iconv_close(converter);
    return done ? std::optional(out) : std::nullopt;
}
#endif

} // namespace

class TestWindows1251 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodesEveryByte_data();
    void decodesEveryByte();
    void encodesAsQtDoes_data();
    void encodesAsQtDoes();
};

void TestWindows1251::decodesEveryByte_data()
{
    QTest::addColumn<int>("byte");
    for (int b = 0; b < 256; ++b)
        QTest::addRow("0x%02X", b) << b;
}

void TestWindows1251::decodesEveryByte()
{
    QFETCH(int, byte);
    const QChar ours = Windows1251::toUnicode(uchar(byte));
    QStringDecoder qt("windows-1251");
    QCOMPARE(QString(ours), QString(qt.decode(QByteArray(1, char(byte)))));
    QCOMPARE(Windows1251::fromUnicode(ours), std::optional(char(byte)));
#ifdef VERTIGRAD_HAVE_ICONV
    // iconv leaves the unassigned 0x98 without a character; Qt passes it through.
    if (byte == 0x98)
        QCOMPARE(iconvDecode(uchar(byte)), std::nullopt);
    else
        QCOMPARE(iconvDecode(uchar(byte)), std::optional(ours.unicode()));
#endif
}

// Every character the code page holds, and its neighbours in Unicode that it does not.
void TestWindows1251::encodesAsQtDoes_data()
{
    QTest::addColumn<QChar>("character");
    QList<char16_t> chars;
    for (int b = 0; b < 256; ++b) {
        const char16_t u = Windows1251::toUnicode(uchar(b)).unicode();
        for (char16_t near = u - 1; near != char16_t(u + 2); ++near) {
            if (!chars.contains(near))
                chars.append(near);
        }
    }
    for (char16_t extra : {u'\u0100', u'\u00FF', u'\u00C0', u'\u0460', u'\u20AB', u'\uFFFD'})
        chars.append(extra);
    for (char16_t u : chars)
        QTest::addRow("U+%04X", unsigned(u)) << QChar(u);
}

void TestWindows1251::encodesAsQtDoes()
{
    QFETCH(QChar, character);
    QStringEncoder qt("windows-1251");
    const QByteArray encoded = qt.encode(QString(character));
    const std::optional<char> expected = qt.hasError() || encoded.size() != 1 ? std::nullopt
                                                                                : std::optional(encoded.front());
    QCOMPARE(Windows1251::fromUnicode(character), expected);
}

QTEST_GUILESS_MAIN(TestWindows1251)
#include "tst_windows1251.moc"
