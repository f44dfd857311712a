#pragma once

#include <QByteArray>
#include <QImage>
#include <QResource>
#include <QtEndian>

#include <cstring>

// The window's pictures ship as bare pixels behind a 16-byte header ("VGPX", width,
// height, QImage format), which rcc compresses with zstd: 32 bits a pixel, or 24 for a
// picture with nothing behind it, which is then held a quarter smaller in memory. Each
// line is padded to 4 bytes. Start-up waits for the background and the host, and each
// step of the drum for its picture: as PNG decoded by Qt they would take several
// times as long (bench/README.md).
namespace RawPicture {

inline constexpr char Magic[4] = {'V', 'G', 'P', 'X'};
inline constexpr qsizetype HeaderBytes = 16;

// 0 for a format the pictures never come in; a number, as read from a file.
inline int bytesPerPixel(quint32 format)
{
    switch (format) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32_Premultiplied: return 4;
    case QImage::Format_RGB888: return 3;
    default: return 0;
    }
}

inline qsizetype lineBytes(quint32 width, int pixelBytes)
{
    return (qsizetype(width) * pixelBytes + 3) & ~qsizetype(3);
}

enum class Backing { Transparent, Opaque };

// An opaque picture drops its alpha channel; any other keeps the one its format has.
inline QByteArray encode(const QImage &picture, Backing backing = Backing::Transparent)
{
    const QImage::Format format = backing == Backing::Opaque ? QImage::Format_RGB888
        : picture.hasAlphaChannel()                          ? QImage::Format_ARGB32_Premultiplied
                                                             : QImage::Format_RGB32;
    const QImage image = picture.convertToFormat(format);
    const int pixelBytes = bytesPerPixel(format);
    const qsizetype line = lineBytes(quint32(image.width()), pixelBytes);
    QByteArray bytes(HeaderBytes + line * image.height(), '\0');
    char *out = bytes.data();
    std::memcpy(out, Magic, 4);
    qToLittleEndian<quint32>(quint32(image.width()), out + 4);
    qToLittleEndian<quint32>(quint32(image.height()), out + 8);
    qToLittleEndian<quint32>(quint32(image.format()), out + 12);
    out += HeaderBytes;
    for (int y = 0; y < image.height(); ++y, out += line)
        std::memcpy(out, image.constScanLine(y), size_t(image.width()) * pixelBytes);
    return bytes;
}

// The picture, sharing the bytes' memory; a null image for anything malformed.
inline QImage decode(QByteArray bytes)
{
    if (bytes.size() < HeaderBytes || std::memcmp(bytes.constData(), Magic, 4) != 0)
        return {};
    const auto width = qFromLittleEndian<quint32>(bytes.constData() + 4);
    const auto height = qFromLittleEndian<quint32>(bytes.constData() + 8);
    const auto format = qFromLittleEndian<quint32>(bytes.constData() + 12);
    const int pixelBytes = bytesPerPixel(format);
    if (pixelBytes == 0 || width == 0 || width > 16384 || height == 0 || height > 16384
        || bytes.size() != HeaderBytes + lineBytes(width, pixelBytes) * height)
        return {};
    auto *held = new QByteArray(std::move(bytes));
    const auto release = [](void *data) { delete static_cast<QByteArray *>(data); };
    return QImage(reinterpret_cast<uchar *>(held->data()) + HeaderBytes, int(width), int(height),
                  lineBytes(width, pixelBytes), QImage::Format(format), release, held);
}

inline QImage load(const QString &path)
{
    return decode(QResource(path).uncompressedData());
}

} // namespace RawPicture
