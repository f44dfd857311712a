// What a new tour costs as the word base grows: WordBase::draw (one pass over the
// file) against the least any reader must do to visit every record once, and the
// memory a draw needs.
//
//   vertigrad-bench-tour generate N FILE   N good records, Windows-1251, CR LF
//   vertigrad-bench-tour time FILE [--rounds R]
//   vertigrad-bench-tour memory FILE
//
// "time" interleaves, round after round, a draw and one pass of QFile::readLine over
// the file (the yardstick). A draw reads the whole file whichever record it keeps, so
// one draw is as dear as another. "memory" only draws, so the process's peak resident
// size is the draw's.
#include "random.h"
#include "wordbase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

namespace {

// А..Я in Windows-1251 are the bytes 0xC0..0xDF.
QByteArray capitals(QRandomGenerator &rng, int minLength, int maxLength)
{
    QByteArray out(rng.bounded(minLength, maxLength + 1), Qt::Uninitialized);
    for (char &c : out)
        c = char(0xC0 + rng.bounded(32));
    return out;
}

int generate(qint64 records, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 2;
    }
    QRandomGenerator rng(20240613);
    QList<QByteArray> themes;
    for (int i = 0; i < 23; ++i) // as many themes as the shipped base
        themes.append(capitals(rng, 4, 10));
    QByteArray block;
    for (qint64 i = 0; i < records; ++i) {
        block += themes[rng.bounded(int(themes.size()))];
        block += ' ';
        block += capitals(rng, 3, 12); // fits the 14 cells of the board
        block += "\r\n";
        if (block.size() > (1 << 20)) {
            file.write(block);
            block.clear();
        }
    }
    file.write(block);
    return file.error() == QFileDevice::NoError ? 0 : 2;
}

// The yardstick: every record read once, line by line, and nothing else done.
qint64 onePlainRead(const QString &path)
{
    char line[1024];
    qint64 records = 0;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    while (file.readLine(line, sizeof line) > 0)
        ++records;
    return records;
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

qint64 statusKib(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

int timeDraws(const QString &path, int rounds)
{
    WordBase base(path);
    base.setProblemReporter([](const QString &line) { std::fprintf(stderr, "%s\n", qPrintable(line)); });
    const qint64 records = onePlainRead(path); // also brings the file into the page cache
    Random warmUp(1);
    if (records <= 0 || !base.draw(warmUp).record) {
        std::fprintf(stderr, "no usable base at %s\n", qPrintable(path));
        return 2;
    }
    Random rng(7);
    QList<double> draw, plain;
    QElapsedTimer clock;
    for (int r = 0; r < rounds; ++r) {
        clock.start();
        const bool drawn = base.draw(rng).record.has_value();
        draw.append(clock.nsecsElapsed() / 1e6);

        clock.start();
        const qint64 read = onePlainRead(path);
        plain.append(clock.nsecsElapsed() / 1e6);
        if (!drawn || read != records) {
            std::fprintf(stderr, "round %d went wrong\n", r);
            return 1;
        }
        std::printf("round %d draw %.3f plain %.3f ms\n", r, draw.last(), plain.last());
    }
    auto stats = [](const char *name, const QList<double> &v) {
        std::printf(" %s_median=%.3f %s_min=%.3f %s_max=%.3f", name, median(v), name,
                    *std::min_element(v.begin(), v.end()), name, *std::max_element(v.begin(), v.end()));
    };
    std::printf("result records=%lld rounds=%d", static_cast<long long>(records), rounds);
    stats("draw", draw);
    stats("plain", plain);
    std::printf("\n");
    return 0;
}

int drawMemory(const QString &path)
{
    const qint64 before = statusKib("VmHWM");
    WordBase base(path);
    base.setProblemReporter([](const QString &) {});
    Random rng(11);
    for (int i = 0; i < 3; ++i) {
        if (!base.draw(rng).record) {
            std::fprintf(stderr, "no usable base at %s\n", qPrintable(path));
            return 2;
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("result hwm_before_kib=%lld hwm_kib=%lld maxrss_kib=%ld\n", static_cast<long long>(before),
                static_cast<long long>(statusKib("VmHWM")), usage.ru_maxrss);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    if (mode == QStringLiteral("generate") && args.size() == 4)
        return generate(args[2].toLongLong(), args[3]);
    if (mode == QStringLiteral("time") && args.size() >= 3) {
        const qsizetype at = args.indexOf(QStringLiteral("--rounds"));
        return timeDraws(args[2], at > 0 ? std::max(1, args.value(at + 1).toInt()) : 7);
    }
    if (mode == QStringLiteral("memory") && args.size() == 3)
        return drawMemory(args[2]);
    std::fprintf(stderr, "usage: %s generate N FILE | time FILE [--rounds R] | memory FILE\n", argv[0]);
    return 2;
}
