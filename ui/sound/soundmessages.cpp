/*
 * Installs a message handler at most once. It drops log messages from the sound machinery and
 * counts the warnings and worse among them. Every other message goes to the previous handler, or
 * to stderr when there was none. report() prints at most one line per process, for whichever
 * trouble comes first. complaints() exposes the count so a caller can tell that a new warning
 * arrived.
 */
#include "soundmessages.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <sys/prctl.h>

namespace SoundMessages {

namespace {

std::atomic<bool> reported{false};
std::atomic<int> warnings{0};
QtMessageHandler passOn = nullptr;

// The sound thread, PulseAudio's own threads, or Qt Multimedia by its category.
bool fromSoundMachinery(const QMessageLogContext &context)
{
    // 13 is the prefix's length, so every subcategory of it matches too.
    if (context.category && std::strncmp(context.category, "qt.multimedia", 13) == 0)
        return true;
    const QCoreApplication *app = QCoreApplication::instance();
    // Messages on the GUI thread, or from before an application exists, are never matched by
    // thread name.
    if (!app || QThread::currentThread() == app->thread())
        return false;
    // PR_GET_NAME writes up to 16 bytes, terminator included.
    char name[16] = {};
    prctl(PR_GET_NAME, name);
    return std::strcmp(name, SoundThreadName) == 0 || std::strcmp(name, "threaded-ml") == 0;
}

void filter(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (fromSoundMachinery(context)) {
        // Debug and info messages are dropped without counting; anything worse bumps the count and
        // reports a lost server.
        if (type != QtDebugMsg && type != QtInfoMsg) {
            ++warnings;
            report(Trouble::ServerLost);
        }
        return;
    }
    if (passOn)
        passOn(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

QString textOf(Trouble trouble)
{
    switch (trouble) {
    case Trouble::NoLibrary:
        return QStringLiteral("не загружается библиотека звука");
    case Trouble::NoDevice:
        return QStringLiteral("нет устройства для звука");
    case Trouble::ServerLost:
        return QStringLiteral("звуковой сервер недоступен");
    case Trouble::ServerHangs:
        return QStringLiteral("звуковой сервер не отвечает");
    }
    return {};
}

} // namespace

void filterSoundMachinery()
{
    static const bool installed = [] {
        // The static initializer runs once, so the saved previous handler is never overwritten
        // with filter itself.
        passOn = qInstallMessageHandler(filter);
        return true;
    }();
    (void)installed;
}

int complaints()
{
    return warnings.load();
}

void report(Trouble trouble, const QString &detail)
{
    // The exchange makes the first caller on any thread the only one that prints.
    if (reported.exchange(true))
        return;
    QString line = QStringLiteral("Вертиград: игра идёт без звука: ") + textOf(trouble);
    if (!detail.isEmpty())
        line += QStringLiteral(" (%1)").arg(detail);
    std::fprintf(stderr, "%s.\n", line.toUtf8().constData());
    std::fflush(stderr);
}

} // namespace SoundMessages
