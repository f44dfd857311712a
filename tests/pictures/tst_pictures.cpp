/*
 * Checks the rendered drum pictures against the sector table, the stored drum files against those
 * renders, the raw picture encoding, and the other window pictures. Drum tests turn a face
 * position, given as sectors clockwise of the arrow and reach from the hub, into sample points,
 * classify each sample's colour by fixed thresholds, and compare that with what Sectors says the
 * sector there must show. Renders are made on first request per picture and ratio and kept in
 * m_drums for later tests. The other tests load pictures at 1x or 2x, as the window does, and
 * check sizes, opacity, the host's mouth, scoreboard cells and placeholders.
 */
#include "controls.h"
#include "drumpainter.h"
#include "picturelist.h"
#include "pictures.h"
#include "rawpicture.h"
#include "sectors.h"

#include <QHash>
#include <QImage>
#include <QSvgRenderer>
#include <QTest>
#include <QtMath>

namespace {

// Angle spanned by one sector; facePoint multiplies it by steps to reach a sector's middle line.
constexpr qreal SectorDegrees = 360.0 / Sectors::Count;

// The sector `steps` sectors clockwise of the arrow in drum picture `picture`: the drum
// turns clockwise, so each picture brings the next-numbered sector under the arrow.
int sectorAt(int picture, int steps)
{
    // C++ % keeps the sign of a negative left side, so Count is added before the second % to wrap
    // round: picture 1 at 1 step gives ((−1) % Count + Count) % Count + 1 = Count, the last
    // sector, and steps 0 gives the picture's own number.
    return ((picture - 1 - steps) % Sectors::Count + Sectors::Count) % Sectors::Count + 1;
}

bool isBlackSector(int sector)
{
    // Odd sectors are black and even ones white, so colours alternate round the drum.
    return sector % 2 == 1;
}

// A point on the drum's face, `reach` of the way from the hub (0) to the rim (1) in the
// sector `steps` clockwise of the arrow, `across` half-sectors off its middle line.
QPointF facePoint(int steps, qreal reach, qreal across)
{
    const QRectF face = Drum::faceRect();
    // Zero degrees points right and screen y grows downward, so −90° is straight up under the
    // arrow and larger angles turn clockwise; across 1 moves half a sector, onto the sector's
    // edge.
    const qreal a = qDegreesToRadians(-90.0 + SectorDegrees * (steps + across / 2));
    // The radius is scaled by half the width and half the height separately, so reach 1 lands on
    // the rim of the face rectangle even when it is not square.
    return {face.center().x() + reach * face.width() / 2 * qCos(a),
            face.center().y() + reach * face.height() / 2 * qSin(a)};
}

// The body of a sector, clear of its edges, the hub and the rim, where its mark is.
QList<QPointF> markSamples(int steps)
{
    QList<QPointF> points;
    // 31 reaches from 0.40 to 0.85 times 11 offsets from −0.5 to 0.5 half-sectors give 341 points,
    // up to a quarter-sector either side of the middle line.
    for (int r = 0; r <= 30; ++r)
        for (int a = -5; a <= 5; ++a)
            points << facePoint(steps, 0.40 + 0.015 * r, 0.1 * a);
    return points;
}

// Between the hub and the mark: the sector's own colour.
QList<QPointF> groundSamples(int steps)
{
    // Three points on the middle line, all inside reach 0.40 where markSamples begins, so a mark
    // never covers them.
    return {facePoint(steps, 0.28, 0), facePoint(steps, 0.33, 0), facePoint(steps, 0.38, 0)};
}

QColor pixelAt(const QImage &image, QPointF logical, qreal scale)
{
    // Logical coordinates times the device pixel ratio, rounded by toPoint: (10.4, 20.6) at 2x
    // reads pixel (21, 41).
    return image.pixelColor((logical * scale).toPoint());
}

bool isDark(const QColor &c)
{
    // Dark and light leave a gap: a grey whose channels lie between 90 and 190 is neither, so it
    // fails a ground check of either colour.
    return qMax(c.red(), qMax(c.green(), c.blue())) < 90;
}

bool isLight(const QColor &c)
{
    return qMin(c.red(), qMin(c.green(), c.blue())) > 190;
}

// What a sector must show, told apart by colour: a number or a skull in the colour
// opposite to the sector's, the prize tile yellow, the plus blue, the fig skin, the
// multipliers red.
enum class Mark { Ink, Yellow, Blue, Skin, Red };
// Every mark is counted at each sample, but Ink is absent from ColourfulMarks, so it is never
// reported as a stray mark.
constexpr Mark AllMarks[] = {Mark::Ink, Mark::Yellow, Mark::Blue, Mark::Skin, Mark::Red};
constexpr Mark ColourfulMarks[] = {Mark::Yellow, Mark::Blue, Mark::Skin, Mark::Red};

QString markName(Mark mark)
{
    // Indexed by the enumerator's value, so the names must stay in the enum's order.
    static const char *const Names[] = {"ink", "yellow", "blue", "skin", "red"};
    return QString::fromLatin1(Names[int(mark)]);
}

Mark markOf(Sectors::Kind kind)
{
    switch (kind) {
    case Sectors::Kind::Prize: return Mark::Yellow;
    case Sectors::Kind::Plus: return Mark::Blue;
    case Sectors::Kind::Pass: return Mark::Skin;
    case Sectors::Kind::Double:
    // Both multipliers share red, so the colour check cannot tell Double from Quadruple;
    // sectorsLookAlikeOnlyWhenTableSaysSo compares such sectors pixel by pixel.
    case Sectors::Kind::Quadruple: return Mark::Red;
    case Sectors::Kind::Points:
    case Sectors::Kind::Bankrupt: return Mark::Ink;
    }
    // Reached only for a value outside the enumerators.
    return Mark::Ink;
}

bool shows(Mark mark, const QColor &c, bool onBlack)
{
    switch (mark) {
    // Ink means contrast with the ground: light on a black sector, dark on a white one.
    case Mark::Ink: return onBlack ? isLight(c) : isDark(c);
    case Mark::Yellow: return c.red() > 200 && c.green() > 170 && c.red() - c.blue() > 110;
    case Mark::Blue: return c.blue() > 180 && c.red() < 90 && c.green() < 160;
    case Mark::Skin:
        return c.red() > 235 && c.green() >= 175 && c.green() <= 215 && c.blue() >= 125 && c.blue() <= 165;
    case Mark::Red: return c.red() > 180 && c.green() < 140 && c.blue() < 120 && c.red() - c.green() > 100;
    }
    return false;
}

// Empty when the sector `steps` clockwise of the arrow looks like table entry `sector`.
QString sectorMismatch(const QImage &drum, int steps, int sector)
{
    // The image's own device pixel ratio maps logical samples to pixels, so the same function
    // serves 1x and 2x renders.
    const qreal scale = drum.devicePixelRatio();
    const bool black = isBlackSector(sector);
    for (const QPointF &p : groundSamples(steps)) {
        const QColor c = pixelAt(drum, p, scale);
        // Each ground sample must match the sector's colour; the first that does not ends the
        // check, naming its position and actual colour.
        if (black ? !isDark(c) : !isLight(c))
            return QStringLiteral("sector %1 should be %2 at (%3, %4), is %5")
                .arg(sector)
                .arg(black ? QStringLiteral("black") : QStringLiteral("white"))
                .arg(p.x())
                .arg(p.y())
                .arg(c.name());
    }

    // Tally, per mark, how many of the 341 mark samples show it; one pixel may count toward
    // several marks.
    QHash<Mark, int> seen;
    for (const QPointF &p : markSamples(steps)) {
        const QColor c = pixelAt(drum, p, scale);
        for (const Mark mark : AllMarks)
            seen[mark] += shows(mark, c, black) ? 1 : 0;
    }
    const Mark expected = markOf(Sectors::sector(sector).kind);
    // Fewer than 3 matching pixels counts as a missing mark, so one or two stray pixels cannot
    // pass for it.
    if (seen[expected] < 3)
        return QStringLiteral("sector %1 lacks its %2 mark").arg(sector).arg(markName(expected));
    // A single pixel of any other colourful mark fails the sector; Ink is left out, so dark or
    // light strokes in a colourful sector never fail it.
    for (const Mark other : ColourfulMarks)
        if (other != expected && seen[other] > 0)
            return QStringLiteral("sector %1 shows %2 in %3 places").arg(sector).arg(markName(other)).arg(seen[other]);
    return {};
}

bool sameFace(const Sectors::Sector &a, const Sectors::Sector &b)
{
    // Colour is not compared here; callers check isBlackSector separately.
    return a.kind == b.kind && a.points == b.points;
}

// Board cell n as the window places it; the scoreboard's middle row continues the pitch.
QRect boardCell(int n)
{
    // Cells are 17-pixel squares on a 24-pixel pitch from x 288: cell 3 starts at 336, and n 0 and
    // −1 fall left of cell 1 at 264 and 240.
    return {288 + 24 * (n - 1), 72, 17, 17};
}

QRect scaled(const QRect &r, int scale)
{
    // Corner and size both grow by the integer factor, so at 2x cell 1 starts at (576, 144) and is
    // 34×34.
    return {r.topLeft() * scale, r.size() * scale};
}

// What the window shows: the picture as the program carries it.
QImage loadPicture(const QString &name, int scale)
{
    // Converting to ARGB32 gives file pictures the same format as the cached renders, so pixel
    // comparisons between them are like for like.
    return RawPicture::load(Pictures::resourcePath(name, scale == 2)).convertToFormat(QImage::Format_ARGB32);
}

QString drumName(int picture)
{
    // Zero-padded to two digits: picture 3 is drum-03.
    return QStringLiteral("drum-%1").arg(picture, 2, 10, QLatin1Char('0'));
}

// The mouth and the moustache over it; the only part of the host that moves.
const QRect MouthArea(92, 160, 44, 30);

} // namespace

