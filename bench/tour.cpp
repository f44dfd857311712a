// What a new tour costs as the word base grows: WordBase::draw (a counting pass and a
// fetching pass over the file) against the least any reader must do to visit every
// record twice, and the memory a draw needs.
//
//   vertigrad-bench-tour generate N FILE   N good records, Windows-1251, CR LF
//   vertigrad-bench-tour time FILE [--rounds R]
//   vertigrad-bench-tour memory FILE
//
// "time" interleaves, round after round: a draw with a random record (what a tour
// costs on average), a draw of a record in the file's last hundredth (the dearest
// tour), and two passes of QFile::readLine over the file (the yardstick). "memory"
// only draws, so the process's peak resident size is the draw's.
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

// The yardstick: every record read twice, record by record, and nothing else done.
qint64 twoPlainReads(const QString &path)
{
    char line[1024];
    qint64 records = 0;
    for (int pass = 0; pass < 2; ++pass) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        while (file.readLine(line, sizeof line) > 0)
            ++records;
    }
    return records;
}

// A generator whose first draw out of `records` lands in the last hundredth: the
// fetching pass then reads nearly the whole file.
Random dearestDraw(qint64 records)
{
    for (quint32 seed = 1;; ++seed) {
        Random probe(seed);
        if (qint64(probe.below(quint64(records))) >= records - std::max<qint64>(records / 100, 1))
            return Random(seed);
    }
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
    const qint64 records = twoPlainReads(path) / 2; // also brings the file into the page cache
    Random warmUp(1);
    if (records <= 0 || !base.draw(warmUp).record) {
        std::fprintf(stderr, "no usable base at %s\n", qPrintable(path));
        return 2;
    }
    Random rng(7);
    QList<double> random, dearest, plain;
    QElapsedTimer clock;
    for (int r = 0; r < rounds; ++r) {
        clock.start();
        const bool drawn = base.draw(rng).record.has_value();
        random.append(clock.nsecsElapsed() / 1e6);

        Random late = dearestDraw(records);
        clock.start();
        const bool lateDrawn = base.draw(late).record.has_value();
        dearest.append(clock.nsecsElapsed() / 1e6);

        clock.start();
        const qint64 read = twoPlainReads(path);
        plain.append(clock.nsecsElapsed() / 1e6);
        if (!drawn || !lateDrawn || read != 2 * records) {
            std::fprintf(stderr, "round %d went wrong\n", r);
            return 1;
        }
        std::printf("round %d random %.3f dearest %.3f plain %.3f ms\n", r, random.last(), dearest.last(),
                    plain.last());
    }
    auto stats = [](const char *name, const QList<double> &v) {
        std::printf(" %s_median=%.3f %s_min=%.3f %s_max=%.3f", name, median(v), name,
                    *std::min_element(v.begin(), v.end()), name, *std::max_element(v.begin(), v.end()));
    };
    std::printf("result records=%lld rounds=%d", static_cast<long long>(records), rounds);
    stats("random", random);
    stats("dearest", dearest);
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
