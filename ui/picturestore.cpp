#include "picturestore.h"

#include "pictures.h"

#include <QGuiApplication>

namespace {

QString storedPicturePath(int n) // Picture2..Picture19
{
    if (n == 18)
        return QStringLiteral(":/pictures/host-open.png");
    if (n == 19)
        return QStringLiteral(":/pictures/host-closed.png");
    return QStringLiteral(":/pictures/drum-%1.png").arg(n - 1, 2, 10, QLatin1Char('0'));
}

// QPixmap::load does not look for the @2x file by itself: ask for it on a
// high-density screen, and Qt takes the pixel ratio from its name.
QPixmap loadSharp(const QString &path)
{
    if (qApp->devicePixelRatio() > 1.0) {
        QPixmap sharp(QString(path).replace(QStringLiteral(".png"), QStringLiteral("@2x.png")));
        if (!sharp.isNull())
            return sharp;
    }
    return QPixmap(path);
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
    m_background = loadSharp(QStringLiteral(":/pictures/background.png"));
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        m_icon.addFile(QStringLiteral(":/pictures/icon-%1.png").arg(size), QSize(size, size));
    for (int n = 2; n <= 19; ++n) {
        auto *stored = new StoredPicture;
        stored->setParent(this);
        stored->setObjectName(Controls::name(Controls::picture(n)));
        stored->pixmap = loadSharp(storedPicturePath(n));
        m_stored[n - 2] = stored;
    }
}

const QPixmap &PictureStore::stored(Control picture) const
{
    Q_ASSERT(slot(picture) >= 0 && slot(picture) < Controls::StoredPictureCount);
    return m_stored[slot(picture)]->pixmap;
}
