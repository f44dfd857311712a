// Plays whole games on the rules with a random human, checking after every event
// that the game still holds together.
//
//   vertigrad-sim [--games N] [--from SEED] [--repeat] [--base FILE]
//   vertigrad-sim --seed SEED [--trace]      replays one game
//
// A failing game prints its seed and the command that replays it.
#include "endings.h"
#include "fakestudio.h"
#include "invariants.h"
#include "randomplayer.h"
#include "shippedbase.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <random>
#include <cstdio>

namespace {

// A game ends within this many human actions, or it is stuck.
constexpr int MaxEvents = 20000;

// traceHash lets --repeat compare two runs of the same seed; ending stays None unless the game
// reached checkEnding and passed it.
struct Result {
    QString failure; // empty when the game was sound
    quint64 traceHash = 0;
    Ending ending = Ending::None;
    int events = 0;
};

Result playGame(const QByteArray &base, quint32 seed, bool trace)
{
    FakeStudio studio(WordBase::fromBytes(base), seed);
    FakeScreen &screen = studio.screen;
    Game &game = studio.game;
    screen.tracing = trace;
    // The empty lambda discards every problem the word base reports.
    studio.base.setProblemReporter([](const QString &) {});
    // The player and the box times get seeds XORed with two different constants, so their random
    // streams differ from each other but stay fixed for each game seed.
    RandomPlayer player(screen, game, seed ^ 0x5bd1e995u);
    InvariantChecker checker(screen, game);
    // Hooks the checker into the clock before every tick, so a fault at the moment the drum stops
    // is caught even though check() runs only between human actions.
    screen.beforeTick = [&checker](const GameClock::Next &next) { checker.beforeTick(next); };
    // The human keeps a box open for a while, or answers it at once.
    std::mt19937 boxTimes(seed ^ 0x2545f491u);
    screen.boxSpan = [&boxTimes] {
        // About half of the boxes are answered at once (span 0); the rest stay open for a span
        // from 1 to 4000 drawn from the same generator.
        return std::uniform_int_distribution<int>(0, 1)(boxTimes) ? std::uniform_int_distribution<qint64>(1, 4000)(boxTimes) : 0;
    };

    Result result;
    // Whatever the outcome, this records the trace hash and the event count and prints the trace
    // when tracing is on.
    auto finish = [&](QString failure) {
        result.failure = std::move(failure);
        result.traceHash = screen.traceHash();
        result.events = player.events();
        if (trace) {
            for (const QString &line : std::as_const(screen.trace))
                std::printf("%s\n", qPrintable(line));
        }
        return result;
    };

    // Checked once before the human acts, so a faulty start-up is reported apart from the events.
    game.Form_Load();
    if (QString wrong = checker.check(); !wrong.isEmpty())
        return finish(QStringLiteral("after start-up: ") + wrong);
    while (!screen.closed()) {
        // MaxEvents bounds the loop: a game still open after 20000 events counts as stuck.
        if (player.events() >= MaxEvents)
            return finish(QStringLiteral("no end after %1 events").arg(MaxEvents));
        player.act();
        // A fault found by the player takes precedence; the checker runs only when the player
        // found none.
        QString wrong = player.fault();
        if (wrong.isEmpty())
            wrong = checker.check();
        if (!wrong.isEmpty())
            return finish(QStringLiteral("after event %1: %2").arg(player.events()).arg(wrong));
    }
    if (QString wrong = checkEnding(screen, game.state()); !wrong.isEmpty())
        return finish(wrong);
    result.ending = game.ending();

    // The end is final: whatever the human still does changes nothing.
    const quint64 hash = screen.traceHash();
    // Twenty more actions after the end must leave the trace hash unchanged and raise no player
    // fault.
    for (int i = 0; i < 20; ++i)
        player.act();
    if (screen.traceHash() != hash || !player.fault().isEmpty())
        return finish(QStringLiteral("the game went on after its end"));
    return finish({});
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("Seeded whole-game simulation of Vertigrad"));
    cli.addHelpOption();
    const QCommandLineOption gamesOption(QStringLiteral("games"), QStringLiteral("Games to play."), QStringLiteral("N"), QStringLiteral("1000"));
    const QCommandLineOption fromOption(QStringLiteral("from"), QStringLiteral("First seed."), QStringLiteral("SEED"), QStringLiteral("1"));
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("Replay this one game."), QStringLiteral("SEED"));
    const QCommandLineOption traceOption(QStringLiteral("trace"), QStringLiteral("Print every screen operation of a replayed game."));
    const QCommandLineOption repeatOption(QStringLiteral("repeat"), QStringLiteral("Play every game twice and compare the traces."));
    const QCommandLineOption baseOption(QStringLiteral("base"), QStringLiteral("Word base."), QStringLiteral("FILE"), shippedBasePath());
    cli.addOptions({gamesOption, fromOption, seedOption, traceOption, repeatOption, baseOption});
    cli.process(app);

    QFile file(cli.value(baseOption));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(file.fileName()));
        // Exit code 2 means the base could not be read, 1 means a game failed, and 0 means every
        // game passed.
        return 2;
    }
    const QByteArray base = file.readAll();

    const bool single = cli.isSet(seedOption);
    // --seed overrides --from and --games and plays exactly one game. QString::toUInt gives 0 on
    // text that is not a number.
    const quint32 first = (single ? cli.value(seedOption) : cli.value(fromOption)).toUInt();
    const qint64 games = single ? 1 : cli.value(gamesOption).toLongLong();
    const bool repeat = cli.isSet(repeatOption);

    std::array<qint64, PlayedEndings.size()> endings{};
    qint64 events = 0;
    QElapsedTimer clock;
    clock.start();
    for (qint64 i = 0; i < games; ++i) {
        // Seeds run consecutively from the first and wrap modulo 2^32 because of the quint32
        // arithmetic.
        const quint32 seed = first + quint32(i);
        // Tracing is honoured only when a single game is replayed.
        const Result result = playGame(base, seed, single && cli.isSet(traceOption));
        QString failure = result.failure;
        // The second run happens only when the first one passed, and it runs without tracing.
        if (failure.isEmpty() && repeat && playGame(base, seed, false).traceHash != result.traceHash)
            failure = QStringLiteral("the same seed gave another trace");
        if (!failure.isEmpty()) {
            std::printf("FAIL seed %u: %s\nreplay: vertigrad-sim --seed %u --trace\n", seed, qPrintable(failure), seed);
            return 1;
        }
        // Tallies the game under the index of its ending in PlayedEndings.
        ++endings[std::find(PlayedEndings.begin(), PlayedEndings.end(), result.ending) - PlayedEndings.begin()];
        events += result.events;
        if (single)
            std::printf("seed %u: %s after %d events, trace %016llx\n", seed, endingName(result.ending),
                        result.events, static_cast<unsigned long long>(result.traceHash));
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    std::printf("%lld games%s, %lld events, %.2f s, %.0f games/s; endings:", static_cast<long long>(games),
                repeat ? " (each twice, same traces)" : "", static_cast<long long>(events), seconds,
                games / seconds * (repeat ? 2 : 1));
    for (size_t e = 0; e < PlayedEndings.size(); ++e)
        std::printf(" %s %lld%s", endingName(PlayedEndings[e]), static_cast<long long>(endings[e]),
                    e + 1 < PlayedEndings.size() ? "," : "\n");
    return 0;
}
