// Whole games per second on the rules alone: the random player against the two
// computer players on the fake screen, with none of the simulator's checks, so the
// figure is the rules' own cost (the simulator, tests/sim, gives it with the checks).
//
//   vertigrad-bench-games [--games N] [--from SEED] [--base FILE]
#include "fakestudio.h"
#include "randomplayer.h"
#include "shippedbase.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

namespace {

// The simulator's limit: a game not over by then is stuck.
constexpr int MaxEvents = 20000;

qint64 playGames(const QByteArray &bytes, quint32 first, qint64 games, qint64 *events)
{
    qint64 stuck = 0;
    for (qint64 i = 0; i < games; ++i) {
        const quint32 seed = first + quint32(i);
        FakeStudio studio(WordBase::fromBytes(bytes), seed);
        studio.base.setProblemReporter([](const QString &) {});
        RandomPlayer player(studio.screen, studio.game, seed ^ 0x5bd1e995u);
        studio.game.Form_Load();
        if (!player.playToEnd(MaxEvents))
            ++stuck;
        *events += player.events();
    }
    return stuck;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser cli;
    const QCommandLineOption gamesOption(QStringLiteral("games"), QStringLiteral("Games to play."),
                                         QStringLiteral("N"), QStringLiteral("20000"));
    const QCommandLineOption fromOption(QStringLiteral("from"), QStringLiteral("First seed."),
                                        QStringLiteral("SEED"), QStringLiteral("1"));
    const QCommandLineOption baseOption(QStringLiteral("base"), QStringLiteral("Word base."),
                                        QStringLiteral("FILE"), shippedBasePath());
    cli.addOptions({gamesOption, fromOption, baseOption});
    cli.addHelpOption();
    cli.process(app);

    QFile file(cli.value(baseOption));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(file.fileName()));
        return 2;
    }
    const QByteArray bytes = file.readAll();
    const qint64 games = cli.value(gamesOption).toLongLong();
    const quint32 first = cli.value(fromOption).toUInt();

    qint64 events = 0;
    QElapsedTimer clock;
    clock.start();
    const qint64 stuck = playGames(bytes, first, games, &events);
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    std::printf("result games=%lld events=%lld stuck=%lld seconds=%.3f games_per_s=%.0f\n",
                static_cast<long long>(games), static_cast<long long>(events), static_cast<long long>(stuck),
                seconds, double(games) / seconds);
    return stuck ? 1 : 0;
}
