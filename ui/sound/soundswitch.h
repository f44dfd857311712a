#pragma once

#include <QAbstractButton>

// The studio's sound switch: a small console key with a loudspeaker on it, its sound
// waves out while the sound is on (checked), crossed out while it is off. It stands on
// the right brick wall, where no control of the design stands.
class SoundSwitch : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr QRect Place{854, 30, 28, 22};

    explicit SoundSwitch(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