// Drum renders persist in m_drums across test functions and rows, since several tests read the
// same pictures.
class TestPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void drumPictureSize_data();
    void drumPictureSize();
    void arrowStandsOverTopSector_data();
    void arrowStandsOverTopSector();
    void sectorUnderArrow_data();
    void sectorUnderArrow();
    void sectorsRunClockwise_data();
    void sectorsRunClockwise();
    void sectorsLookAlikeOnlyWhenTableSaysSo_data();
    void sectorsLookAlikeOnlyWhenTableSaysSo();
    void drumFilesArePaintedPictures_data();
    void drumFilesArePaintedPictures();

    void rawPictureRoundTrip_data();
    void rawPictureRoundTrip();
    void rawPictureRejectsMalformed_data();
    void rawPictureRejectsMalformed();
    void pictureSizes_data();
    void pictureSizes();
    void iconSource();
    void hostMovesOnlyItsMouth_data();
    void hostMovesOnlyItsMouth();
    void scoreboardUnderBoardCells_data();
    void scoreboardUnderBoardCells();
    void playerPlaceholders_data();
    void playerPlaceholders();

private:
    const QImage &drum(int picture, qreal ratio);
    static void addPictureRatioRows();

    // Keyed as drum() builds it: picture × 100 + ratio × 10.
    QHash<int, QImage> m_drums;
};

