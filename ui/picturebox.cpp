#include "picturebox.h"

#include "picturestore.h"

#include <QPainter>

PictureBox::PictureBox(const PictureStore &store, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
{
}

void PictureBox::setPicture(Control stored)
{
    if (stored == m_picture)
        return;
    m_picture = stored;
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (m_picture == Control::Count)
        return;
    if (m_unpacked != m_picture) {
        m_image = m_store.stored(m_picture);
        m_unpacked = m_picture;
    }
    // Cut to the box at its right and bottom edges, like a picture in a picture box.
    QPainter(this).drawImage(QPoint(0, 0), m_image);
}
