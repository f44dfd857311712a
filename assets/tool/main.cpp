// Draws every picture of picturelist.cpp at build time, so the window only unpacks
// finished pixels at start-up. Writes into the output folder:
//   - NAME.px and NAME@2x.px, the pictures the window carries (see rawpicture.h), and
//     the two .qrc files that carry them: vertigrad_pictures.qrc (1x, with the icon's
//     drawing) and vertigrad_pictures_2x.qrc;
//   - NAME.png and NAME@2x.png, to be looked at;
//   - hicolor/, the icons as the desktop's icon theme lays them out, named ICON_NAME.
//
//   vertigrad_render_pictures <svg folder> <output folder> <icon name>

#include "drumpainter.h"
#include "picturelist.h"
#include "rawpicture.h"
#include "svgpicture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QTextStream>

namespace {

using Pictures::Picture;

// The drawing every other icon size is made from.
const QString IconDrawing = QStringLiteral("icon.svg");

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
    Renderer(const QString &svgFolder, const QString &outputFolder, const QString &iconName)
        : m_svg(svgFolder), m_output(outputFolder), m_iconName(iconName)
    {
    }

    bool run()
    {
        // Icons of a size no longer listed must not be installed.
        QDir(m_output.filePath(QStringLiteral("hicolor"))).removeRecursively();
        if (!m_output.mkpath(QStringLiteral(".")))
            return fail(QStringLiteral("cannot create %1").arg(m_output.path()));
        QStringList plain{m_svg.filePath(IconDrawing)};
        QStringList sharp;
        for (const bool isSharp : {false, true}) {
            const qreal ratio = isSharp ? 2.0 : 1.0;
            QImage floor;
            for (const Picture &picture : Pictures::all()) {
                if (isSharp && !picture.hasSharp())
                    continue;
                const QImage image = draw(picture, ratio, floor);
                if (image.isNull() || svgComplained)
                    return fail(QStringLiteral("cannot draw %1").arg(picture.name));
                if (picture.use == Pictures::Use::Background)
                    floor = Pictures::drumFloor(image, ratio);
                const QString png = picture.isIcon()
                    ? iconFile(picture.size)
                    : picture.name + (isSharp ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
                if (!save(image, png))
                    return false;
                if (picture.inWindow()) {
                    const QString raw = Pictures::fileName(picture.name, isSharp);
                    if (!saveRaw(image, raw, picture.opaque()))
                        return false;
                    (isSharp ? sharp : plain).append(m_output.filePath(raw));
                }
            }
        }
        // The @2x pictures get a resource of their own: kept apart in the program
        // file, they are never paged in on a screen that does not use them.
        return copyScalableIcon() && writeQrc(QStringLiteral("vertigrad_pictures.qrc"), plain)
            && writeQrc(QStringLiteral("vertigrad_pictures_2x.qrc"), sharp);
    }

private:
    QImage draw(const Picture &picture, qreal ratio, const QImage &floor) const
    {
        if (picture.drumFrame > 0) {
            if (floor.isNull())
                return {}; // the background is listed after the drum
            return Drum::render(picture.drumFrame, ratio, floor);
        }
        QStringList layers;
        for (const QString &layer : picture.layers)
            layers << m_svg.filePath(layer);
        if (!picture.isIcon())
            return SvgPicture::render(layers, picture.size, ratio);
        // The whole document shrunk or grown to the icon.
        const QSize document = SvgPicture::documentSize(layers.value(0));
        if (document.isEmpty())
            return {};
        return SvgPicture::render(layers, document, qreal(picture.size.width()) / document.width());
    }

    QString iconFile(const QSize &size) const
    {
        return QStringLiteral("hicolor/%1x%2/apps/%3.png").arg(size.width()).arg(size.height()).arg(m_iconName);
    }

    bool copyScalableIcon()
    {
        const QString to = m_output.filePath(QStringLiteral("hicolor/scalable/apps/%1.svg").arg(m_iconName));
        return (QDir().mkpath(QFileInfo(to).path()) && QFile::copy(m_svg.filePath(IconDrawing), to))
            || fail(QStringLiteral("cannot write %1").arg(to));
    }

    bool save(const QImage &image, const QString &name)
    {
        const QString file = m_output.filePath(name);
        return (QDir().mkpath(QFileInfo(file).path()) && image.save(file, "PNG"))
            || fail(QStringLiteral("cannot write %1").arg(file));
    }

    bool saveRaw(const QImage &image, const QString &name, bool opaque)
    {
        return write(name,
                     RawPicture::encode(image, opaque ? RawPicture::Backing::Opaque : RawPicture::Backing::Transparent));
    }

    // Explicit .qrc files, so the build hands rcc exactly what was drawn this time.
    bool writeQrc(const QString &name, const QStringList &files)
    {
        QByteArray qrc = "<RCC>\n    <qresource prefix=\"/pictures\">\n";
        for (const QString &file : files)
            qrc += QStringLiteral("        <file alias=\"%1\">%2</file>\n")
                       .arg(QFileInfo(file).fileName(), file)
                       .toUtf8();
        qrc += "    </qresource>\n</RCC>\n";
        return write(name, qrc);
    }

    bool write(const QString &name, const QByteArray &bytes)
    {
        QSaveFile file(m_output.filePath(name));
        return (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
            || fail(QStringLiteral("cannot write %1").arg(file.fileName()));
    }

    static bool fail(const QString &message)
    {
        QTextStream(stderr) << "vertigrad_render_pictures: " << message << '\n';
        return false;
    }

    QDir m_svg;
    QDir m_output;
    QString m_iconName;
};

} // namespace

int main(int argc, char *argv[])
{
    // Runs inside the build, where there is no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    defaultHandler = qInstallMessageHandler(watchSvgMessages);
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        QTextStream(stderr) << "usage: vertigrad_render_pictures <svg folder> <output folder> <icon name>\n";
        return 2;
    }
    return Renderer(args.at(1), args.at(2), args.at(3)).run() ? 0 : 1;
}