void TestPictures::initTestCase()
{
    // Qt Test calls initTestCase once before every other test function, so initPictures precedes
    // all renders and loads.
    initPictures();
}

const QImage &TestPictures::drum(int picture, qreal ratio)
{
    // Picture 3 at 1.5x gives key 315; keys stay distinct while ratio × 10 rounds below 100.
    const int key = picture * 100 + qRound(ratio * 10);
    auto it = m_drums.find(key);
    if (it == m_drums.end())
        it = m_drums.insert(key, Drum::render(picture, ratio).convertToFormat(QImage::Format_ARGB32));
    return *it;
}

void TestPictures::addPictureRatioRows()
{
    QTest::addColumn<int>("picture");
    QTest::addColumn<qreal>("ratio");
    // One row per picture at 1x and at 2x, 2 × PictureCount rows in all.
    for (const qreal ratio : {1.0, 2.0})
        for (int k = 1; k <= Drum::PictureCount; ++k)
            QTest::addRow("picture %d at %gx", k, ratio) << k << ratio;
}

void TestPictures::drumPictureSize_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("1.5x") << 1.5;
    QTest::newRow("2x") << 2.0;
}

void TestPictures::drumPictureSize()
{
    QFETCH(qreal, ratio);
    const QImage image = Drum::render(1, ratio);
    // PictureSize times ratio rounds each side, so the 1.5x row also pins the rendered size to
    // that rounding.
    QCOMPARE(image.size(), Drum::PictureSize * ratio);
    QCOMPARE(image.devicePixelRatio(), ratio);
    // The window shows only the top 177 rows; the whole face must fit in them.
    QVERIFY(Drum::faceRect().top() > 0);
    QVERIFY(Drum::faceRect().bottom() < 177);
}

