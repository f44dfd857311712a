#include "picturestore.h"

#include "controltable.h"
#include "picturelist.h"
#include "pictures.h"
#include "pictureunpacker.h"
#include "rawpicture.h"

#include <QGuiApplication>

namespace {

// A picture from the resource: the @2x one on a high-density screen, else the one
// the unpacker has ready, if it was started. The unpacked one is taken either way, so
// a high-density screen does not keep the 1x pixels it never shows.
QPixmap loadPicture(const Pictures::Picture &picture)
{
    const QString plain = Pictures::resourcePath(picture.name);
    QImage unpacked = PictureUnpacker::take(plain);
    if (picture.hasSharp() && qApp->devicePixelRatio() > 1.0) {
        QImage sharp = RawPicture::load(Pictures::resourcePath(picture.name, true));
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2.0);
            return QPixmap::fromImage(std::move(sharp));
        }
    }
    return QPixmap::fromImage(unpacked.isNull() ? RawPicture::load(plain) : std::move(unpacked));
}

int slot(Control picture)
{
    return int(picture) - int(Control::Picture2);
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
        m_stored[slot(entry.id)] = stored;
    }
    for (const Pictures::Picture &picture : Pictures::all()) {
        switch (picture.use) {
        case Pictures::Use::Background: m_background = loadPicture(picture); break;
        case Pictures::Use::Stored: m_stored[slot(picture.control)]->pixmap = loadPicture(picture); break;
        case Pictures::Use::WindowIcon: m_icon.addPixmap(loadPicture(picture)); break;
        case Pictures::Use::DesktopIcon: break; // the desktop takes it from the icon theme
        }
    }
}

const QPixmap &PictureStore::stored(Control picture) const
{
    Q_ASSERT(slot(picture) >= 0 && slot(picture) < Controls::StoredPictureCount);
    return m_stored[slot(picture)]->pixmap;
}
