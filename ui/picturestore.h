#pragma once

#include "controls.h"

#include <QIcon>
#include <QObject>
#include <QPixmap>

#include <array>

// The window's pictures, decoded once before the window is shown: the background,
// the icon, and the 18 stored pictures Picture2..Picture19 (the 16 drum frames and
// the host with his mouth open and closed). A drum step or a mouth movement only
// hands over a ready pixmap.
class PictureStore : public QObject
{
    Q_OBJECT
public:
    explicit PictureStore(QObject *parent = nullptr);

    const QPixmap &background() const { return m_background; }
    const QIcon &icon() const { return m_icon; }
    const QPixmap &stored(Control picture) const; // Picture2..Picture19

private:
    QPixmap m_background;
    QIcon m_icon;
    // Named objects, children of the store, so each keeps its control name.
    struct StoredPicture : QObject {
        QPixmap pixmap;
    };
    std::array<StoredPicture *, Controls::StoredPictureCount> m_stored{};
};