void TestPictures::arrowStandsOverTopSector_data()
{
    // Reuses the three ratio rows: 1x, 1.5x and 2x.
    drumPictureSize_data();
}

void TestPictures::arrowStandsOverTopSector()
{
    QFETCH(qreal, ratio);
    const QRectF face = Drum::faceRect();
    const QPointF tip = Drum::arrowTip();
    // The tip must sit exactly on the face's vertical centre line, where facePoint puts steps 0.
    QCOMPARE(tip.x(), face.center().x());
    QVERIFY2(tip.y() > face.top() && tip.y() < face.top() + face.height() / 4,
             "the arrow must reach over the far edge of the face");
    for (int k = 1; k <= Drum::PictureCount; ++k) {
        // A point 5 logical pixels above the tip, on the arrow's body, must be yellow in every
        // picture; onBlack does not matter for Yellow.
        const QColor arrow = pixelAt(drum(k, ratio), tip - QPointF(0, 5), ratio);
        QVERIFY2(shows(Mark::Yellow, arrow, false), qPrintable(arrow.name()));
    }
}

void TestPictures::sectorUnderArrow_data()
{
    addPictureRatioRows();
}

void TestPictures::sectorUnderArrow()
{
    QFETCH(int, picture);
    QFETCH(qreal, ratio);
    // Picture k brings sector k under the arrow, so steps 0 is checked against table entry k.
    const QString mismatch = sectorMismatch(drum(picture, ratio), 0, picture);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestPictures::sectorsRunClockwise_data()
{
    addPictureRatioRows();
}

void TestPictures::sectorsRunClockwise()
{
    QFETCH(int, picture);
    QFETCH(qreal, ratio);
    // Steps start at 1 because sectorUnderArrow covers 0; this checks the other Count − 1 sectors
    // round the face.
    for (int steps = 1; steps < Sectors::Count; ++steps) {
        const QString mismatch = sectorMismatch(drum(picture, ratio), steps, sectorAt(picture, steps));
        QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("%1 steps clockwise: %2").arg(steps).arg(mismatch)));
    }
}

void TestPictures::sectorsLookAlikeOnlyWhenTableSaysSo_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<qreal>("ratio");
    // One row per position on the face at each of 1x and 2x; each row compares every pair of
    // pictures there.
    for (const qreal ratio : {1.0, 2.0})
        for (int steps = 0; steps < Sectors::Count; ++steps)
            QTest::addRow("%d steps clockwise at %gx", steps, ratio) << steps << ratio;
}

// Every picture brings another sector to the same place on the face: there, sectors the
// table makes alike must look the same pixel for pixel, and all others must differ.
void TestPictures::sectorsLookAlikeOnlyWhenTableSaysSo()
{
    QFETCH(int, steps);
    QFETCH(qreal, ratio);
    // The same 344 samples serve every pair, as each picture puts a different sector at this
    // position.
    const QList<QPointF> samples = markSamples(steps) + groundSamples(steps);

    for (int a = 1; a <= Drum::PictureCount; ++a) {
        for (int b = a + 1; b <= Drum::PictureCount; ++b) {
            const int sectorA = sectorAt(a, steps);
            const int sectorB = sectorAt(b, steps);
            // Alike needs the same kind, points and colour; sameFace alone ignores colour.
            const bool alike = sameFace(Sectors::sector(sectorA), Sectors::sector(sectorB))
                && isBlackSector(sectorA) == isBlackSector(sectorB);
            int differing = 0;
            for (const QPointF &p : samples) {
                const QColor ca = pixelAt(drum(a, ratio), p, ratio);
                const QColor cb = pixelAt(drum(b, ratio), p, ratio);
                // Sum of the colour channels' gaps, alpha ignored; only a sum above 24 counts, so
                // an alike pair may still differ slightly at a point.
                const int delta = qAbs(ca.red() - cb.red()) + qAbs(ca.green() - cb.green()) + qAbs(ca.blue() - cb.blue());
                differing += delta > 24 ? 1 : 0;
            }
            const QString pair = QStringLiteral("sectors %1 and %2").arg(sectorA).arg(sectorB);
            if (alike)
                QVERIFY2(differing == 0, qPrintable(pair + QStringLiteral(" should look the same")));
            else
                QVERIFY2(differing >= 3, qPrintable(pair + QStringLiteral(" should differ")));
        }
    }
}

