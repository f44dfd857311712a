#pragma once

#include <QImage>
#include <QSize>
#include <QStringList>

// Stacks SVG documents that share one coordinate space (one user unit = one logical
// pixel) and cuts the result to `size` from the top-left corner. An overlay layer
// therefore changes no pixel outside its own shapes.
namespace SvgPicture {

// `size` and the documents are in user units; the picture has `scale` pixels per unit.
// Null when a layer cannot be read.
QImage render(const QStringList &layerFiles, QSize size, qreal scale);

// The document's own size in user units; empty when it cannot be read.
QSize documentSize(const QString &file);

} // namespace SvgPicture
