/*
 * Builds the window's pictures once, at construction. It first makes one named child object for
 * each stored-picture entry in the control table. It then walks the picture list: the background
 * and window icon are unpacked, and each stored picture records its resource path and ratio. A
 * stored picture is unpacked at once only when it is not unpacked when shown; otherwise stored()
 * unpacks it on every call.
 */
#include "picturestore.h"

#include "controltable.h"
#include "picturelist.h"
#include "pictures.h"
#include "rawpicture.h"

#include <QGuiApplication>

namespace {

// The density of the pictures for this screen: the @2x ones on a high-density screen.
qreal ratioFor(const Pictures::Picture &picture)
{
    // A picture whose hasSharp() is false stays at 1.0 even on a high-density screen.
    return picture.hasSharp() && qApp->devicePixelRatio() > 1.0 ? 2.0 : 1.0;
}

QImage unpack(const QString &resource, qreal ratio)
{
    QImage image = RawPicture::load(resource);
    // The ratio makes Qt paint a 2x image at half its pixel size in logical coordinates.
    image.setDevicePixelRatio(ratio);
    return image;
}

QImage unpack(const Pictures::Picture &picture)
{
    const qreal ratio = ratioFor(picture);
    return unpack(Pictures::resourcePath(picture.name, ratio > 1), ratio);
}

} // namespace

PictureStore::PictureStore(QObject *parent)
    : QObject(parent)
{
    initPictures();
    for (const ControlTable::Entry &entry : ControlTable::entries()) {
        if (entry.kind != ControlTable::Kind::StoredPicture)
            continue;
        auto *stored = new StoredPicture;
        stored->setParent(this);
        stored->setObjectName(entry.name);
        // The index is the id's offset from Picture2, the same one slot() uses.
        m_stored[int(entry.id) - int(Control::Picture2)] = stored;
    }
    for (const Pictures::Picture &picture : Pictures::all()) {
        switch (picture.use) {
        case Pictures::Use::Background: m_background = unpack(picture); break;
        case Pictures::Use::Stored: {
            StoredPicture &stored = slot(picture.control);
            stored.ratio = ratioFor(picture);
            stored.resource = Pictures::resourcePath(picture.name, stored.ratio > 1);
            // Pictures unpacked when shown leave held null, which stored() reads as "unpack now".
            if (!picture.unpackedWhenShown())
                stored.held = unpack(stored.resource, stored.ratio);
            break;
        }
        case Pictures::Use::WindowIcon: m_icon.addPixmap(QPixmap::fromImage(unpack(picture))); break;
        case Pictures::Use::DesktopIcon: break; // the desktop takes it from the icon theme
        }
    }
}

PictureStore::StoredPicture &PictureStore::slot(Control picture) const
{
    const int n = int(picture) - int(Control::Picture2);
    Q_ASSERT(n >= 0 && n < Controls::StoredPictureCount);
    return *m_stored[n];
}

QImage PictureStore::stored(Control picture) const
{
    const StoredPicture &s = slot(picture);
    // A held image is returned as kept; an unheld one is read from its resource again on each
    // call.
    return s.held.isNull() ? unpack(s.resource, s.ratio) : s.held;
}