void TestPictures::drumFilesArePaintedPictures_data()
{
    QTest::addColumn<int>("picture");
    QTest::addColumn<int>("scale");
    // Integer scales let loadPicture pick the @2x file, and drum() builds the same keys as the
    // ratio rows, so their renders are reused.
    for (const int scale : {1, 2})
        for (int k = 1; k <= Drum::PictureCount; ++k)
            QTest::addRow("%s at %dx", qPrintable(drumName(k)), scale) << k << scale;
}

// The files carry a piece of floor behind the drum, but the face is the painter's own.
void TestPictures::drumFilesArePaintedPictures()
{
    QFETCH(int, picture);
    QFETCH(int, scale);
    const QImage file = loadPicture(drumName(picture), scale);
    QVERIFY(!file.isNull());
    const QImage &painted = drum(picture, scale);
    for (int steps = 0; steps < Sectors::Count; ++steps) {
        // Only face samples are compared, leaving the floor around the drum free to differ;
        // colours must match exactly, with no tolerance.
        for (const QPointF &p : markSamples(steps) + groundSamples(steps)) {
            const QColor fromFile = pixelAt(file, p, scale);
            const QColor fromPainter = pixelAt(painted, p, scale);
            QVERIFY2(fromFile == fromPainter, qPrintable(QStringLiteral("(%1, %2): %3 in the file, %4 painted")
                                                            .arg(p.x())
                                                            .arg(p.y())
                                                            .arg(fromFile.name(), fromPainter.name())));
        }
    }
}

// Every pixel a different colour, with a gradient of alpha if asked.
static QImage patterned(QSize size, bool translucent)
{
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgba(x * 37 % 256, y * 53 % 256, (x + y) * 11 % 256,
                                       translucent ? (x * 29 + y * 7) % 256 : 255));
    return image;
}

void TestPictures::rawPictureRoundTrip_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("translucent");
    QTest::addColumn<bool>("opaque");
    QTest::addColumn<int>("format");
    // Odd widths leave 24-bit lines short of 4 bytes: the padding must not shift them.
    QTest::newRow("opaque, 7 wide") << QSize(7, 3) << false << true << int(QImage::Format_RGB888);
    // 8 pixels take 24 bytes, a whole number of 4-byte words, against 7 pixels' 21 bytes plus 3 of
    // padding.
    QTest::newRow("opaque, 8 wide") << QSize(8, 5) << false << true << int(QImage::Format_RGB888);
    // A Transparent backing decodes to premultiplied ARGB32 even when, as in the next row, every
    // pixel is opaque.
    QTest::newRow("translucent") << QSize(9, 4) << true << false << int(QImage::Format_ARGB32_Premultiplied);
    QTest::newRow("no alpha channel") << QSize(5, 5) << false << false << int(QImage::Format_ARGB32_Premultiplied);
}

void TestPictures::rawPictureRoundTrip()
{
    QFETCH(QSize, size);
    QFETCH(bool, translucent);
    QFETCH(bool, opaque);
    QFETCH(int, format);
    const QImage original = patterned(size, translucent);
    const QImage back = RawPicture::decode(
        RawPicture::encode(original, opaque ? RawPicture::Backing::Opaque : RawPicture::Backing::Transparent));
    QCOMPARE(int(back.format()), format);
    QCOMPARE(back.size(), size);
    const QImage expected = original.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Both sides go through premultiplied ARGB32, so the pixel check does not depend on which
    // format decode returned.
    QCOMPARE(back.convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
}

void TestPictures::rawPictureRejectsMalformed_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // A well-formed 7×3 blob; checking that it decodes means each row's failure comes from its one
    // change.
    const QByteArray good = RawPicture::encode(patterned({7, 3}, false), RawPicture::Backing::Opaque);
    QVERIFY(!RawPicture::decode(good).isNull());
    auto withWord = [&good](int at, quint32 value) {
        QByteArray bytes = good;
        // Overwrites 4 bytes at offset at, little-endian, in a copy; the rows use offsets 4, 8 and
        // 12 for width, height and format.
        qToLittleEndian<quint32>(value, bytes.data() + at);
        return bytes;
    };
    QTest::newRow("empty") << QByteArray();
    // Exactly HeaderBytes long: the header intact but no pixel data.
    QTest::newRow("header only") << good.left(RawPicture::HeaderBytes);
    QTest::newRow("one byte short") << good.chopped(1);
    QTest::newRow("one byte over") << good + '\0';
    QTest::newRow("wrong magic") << QByteArray(good).replace(0, 4, "PNG!");
    QTest::newRow("format not carried") << withWord(12, quint32(QImage::Format_Mono));
    QTest::newRow("format out of range") << withWord(12, 0xffffffffu);
    QTest::newRow("zero width") << withWord(4, 0);
    QTest::newRow("width over the limit") << withWord(4, 1u << 20);
    QTest::newRow("height wraps the size") << withWord(8, 0xffffffffu);
}

