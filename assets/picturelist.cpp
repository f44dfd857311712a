#include "picturelist.h"

#include "controltable.h"
#include "drumpainter.h"

namespace Pictures {

namespace {

QList<Picture> list()
{
    // The open mouth is two pixels wider and taller than the closed one; both are cut
    // from the same drawing so they match pixel for pixel away from the mouth.
    QList<Picture> pictures{
        {QStringLiteral("background"), Use::Background, {896, 527}, {QStringLiteral("background.svg")}},
        {QStringLiteral("host-closed"), Use::Stored, {228, 285},
         {QStringLiteral("host.svg"), QStringLiteral("host-mouth-closed.svg")}, Controls::MouthClosedPicture},
        {QStringLiteral("host-open"), Use::Stored, {230, 287},
         {QStringLiteral("host.svg"), QStringLiteral("host-mouth-open.svg")}, Controls::MouthOpenPicture},
    };
    for (int k = 1; k <= Drum::PictureCount; ++k)
        pictures.append({QStringLiteral("drum-%1").arg(k, 2, 10, QLatin1Char('0')), Use::Stored, Drum::PictureSize, {},
                         Controls::drumPicture(k), k});
    // The window carries the sizes a title bar and a task bar ask for; the desktop takes
    // them all. Below 32 px the detailed face turns to mush and a simpler drawing takes over.
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        pictures.append({QStringLiteral("icon-%1").arg(size), size <= 64 ? Use::WindowIcon : Use::DesktopIcon,
                         {size, size}, {size < 32 ? QStringLiteral("icon-small.svg") : QStringLiteral("icon.svg")}});
    return pictures;
}

} // namespace

const QList<Picture> &all()
{
    static const QList<Picture> pictures = list();
    return pictures;
}

QImage drumFloor(const QImage &background, qreal ratio)
{
    const QPoint box = ControlTable::entry(Control::Baraban).rect.topLeft();
    QImage floor = background.copy(QRect(box * ratio, Drum::PictureSize * ratio));
    floor.setDevicePixelRatio(ratio); // drawn in logical pixels, like the drum
    return floor;
}

QString fileName(const QString &name, bool sharp)
{
    return name + (sharp ? QStringLiteral("@2x.px") : QStringLiteral(".px"));
}

QString resourcePath(const QString &name, bool sharp)
{
    return QStringLiteral(":/pictures/") + fileName(name, sharp);
}

} // namespace Pictures
