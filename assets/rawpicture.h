#pragma once

#include <QByteArray>
#include <QImage>
#include <QResource>
#include <QtEndian>

#include <cstring>

// The window's pictures ship as bare 32-bit pixels behind a 16-byte header ("VGPX",
// width, height, QImage format), which rcc compresses with zstd. Start-up waits for
// the background and the host, and each step of the drum for its picture: as PNG
// decoded by Qt they would take several times as long (bench/README.md).
namespace RawPicture {

inline constexpr char Magic[4] = {'V', 'G', 'P', 'X'};
inline constexpr qsizetype HeaderBytes = 16;

inline QByteArray encode(const QImage &picture)
{
    const QImage image = picture.hasAlphaChannel() ? picture.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                                   : picture.convertToFormat(QImage::Format_RGB32);
    QByteArray bytes(HeaderBytes + qsizetype(image.width()) * image.height() * 4, Qt::Uninitialized);
    char *out = bytes.data();
    std::memcpy(out, Magic, 4);
    qToLittleEndian<quint32>(quint32(image.width()), out + 4);
    qToLittleEndian<quint32>(quint32(image.height()), out + 8);
    qToLittleEndian<quint32>(quint32(image.format()), out + 12);
    out += HeaderBytes;
    for (int y = 0; y < image.height(); ++y, out += image.width() * 4)
        std::memcpy(out, image.constScanLine(y), size_t(image.width()) * 4);
    return bytes;
}

// The picture, sharing the bytes' memory; a null image for anything malformed.
inline QImage decode(QByteArray bytes)
{
    if (bytes.size() < HeaderBytes || std::memcmp(bytes.constData(), Magic, 4) != 0)
        return {};
    const auto width = qFromLittleEndian<quint32>(bytes.constData() + 4);
    const auto height = qFromLittleEndian<quint32>(bytes.constData() + 8);
    const auto format = QImage::Format(qFromLittleEndian<quint32>(bytes.constData() + 12));
    if ((format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) || width == 0
        || width > 16384 || height == 0 || height > 16384
        || bytes.size() != HeaderBytes + qsizetype(width) * height * 4)
        return {};
    auto *held = new QByteArray(std::move(bytes));
    return QImage(reinterpret_cast<uchar *>(held->data()) + HeaderBytes, int(width), int(height), int(width) * 4,
                  format, [](void *data) { delete static_cast<QByteArray *>(data); }, held);
}

inline QImage load(const QString &path)
{
    return decode(QResource(path).uncompressedData());
}

} // namespace RawPicture