void TestPictures::rawPictureRejectsMalformed()
{
    QFETCH(QByteArray, bytes);
    // A null image is what every malformed row must produce.
    QVERIFY(RawPicture::decode(bytes).isNull());
}

void TestPictures::pictureSizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("doubled"); // also drawn at @2x
    QTest::newRow("background") << QStringLiteral("background") << QSize(896, 527) << true;
    QTest::newRow("host-closed") << QStringLiteral("host-closed") << QSize(228, 285) << true;
    QTest::newRow("host-open") << QStringLiteral("host-open") << QSize(230, 287) << true;
    for (int k = 1; k <= Drum::PictureCount; ++k)
        QTest::newRow(qPrintable(drumName(k))) << drumName(k) << QSize(224, 186) << true;
    for (const int size : {16, 24, 32, 48, 64})
        QTest::addRow("icon-%d", size) << QStringLiteral("icon-%1").arg(size) << QSize(size, size) << false;
}

void TestPictures::pictureSizes()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(bool, doubled);
    const QImage picture = loadPicture(name, 1);
    QCOMPARE(picture.size(), size);
    // Drawn all over, not a blank or partly drawn canvas.
    for (const QPointF at : {QPointF(0.5, 0.5), QPointF(0.25, 0.25), QPointF(0.75, 0.25), QPointF(0.25, 0.75), QPointF(0.75, 0.75)}) {
        // Fractions of the size in whole pixels: 0.75 of 285 rows is row 213.
        const QPoint pixel(int(at.x() * size.width()), int(at.y() * size.height()));
        // Full alpha at these five points rules out a blank or transparent canvas.
        QVERIFY2(picture.pixelColor(pixel).alpha() == 255, qPrintable(QStringLiteral("(%1, %2)").arg(pixel.x()).arg(pixel.y())));
    }
    if (doubled)
        QCOMPARE(loadPicture(name, 2).size(), size * 2);
    else
        QVERIFY(!QFile::exists(QStringLiteral(":/pictures/%1@2x.png").arg(name))
                && !QFile::exists(QStringLiteral(":/pictures/%1@2x.px").arg(name)));
}

void TestPictures::iconSource()
{
    QSvgRenderer icon(QStringLiteral(":/pictures/icon.svg"));
    QVERIFY(icon.isValid());
    // A square view box, matching the square icon sizes listed in pictureSizes.
    QCOMPARE(icon.viewBoxF().width(), icon.viewBoxF().height());
}

void TestPictures::hostMovesOnlyItsMouth_data()
{
    QTest::addColumn<int>("scale");
    QTest::newRow("1x") << 1;
    QTest::newRow("2x") << 2;
}

// The mouth flaps every 100 ms by swapping the two pictures: nothing else may jump.
void TestPictures::hostMovesOnlyItsMouth()
{
    QFETCH(int, scale);
    const QImage closed = loadPicture(QStringLiteral("host-closed"), scale);
    const QImage open = loadPicture(QStringLiteral("host-open"), scale);
    QVERIFY(!closed.isNull() && !open.isNull());
    // MouthArea is in 1x pixels; scaled multiplies it for the @2x pair.
    const QRect mouth = scaled(MouthArea, scale);

    int movedInMouth = 0;
    // Loops over the closed picture's size; the open one is 230×287 against 228×285, so every
    // pixel read lies inside both.
    for (int y = 0; y < closed.height(); ++y) {
        for (int x = 0; x < closed.width(); ++x) {
            if (closed.pixel(x, y) == open.pixel(x, y))
                continue;
            QVERIFY2(mouth.contains(x, y), qPrintable(QStringLiteral("pixel (%1, %2) moves").arg(x).arg(y)));
            ++movedInMouth;
        }
    }
    // 40 pixels at 1x, growing with area: 160 at 2x.
    QVERIFY2(movedInMouth >= 40 * scale * scale, "the mouth should visibly open");
}

