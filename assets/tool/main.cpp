// Renders every picture of the game at build time, so the window only unpacks
// finished pixels at start-up: each as a .px file for the program (see rawpicture.h)
// and as a PNG to look at; the icons as PNG only.
//
//   vertigrad_render_pictures <svg folder> <output folder>

#include "drumpainter.h"
#include "rawpicture.h"
#include "svgpicture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

#include <initializer_list>

namespace {

struct Scale {
    qreal ratio;
    const char *suffix;
};
constexpr Scale Scales[] = {{1.0, ""}, {2.0, "@2x"}};

struct SvgJob {
    const char *name;
    QSize size;
    std::initializer_list<const char *> layers;
};

// The open mouth is two pixels wider and taller than the closed one; both are cut from
// the same drawing so they match pixel for pixel away from the mouth.
const SvgJob SvgJobs[] = {
    {"background", {896, 527}, {"background.svg"}},
    {"host-closed", {228, 285}, {"host.svg", "host-mouth-closed.svg"}},
    {"host-open", {230, 287}, {"host.svg", "host-mouth-open.svg"}},
};

struct IconJob {
    int size;
    const char *source;
};
// Below 32 px the detailed face turns to mush; a simpler drawing takes over.
constexpr IconJob IconJobs[] = {
    {16, "icon-small.svg"}, {24, "icon-small.svg"}, {32, "icon.svg"},  {48, "icon.svg"},
    {64, "icon.svg"},       {128, "icon.svg"},      {256, "icon.svg"},
};

// Where the window shows the drum; its pictures carry this piece of the floor behind them.
constexpr QPoint DrumBoxPosition(280, 248);

// Qt SVG skips what it cannot parse and draws the rest, so a typo would only show as a
// missing shape: any complaint of its fails the build instead.
bool svgComplained = false;
QtMessageHandler defaultHandler = nullptr;

void watchSvgMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && qstrcmp(context.category, "qt.svg") == 0)
        svgComplained = true;
    defaultHandler(type, context, message);
}

class Renderer
{
public:
    Renderer(const QString &svgFolder, const QString &outputFolder)
        : m_svg(svgFolder), m_output(outputFolder)
    {
    }

    bool run()
    {
        if (!m_output.mkpath(QStringLiteral(".")))
            return fail(QStringLiteral("cannot create %1").arg(m_output.path()));
        for (const Scale &scale : Scales) {
            QImage background;
            for (const SvgJob &job : SvgJobs) {
                QStringList layers;
                for (const char *layer : job.layers)
                    layers << m_svg.filePath(QString::fromLatin1(layer));
                const QImage image = SvgPicture::render(layers, job.size, scale.ratio);
                if (image.isNull() || svgComplained)
                    return fail(QStringLiteral("cannot read %1").arg(layers.join(u' ')));
                if (!save(image, QString::fromLatin1(job.name), scale) || !saveRaw(image, QString::fromLatin1(job.name), scale))
                    return false;
                if (qstrcmp(job.name, "background") == 0)
                    background = image;
            }
            if (!renderDrum(background, scale))
                return false;
        }
        return renderIcons();
    }

private:
    bool renderDrum(const QImage &background, const Scale &scale)
    {
        const QRect box(DrumBoxPosition * scale.ratio, Drum::PictureSize * scale.ratio);
        QImage floor = background.copy(box); // drawn in logical pixels, like the drum
        floor.setDevicePixelRatio(scale.ratio);
        for (int k = 1; k <= Drum::PictureCount; ++k) {
            const QString name = QStringLiteral("drum-%1").arg(k, 2, 10, QLatin1Char('0'));
            const QImage drum = Drum::render(k, scale.ratio, floor);
            if (!save(drum, name, scale) || !saveRaw(drum, name, scale))
                return false;
        }
        return true;
    }

    bool renderIcons()
    {
        for (const IconJob &job : IconJobs) {
            const QString source = m_svg.filePath(QString::fromLatin1(job.source));
            const QSize document = SvgPicture::documentSize(source);
            if (document.isEmpty())
                return fail(QStringLiteral("cannot read %1").arg(source));
            // The whole document shrunk or grown to the icon.
            const QImage image = SvgPicture::render({source}, document, qreal(job.size) / document.width());
            if (image.isNull() || svgComplained)
                return fail(QStringLiteral("cannot read %1").arg(source));
            const QString name = QStringLiteral("icon-%1").arg(job.size);
            // The window carries the small sizes; the desktop takes them all as PNG.
            if (!save(image, name, Scales[0]) || (job.size <= 64 && !saveRaw(image, name, Scales[0])))
                return false;
        }
        return true;
    }

    bool save(const QImage &image, const QString &name, const Scale &scale)
    {
        const QString file = m_output.filePath(name + QString::fromLatin1(scale.suffix) + QStringLiteral(".png"));
        // Without an alpha channel a picture is a quarter smaller and decodes faster,
        // which the window feels at start-up.
        const QImage stored = isOpaque(image) ? image.convertToFormat(QImage::Format_RGB32) : image;
        // Quality 0 is zlib's strongest setting: smaller files that also inflate faster.
        return stored.save(file, "PNG", 0) || fail(QStringLiteral("cannot write %1").arg(file));
    }

    bool saveRaw(const QImage &image, const QString &name, const Scale &scale)
    {
        QFile file(m_output.filePath(name + QString::fromLatin1(scale.suffix) + QStringLiteral(".px")));
        const QByteArray bytes = RawPicture::encode(image);
        return (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
            || fail(QStringLiteral("cannot write %1").arg(file.fileName()));
    }

    static bool isOpaque(const QImage &image)
    {
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
            for (int x = 0; x < argb.width(); ++x)
                if (qAlpha(line[x]) != 255)
                    return false;
        }
        return true;
    }

    static bool fail(const QString &message)
    {
        QTextStream(stderr) << "vertigrad_render_pictures: " << message << '\n';
        return false;
    }

    QDir m_svg;
    QDir m_output;
};

} // namespace

int main(int argc, char *argv[])
{
    // Runs inside the build, where there is no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    defaultHandler = qInstallMessageHandler(watchSvgMessages);
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: vertigrad_render_pictures <svg folder> <output folder>\n";
        return 2;
    }
    return Renderer(args.at(1), args.at(2)).run() ? 0 : 1;
}
