// Every text the player reads fits its control whole, with the fonts the window
// really uses and with the fallback where Liberation Sans is missing: the host's
// sentences in the two lines of OrvoWords, every theme of the shipped base on the
// one line of Label15, every caption on its button. CTest runs it at scale 1 and 2.
#include "classicbutton.h"
#include "controltable.h"
#include "sectors.h"
#include "studiolook.h"
#include "texts.h"
#include "parsedbase.h"
#include "shippedbase.h"

#include <QImage>
#include <QPainter>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QTest>

namespace {

using ControlTable::Kind;

// Everything the host says.
QStringList hostSentences()
{
    QStringList all;
    for (const char16_t *s : {Texts::Greeting, Texts::PromptPlayer1, Texts::PromptPlayer2, Texts::PromptPlayer3,
                              Texts::LetterFound, Texts::LetterMissing, Texts::WordSolved, Texts::PlayOn,
                              Texts::WelcomeTour2, Texts::WelcomeTour3})
        all.append(Texts::text(s));
    for (int k = 1; k <= Sectors::Count; ++k)
        all.append(Sectors::sentence(k));
    return all;
}

// The font a control of the design is drawn with, in the given family only.
QFont fontFor(Control c, const QString &family)
{
    QFont f = StudioLook::fontOf(ControlTable::entry(c).font);
    f.setFamilies({family});
    return f;
}

// Whether any pixel of text, drawn in the box as a label or button draws it but
// without the box's clip, falls outside the box: that pixel would be cut. Drawn at
// the screen's scale, where a font's glyphs are not simply the 1x glyphs doubled.
bool inkOutside(const QFont &font, const QRect &box, int flags, const QString &text)
{
    constexpr int Margin = 40;
    const qreal scale = qApp->devicePixelRatio();
    QImage image((box.size() + QSize(2 * Margin, 2 * Margin)) * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QRect placed(QPoint(Margin, Margin), box.size());
    painter.drawText(placed, flags | Qt::TextDontClip, text);
    painter.end();
    const QRect inside(placed.topLeft() * scale, placed.size() * scale);
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 0 && !inside.contains(x, y))
                return true;
        }
    }
    return false;
}

QString cutText(Control c, const QString &text, const QRect &box, const QSize &of)
{
    return QStringLiteral("%1 \"%2\" (%3 x %4)").arg(Controls::name(c), text).arg(of.width()).arg(of.height())
        + (box.size() == of ? QString() : QStringLiteral(", room %1 x %2").arg(box.width()).arg(box.height()));
}

// Empty when the label shows all of text in this font; labels wrap at blanks.
QString cut(Control c, const QString &family, const QString &text)
{
    const ControlTable::Entry &entry = ControlTable::entry(c);
    const QRect box(QPoint(0, 0), entry.rect.size());
    if (!inkOutside(fontFor(c, family), box, int(entry.alignment) | Qt::TextWordWrap, text))
        return {};
    return cutText(c, text, box, box.size());
}

} // namespace

class TestTextsFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void hostSentencesFitTwoLines_data() { families(); }
    void hostSentencesFitTwoLines();
    void captionsFitTheirButtons_data() { families(); }
    void captionsFitTheirButtons();
    void shippedThemesFitOneLine_data() { families(); }
    void shippedThemesFitOneLine();

private:
    void families();
};

void TestTextsFit::initTestCase()
{
    qInfo("scale %g", qApp->devicePixelRatio());
}

// The first family the window asks for that this machine has, and the fallback.
void TestTextsFit::families()
{
    QTest::addColumn<QString>("family");
    for (const char *family : {"Liberation Sans", "DejaVu Sans"}) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(family)))
            QTest::newRow(family) << QString::fromLatin1(family);
    }
    QVERIFY(StudioLook::fontFamilies().contains(QStringLiteral("Liberation Sans")));
}

void TestTextsFit::hostSentencesFitTwoLines()
{
    QFETCH(QString, family);
    QStringList cuts;
    for (const QString &sentence : hostSentences()) {
        const QString wrong = cut(Control::OrvoWords, family, sentence);
        if (!wrong.isEmpty())
            cuts.append(wrong);
    }
    QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(u'\n')));
}

void TestTextsFit::captionsFitTheirButtons()
{
    QFETCH(QString, family);
    QStringList cuts;
    int buttons = 0;
    for (const ControlTable::Entry &entry : ControlTable::entries()) {
        if (entry.kind != Kind::Button && entry.kind != Kind::LetterButton)
            continue;
        ++buttons;
        const QRect face(QPoint(0, 0), entry.rect.size());
        const QRect room = ClassicButton::captionRoom(face);
        const QFont font = fontFor(entry.id, family);
        const int flags = ClassicButton::captionFlags(QFontMetrics(font), room, entry.caption);
        if (inkOutside(font, room, flags, entry.caption))
            cuts.append(cutText(entry.id, entry.caption, room, face.size()));
    }
    QCOMPARE(buttons, 4 + 32);
    QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(u'\n')));
}

void TestTextsFit::shippedThemesFitOneLine()
{
    QFETCH(QString, family);
    const ParsedBase base = parseWordBase(shippedBaseBytes());
    QVERIFY(!base.records.isEmpty());
    QStringList cuts;
    QSet<QString> seen;
    for (const WordRecord &record : base.records) {
        if (seen.contains(record.theme))
            continue;
        seen.insert(record.theme);
        // The caption ends with the theme's blank, which needs no room.
        const QString caption = Texts::text(Texts::ThemePrefix) + record.theme;
        const QString wrong = cut(Control::Label15, family, caption);
        if (!wrong.isEmpty())
            cuts.append(wrong);
    }
    QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(u'\n')));
}

QTEST_MAIN(TestTextsFit)
#include "tst_textsfit.moc"
