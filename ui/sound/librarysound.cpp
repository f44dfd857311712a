#include "librarysound.h"

#include "soundmessages.h"
#include "soundplayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QPluginLoader>
#include <QThread>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// A cue this old when the thread gets to it has lost its moment.
constexpr qint64 StaleNs = 100'000'000;
// The server is taken to hang when a call into it has not come back by then.
constexpr qint64 HangNs = 1'000'000'000;
// How long a closing window lets the sound thread end its calls into the server.
constexpr int EndWaitMs = 500;

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

class LibrarySound::Thread : public QThread
{
public:
    explicit Thread(const QStringList &places) : m_places(places)
    {
        setObjectName(QLatin1StringView(SoundMessages::SoundThreadName));
    }

    // GUI thread: hands a cue over, or drops it while no player is ready.
    void post(Sounds::Id sound, qint64 stampNs)
    {
        QMutexLocker lock(&m_mutex);
        if (m_context)
            QMetaObject::invokeMethod(m_context, [this, sound, stampNs] { playNow(sound, stampNs); },
                                      Qt::QueuedConnection);
    }

    // Since when the thread has been in a call that may wait on the server; 0: none.
    qint64 busySince() const { return m_busySince.load(); }

protected:
    void run() override
    {
        m_busySince = nowNs();
        m_factory = load();
        if (m_factory)
            makePlayer();
        m_busySince = 0;
        if (!m_player)
            return;
        QObject context;
        setContext(&context);
        exec();
        setContext(nullptr);
        m_busySince = nowNs();
        m_player.reset();
        m_busySince = 0;
    }

private:
    SoundPlayerFactory *load()
    {
        for (const QString &place : m_places) {
            if (!QFileInfo::exists(place))
                continue;
            // Never unloaded: Qt Multimedia keeps threads and exit handlers of its own.
            QPluginLoader loader(place);
            if (auto *factory = qobject_cast<SoundPlayerFactory *>(loader.instance()))
                return factory;
            SoundMessages::report(SoundMessages::Trouble::NoLibrary, loader.errorString());
            return nullptr;
        }
        SoundMessages::report(SoundMessages::Trouble::NoLibrary, m_places.join(QStringLiteral(", ")));
        return nullptr;
    }

    // Qt Multimedia goes on feeding a stream that failed with its server (its sink
    // removed), on a timer of this thread: after a complaint the player is made anew,
    // which ends the streams it had.
    void makePlayer()
    {
        m_player.reset();
        m_complaintsSeen = SoundMessages::complaints();
        m_player = m_factory->create();
    }

    void setContext(QObject *context)
    {
        QMutexLocker lock(&m_mutex);
        m_context = context;
    }

    void playNow(Sounds::Id sound, qint64 stampNs)
    {
        if (nowNs() - stampNs > StaleNs)
            return;
        m_busySince = nowNs();
        if (SoundMessages::complaints() != m_complaintsSeen)
            makePlayer();
        const bool played = m_player->play(sound);
        m_busySince = 0;
        if (!played)
            SoundMessages::report(SoundMessages::Trouble::NoDevice);
    }

    const QStringList m_places;
    SoundPlayerFactory *m_factory = nullptr;
    std::unique_ptr<SoundPlayer> m_player;
    int m_complaintsSeen = 0;
    QMutex m_mutex;
    QObject *m_context = nullptr; // where cues are posted; guarded by m_mutex
    std::atomic<qint64> m_busySince{0};
};

LibrarySound::LibrarySound(const QStringList &libraryPlaces) : m_places(libraryPlaces) {}

LibrarySound::~LibrarySound()
{
    if (!m_thread)
        return;
    m_thread->quit();
    if (m_thread->wait(QDeadlineTimer(EndWaitMs)))
        return;
    // Still waiting on a server that does not answer. Nothing waits for a sound, so the
    // program ends now; its exit handlers would wait on that server too (Qt
    // Multimedia's PulseAudio connection closes in one).
    std::fflush(nullptr);
    std::_Exit(m_exitStatus);
}

QStringList LibrarySound::installedPlaces()
{
    const QDir here(QCoreApplication::applicationDirPath());
    const QString file = QStringLiteral(VERTIGRAD_SOUND_LIBRARY);
    return {here.filePath(QStringLiteral(VERTIGRAD_SOUND_FROM_BIN "/") + file), here.filePath(file)};
}

void LibrarySound::play(Cue cue)
{
    const qint64 now = nowNs();
    if (!m_thread) {
        SoundMessages::filterSoundMachinery();
        // The desktop's mixer lists the game by its own name and icon, not Qt's
        // program name; PulseAudio reads these when Qt Multimedia connects.
        qputenv("PULSE_PROP_OVERRIDE_application.name", QByteArrayLiteral("Вертиград"));
        qputenv("PULSE_PROP_OVERRIDE_application.icon_name", QByteArrayLiteral(VERTIGRAD_APP_ID));
        m_thread = std::make_unique<Thread>(m_places);
        m_thread->start();
        return; // this cue comes before the library is ready
    }
    if (const qint64 busy = m_thread->busySince(); busy && now - busy > StaleNs) {
        if (now - busy > HangNs)
            SoundMessages::report(SoundMessages::Trouble::ServerHangs);
        return;
    }
    m_thread->post(Sounds::forCue(cue).id, now);
}

void LibrarySound::closing(int exitStatus)
{
    m_exitStatus = exitStatus;
    if (m_thread)
        m_thread->quit();
}
