// The sound library comes into the process with the first cue that sounds, and not
// before: start-up and a game waiting for its first cue hold nothing of Qt Multimedia
// or PulseAudio, and nor does a cue while the switch is off.
#include "librarysound.h"
#include "soundswitch.h"
#include "windowgame.h"

#include <QFile>
#include <QTest>

namespace {

// The files mapped into this process that belong to the sound machinery.
QStringList soundMappings()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(cannot read /proc/self/maps)")};
    QStringList found;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        for (const char *name : {"libQt6Multimedia", "libpulse", "vertigrad-sound"}) {
            if (line.contains(name) && !found.contains(QLatin1StringView(name)))
                found.append(QLatin1StringView(name));
        }
    }
    return found;
}

} // namespace

class TestSoundLoading : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadsAtTheFirstCueThatSounds();
};

void TestSoundLoading::loadsAtTheFirstCueThatSounds()
{
    WindowGame f;
    f.window.sound().setOutput(std::make_unique<LibrarySound>(QStringList{QStringLiteral(VERTIGRAD_SOUND_LIBRARY_PATH)}));
    f.loadAndShow();
    // The turn cycle hands the turn over: the game runs, waiting for its first cue.
    QTRY_COMPARE_WITH_TIMEOUT(f.game.moment(), Moment::SpinOrSay, 10000);
    QCOMPARE(soundMappings(), QStringList());

    f.window.sound().control()->click();
    f.window.playCue(Cue::DrumStep);
    QTest::qWait(200);
    QCOMPARE(soundMappings(), QStringList());

    f.window.sound().control()->click();
    f.window.playCue(Cue::DrumStep);
    QTRY_COMPARE_WITH_TIMEOUT(soundMappings().size(), 3, 5000);
}

QTEST_MAIN(TestSoundLoading)
#include "tst_soundloading.moc"
