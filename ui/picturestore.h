#pragma once

#include "controls.h"

#include <QIcon>
#include <QImage>
#include <QObject>
#include <QPixmap>

#include <array>

// The window's pictures: the background, the icon, and the stored pictures
// Picture2..Picture19 (the 16 drum pictures and the host with his mouth open and
// closed). The background, the icon and the host are unpacked before the window is
// shown; a drum picture is unpacked only when a box shows it (Pictures::Picture::
// unpackedWhenShown), so the window never holds more than the one on show.
class PictureStore : public QObject
{
    Q_OBJECT
public:
    explicit PictureStore(QObject *parent = nullptr);

    const QImage &background() const { return m_background; }
    const QIcon &icon() const { return m_icon; }
    // Picture2..Picture19; a drum picture is unpacked anew on every call.
    QImage stored(Control picture) const;

private:
    // Named objects, children of the store, so each keeps its control name.
    struct StoredPicture : QObject {
        QString resource; // where the program carries it for this screen
        qreal ratio = 1;  // its pixels' density: 2 for an @2x picture
        QImage held;      // null for one unpacked when shown
    };
    StoredPicture &slot(Control picture) const;

    QImage m_background; // kept in its 24-bit form, which a pixmap would widen to 32
    QIcon m_icon;
    std::array<StoredPicture *, Controls::StoredPictureCount> m_stored{};
};
