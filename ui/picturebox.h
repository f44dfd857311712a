#pragma once

#include "controls.h"

#include <QImage>
#include <QWidget>

class PictureStore;

// A visible picture box (Baraban, Picture1): it shows one of the stored pictures,
// unpacked when the box is painted, so a run of picture changes between two paints
// costs only the last.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    PictureBox(const PictureStore &store, QWidget *parent);

    void setPicture(Control stored);
    Control picture() const { return m_picture; } // Control::Count for none yet

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const PictureStore &m_store;
    Control m_picture = Control::Count;
    Control m_unpacked = Control::Count; // what m_image holds
    QImage m_image;
};
