#include "picturestore.h"

#include "pictures.h"
#include "pictureunpacker.h"
#include "rawpicture.h"

#include <QGuiApplication>

namespace {

QString storedPicturePath(int n) // Picture2..Picture19
{
    if (n == 18)
        return QStringLiteral(":/pictures/host-open");
    if (n == 19)
        return QStringLiteral(":/pictures/host-closed");
    return QStringLiteral(":/pictures/drum-%1").arg(n - 1, 2, 10, QLatin1Char('0'));
}

// A picture from the resource: the @2x one on a high-density screen, else the one
// the unpacker has ready, if it was started. The unpacked one is taken either way, so
// a high-density screen does not keep the 1x pixels it never shows.
QPixmap loadPicture(const QString &path)
{
    const QString plain = path + QStringLiteral(".px");
    QImage unpacked = PictureUnpacker::take(plain);
    if (qApp->devicePixelRatio() > 1.0) {
        QImage sharp = RawPicture::load(path + QStringLiteral("@2x.px"));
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
    m_background = loadPicture(QStringLiteral(":/pictures/background"));
    // The sizes a title bar and a task bar ask for; the desktop takes larger ones from
    // the installed icon theme.
    for (int size : {16, 24, 32, 48, 64})
        m_icon.addPixmap(loadPicture(QStringLiteral(":/pictures/icon-%1").arg(size)));
    for (int n = 2; n <= 19; ++n) {
        auto *stored = new StoredPicture;
        stored->setParent(this);
        stored->setObjectName(Controls::name(Controls::picture(n)));
        stored->pixmap = loadPicture(storedPicturePath(n));
        m_stored[n - 2] = stored;
    }
}

const QPixmap &PictureStore::stored(Control picture) const
{
    Q_ASSERT(slot(picture) >= 0 && slot(picture) < Controls::StoredPictureCount);
    return m_stored[slot(picture)]->pixmap;
}