void TestPictures::scoreboardUnderBoardCells_data()
{
    hostMovesOnlyItsMouth_data();
}

void TestPictures::scoreboardUnderBoardCells()
{
    QFETCH(int, scale);
    const QImage background = loadPicture(QStringLiteral("background"), scale);
    QVERIFY(!background.isNull());

    // Counts over QRect's inclusive bounds, so a fully matching area gives width × height.
    auto countPixels = [&](const QRect &area, auto &&predicate) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += predicate(background.pixelColor(x, y)) ? 1 : 0;
        return count;
    };
    // Stricter than isDark and isLight: the largest channel below 24, the smallest above 232.
    const auto black = [](const QColor &c) { return qMax(c.red(), qMax(c.green(), c.blue())) < 24; };
    const auto white = [](const QColor &c) { return qMin(c.red(), qMin(c.green(), c.blue())) > 232; };

    for (int n = 1; n <= Controls::CellCount; ++n) {
        const QRect cell = scaled(boardCell(n), scale);
        // Every cell of the word row must be solid black.
        QCOMPARE(countPixels(cell, black), cell.width() * cell.height());
        // No black fringe may peek out around an open (white) cell.
        const QRect ring = cell.adjusted(-scale, -scale, scale, scale);
        // Growing the area by one scaled pixel on each side must add no black, so the black ends
        // exactly at the cell edge.
        QCOMPARE(countPixels(ring, black), cell.width() * cell.height());
    }
    // The neighbours of the word and the rows above and below it are white.
    QList<QRect> whiteCells = {boardCell(0), boardCell(-1), boardCell(-2), boardCell(15), boardCell(16), boardCell(17)};
    // Rows at y 48 and 96, one pitch above and below, from cell −2 to 17, that is x 216 to 672.
    for (int n = -2; n <= 17; ++n)
        whiteCells << boardCell(n).translated(0, -24) << boardCell(n).translated(0, 24);
    for (const QRect &cell : std::as_const(whiteCells)) {
        const QRect area = scaled(cell, scale);
        // A failure names the cell by its 1x position.
        QVERIFY2(countPixels(area, white) == area.width() * area.height(),
                 qPrintable(QStringLiteral("cell at (%1, %2)").arg(cell.x()).arg(cell.y())));
    }
}

void TestPictures::playerPlaceholders_data()
{
    QTest::addColumn<QPoint>("corner");
    QTest::addColumn<int>("scale");
    for (const int scale : {1, 2}) {
        // Corners in 1x coordinates; at() scales corner plus offset together.
        QTest::addRow("third player at %dx", scale) << QPoint(121, 250) << scale;
        QTest::addRow("second player at %dx", scale) << QPoint(554, 250) << scale;
    }
}

// A light-grey square with a white figure where a computer player's face would go.
void TestPictures::playerPlaceholders()
{
    QFETCH(QPoint, corner);
    QFETCH(int, scale);
    const QImage background = loadPicture(QStringLiteral("background"), scale);
    const auto at = [&](int x, int y) { return background.pixelColor((corner + QPoint(x, y)) * scale); };
    const auto lightGrey = [](const QColor &c) {
        // Grey: red from 181 to 234, with green and blue within 11 of it.
        return c.red() > 180 && c.red() < 235 && qAbs(c.red() - c.green()) < 12 && qAbs(c.red() - c.blue()) < 12;
    };
    // Samples 2 pixels in from each corner of a square reaching at least 57 pixels across and
    // down.
    for (const QPoint inside : {QPoint(2, 2), QPoint(57, 2), QPoint(2, 57), QPoint(57, 57)})
        QVERIFY2(lightGrey(at(inside.x(), inside.y())), qPrintable(at(inside.x(), inside.y()).name()));
    for (const QPoint figure : {QPoint(30, 22), QPoint(30, 52)})
        QCOMPARE(at(figure.x(), figure.y()), QColor(Qt::white));
    // Row 30 at 4 pixels left of the square and at x 64 must not be light grey.
    QVERIFY(!lightGrey(at(-4, 30)) && !lightGrey(at(64, 30))); // a frame sets the square off
}

// QTEST_MAIN, unlike the GUI-less mains, creates a GUI application object for the run.
QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
