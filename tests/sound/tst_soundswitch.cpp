// The sound switch on the window: the cues go to the sound output only while it is on;
// a click, F2 or Space on the focused switch turns it, and the choice is remembered in
// the configuration folder for the next start, which --no-sound starts silent without
// touching it. It stands where no control of the design does, named for a screen
// reader, after the design's controls in the tab order.
#include "soundsetting.h"
#include "soundswitch.h"
#include "windowgame.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

namespace {

QString configFile()
{
    return QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("vertigrad/vertigrad.conf"));
}

// What the configuration file says of the sound, read as text: "" while it says nothing.
QString rememberedText()
{
    QFile file(configFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith("sound="))
            return QString::fromLatin1(line.mid(6).trimmed());
    }
    return {};
}

enum class Way { Click, F2, SpaceOnFocus };

void turn(WindowGame &f, Way way)
{
    SoundSwitch *control = f.window.sound().control();
    switch (way) {
    case Way::Click:
        QTest::mouseClick(control, Qt::LeftButton);
        break;
    case Way::F2:
        QTest::keyClick(&f.window, Qt::Key_F2);
        break;
    case Way::SpaceOnFocus:
        control->setFocus(Qt::TabFocusReason);
        QTest::keyClick(&f.window, Qt::Key_Space);
        break;
    }
}

} // namespace

class TestSoundSwitch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void startsOnAndPassesCuesOn();
    void turnsAndIsRememberedForTheNextStart_data();
    void turnsAndIsRememberedForTheNextStart();
    void noSoundStartsSilentAndLeavesTheChoice();
    void standsApartNamedAndLastInTabOrder();
};

void TestSoundSwitch::init()
{
    QVERIFY2(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"), "runs with a configuration folder of its own");
    QFile::remove(configFile());
    SoundSetting::setStartSilent(false);
}

void TestSoundSwitch::startsOnAndPassesCuesOn()
{
    WindowGame f;
    f.loadAndShow();
    QVERIFY(f.window.sound().isOn());
    QVERIFY(f.window.sound().control()->isChecked());
    f.window.playCue(Cue::LetterFound);
    f.window.playCue(Cue::DrumStep);
    QCOMPARE(f.sound->cues, (QList<Cue>{Cue::LetterFound, Cue::DrumStep}));
    QCOMPARE(rememberedText(), QString()); // nothing written until the player chooses
}

void TestSoundSwitch::turnsAndIsRememberedForTheNextStart_data()
{
    QTest::addColumn<Way>("way");
    QTest::newRow("click") << Way::Click;
    QTest::newRow("F2") << Way::F2;
    QTest::newRow("Space on the focused switch") << Way::SpaceOnFocus;
}

void TestSoundSwitch::turnsAndIsRememberedForTheNextStart()
{
    QFETCH(Way, way);
    {
        WindowGame f;
        f.loadAndShow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        turn(f, way);
        QVERIFY(!f.window.sound().isOn());
        f.window.playCue(Cue::WordSolved);
        QVERIFY(f.sound->cues.isEmpty());
        QCOMPARE(rememberedText(), QStringLiteral("false"));
    }
    {
        WindowGame next;
        next.loadAndShow();
        QVERIFY(QTest::qWaitForWindowActive(&next.window));
        QVERIFY(!next.window.sound().isOn());
        turn(next, way);
        QVERIFY(next.window.sound().isOn());
        next.window.playCue(Cue::WordSolved);
        QCOMPARE(next.sound->cues, QList<Cue>{Cue::WordSolved});
        QCOMPARE(rememberedText(), QStringLiteral("true"));
    }
    WindowGame third;
    QVERIFY(third.window.sound().isOn());
}

void TestSoundSwitch::noSoundStartsSilentAndLeavesTheChoice()
{
    SoundSetting::remember(true);
    const QByteArray before = [] {
        QFile file(configFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    SoundSetting::setStartSilent(true);
    {
        WindowGame f;
        f.loadAndShow();
        QVERIFY(!f.window.sound().isOn());
        f.window.playCue(Cue::HumanWins);
        QVERIFY(f.sound->cues.isEmpty());
    }
    QFile file(configFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    QCOMPARE(rememberedText(), QStringLiteral("true"));
    // The next start without the option sounds again.
    SoundSetting::setStartSilent(false);
    WindowGame next;
    QVERIFY(next.window.sound().isOn());
}

void TestSoundSwitch::standsApartNamedAndLastInTabOrder()
{
    WindowGame f;
    SoundSwitch *control = f.window.sound().control();
    QCOMPARE(control->parentWidget(), &f.window);
    QVERIFY(QRect(QPoint(), f.window.size()).contains(control->geometry()));
    for (int i = int(Control::Form1) + 1; i < int(Control::Count); ++i) {
        const QWidget *w = f.window.control(Control(i));
        if (!w)
            continue;
        const QRect placed(w->mapTo(&f.window, QPoint()), w->size());
        QVERIFY2(!placed.intersects(control->geometry()), qPrintable(w->objectName()));
    }
    QCOMPARE(control->accessibleName(), QStringLiteral("Звук"));
    QVERIFY(control->toolTip().contains(QStringLiteral("F2")));
    QVERIFY(control->toolTip().contains(QStringLiteral("звук")));

    // From the switch on, Tab comes back to Command1 before it reaches the switch again:
    // every control of the design that takes the focus comes before it.
    QList<QWidget *> chain;
    for (QWidget *w = f.window.control(Control::Command1)->nextInFocusChain(); w != control; w = w->nextInFocusChain())
        chain.append(w);
    for (QWidget *w = control->nextInFocusChain(); w != f.window.control(Control::Command1); w = w->nextInFocusChain())
        QVERIFY2(!(w->focusPolicy() & Qt::TabFocus) || w == &f.window, qPrintable(w->objectName()));
    QVERIFY(chain.contains(f.window.control(Control::Command4)));
}

QTEST_MAIN(TestSoundSwitch)
#include "tst_soundswitch.moc"
