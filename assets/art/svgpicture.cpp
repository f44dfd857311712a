#include "svgpicture.h"

#include <QPainter>
#include <QSvgRenderer>

#include <memory>
#include <vector>

namespace SvgPicture {

QImage render(const QStringList &layerFiles, QSize size, qreal scale)
{
    std::vector<std::unique_ptr<QSvgRenderer>> layers;
    QSizeF canvas = size;
    for (const QString &file : layerFiles) {
        layers.push_back(std::make_unique<QSvgRenderer>(file));
        if (!layers.back()->isValid())
            return {};
        canvas = canvas.expandedTo(layers.back()->viewBoxF().size());
    }

    // The whole drawing first, the cut after: the rasteriser's edges depend on where the
    // canvas ends, and two cuts of one drawing must agree pixel for pixel.
    QImage image((canvas * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    for (const auto &layer : layers)
        layer->render(&painter, QRectF(QPointF(0, 0), layer->viewBoxF().size()));
    painter.end();

    return image.copy(QRect(QPoint(0, 0), (QSizeF(size) * scale).toSize()));
}

QSize documentSize(const QString &file)
{
    const QSvgRenderer document(file);
    return document.isValid() ? document.viewBoxF().size().toSize() : QSize();
}

} // namespace SvgPicture
