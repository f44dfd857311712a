/*
 * Ties the sound switch to the remembered setting and to F2. Cues reach an output only while the
 * switch is checked, and the library output is made lazily. When the window closes, its status
 * goes to whichever output exists.
 */
#include "studiosound.h"

#include "librarysound.h"
#include "mainwindow.h"
#include "soundsetting.h"
#include "soundswitch.h"

#include <QShortcut>

StudioSound::StudioSound(MainWindow &window) : QObject(&window), m_switch(new SoundSwitch(&window))
{
    // setChecked emits no clicked, so a silent start does not overwrite the remembered choice.
    m_switch->setChecked(SoundSetting::remembered() && !SoundSetting::startsSilent());
    // The player's own choice, by the mouse, the keyboard focus or F2, is remembered.
    connect(m_switch, &QAbstractButton::clicked, this, [](bool on) { SoundSetting::remember(on); });
    auto *key = new QShortcut(QKeySequence(Qt::Key_F2), &window);
    // F2 goes through click(), which emits clicked as a mouse click does, so F2 is remembered too.
    connect(key, &QShortcut::activated, m_switch, &QAbstractButton::click);
    connect(&window, &MainWindow::closed, this, [this](int status) {
        if (m_output)
            m_output->closing(status);
    });
}

StudioSound::~StudioSound() = default;

void StudioSound::play(Cue cue)
{
    if (!isOn())
        return;
    // Made only at the first cue that sounds; an output given by setOutput before then is kept.
    if (!m_output)
        m_output = std::make_unique<LibrarySound>();
    m_output->play(cue);
}

bool StudioSound::isOn() const
{
    return m_switch->isChecked();
}

void StudioSound::setOutput(std::unique_ptr<SoundOutput> output)
{
    m_output = std::move(output);
}
