#include "wordbase.h"

#include "baselocator.h"
#include "random.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr qint64 ChunkBytes = 64 * 1024;

const QString BaseFormatHint = QStringLiteral(
    "Каждая строка должна содержать тему, один пробел и слово из заглавных русских букв, "
    "например:\nЖИВОТНОЕ КОШКА");

// Streams the records of a device to visit(raw, encoding). The encoding is sniffed
// from the first chunk, whose byte order mark is then passed over.
template <typename Visit>
bool forEachRecord(QIODevice &device, Visit &&visit)
{
    QByteArray chunk(ChunkBytes, Qt::Uninitialized);
    std::optional<RecordSplitter> splitter;
    Encoding encoding = Encoding::Windows1251;
    auto sink = [&](const RecordSplitter::Raw &raw) { visit(raw, encoding); };
    for (;;) {
        const qint64 got = device.read(chunk.data(), chunk.size());
        if (got < 0)
            return false;
        if (got == 0)
            break;
        QByteArrayView bytes(chunk.constData(), got);
        if (!splitter) {
            encoding = detectEncoding(bytes, device.atEnd());
            if (encoding == Encoding::Utf8)
                bytes = bytes.sliced(byteOrderMarkLength(bytes));
            splitter.emplace(encoding);
        }
        splitter->feed(bytes, sink);
    }
    if (splitter)
        splitter->finish(sink);
    return true;
}

// One record kept out of a stream, each equally likely: the k-th usable record
// replaces the kept one with chance 1/k. Instead of a draw per record, the next one
// to replace it is drawn at once: after keeping record i it is J = floor(i / u) + 1,
// u in (0, 1], as P(J > m) = P(u <= i / m) = i / m is the chance that none of
// records i+1..m replaces it. So a pass draws about ln n numbers, not n.
qint64 nextReplacing(qint64 kept, Random &rng)
{
    const double next = std::floor(double(kept) / rng.fraction()) + 1;
    return next < 0x1p62 ? qint64(next) : std::numeric_limits<qint64>::max();
}

} // namespace

WordBase::WordBase(QString path)
    : m_places{std::move(path)}
{
}

WordBase::WordBase(QStringList places)
    : m_places(std::move(places))
{
}

WordBase WordBase::fromBytes(QByteArray bytes, QString name)
{
    WordBase base(std::move(name));
    base.m_bytes = std::move(bytes);
    base.m_inMemory = true;
    return base;
}

void WordBase::setProblemReporter(std::function<void(const QString &)> report)
{
    m_report = std::move(report);
}

QString WordBase::shownName(const QString &path) const
{
    return m_inMemory ? path : QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

void WordBase::setCheckerCommand(QString command)
{
    m_checkerCommand = std::move(command);
}

// Whoever made an unusable base is sent to the checker, which names every line the
// game skips (the game itself tells only standard error).
QString WordBase::withCheckerAdvice(const QString &message, const QString &shownPath) const
{
    if (m_checkerCommand.isEmpty())
        return message;
    return message + QStringLiteral("\n\nПроверить файл поможет команда:\n%1 check %2")
                         .arg(m_checkerCommand, BaseLocator::shellWord(shownPath));
}

QString WordBase::readError(const QString &path) const
{
    const QString shown = shownName(path);
    return withCheckerAdvice(QStringLiteral("Ошибка чтения файла со словами для игры:\n%1").arg(shown), shown);
}

std::unique_ptr<QIODevice> WordBase::open(const QString &path, QString *error) const
{
    if (m_inMemory) {
        auto buffer = std::make_unique<QBuffer>();
        buffer->setData(m_bytes);
        buffer->open(QIODevice::ReadOnly);
        return buffer;
    }
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        QStringList shown;
        for (const QString &place : m_places)
            shown.append(shownName(place));
        *error = QStringLiteral("Не найден файл со словами для игры:\n%1").arg(shown.join(u'\n'));
        return nullptr;
    }
    if (!info.isFile()) {
        *error = QStringLiteral("Вместо файла со словами для игры найдена папка:\n%1").arg(shownName(path));
        return nullptr;
    }
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Не удалось открыть файл со словами для игры:\n%1\n\nПроверьте права на чтение.")
                     .arg(shownName(path));
        return nullptr;
    }
    return file;
}

void WordBase::reportSkipped(const QString &path, qint64 line, RecordProblem problem) const
{
    const QString report =
        QStringLiteral("%1:%2: запись пропущена: %3").arg(shownName(path)).arg(line).arg(describe(problem));
    if (m_report)
        m_report(report);
    else
        std::fprintf(stderr, "%s\n", qPrintable(report));
}

WordBase::Draw WordBase::draw(Random &rng)
{
    Draw result;
    const QString path = m_inMemory ? m_places.value(0) : BaseLocator::firstExisting(m_places);
    auto device = open(path, &result.error);
    if (!device)
        return result;
    const bool report = !m_problemsReported.contains(path);
    m_problemsReported.insert(path);
    qint64 records = 0;
    qint64 usable = 0;
    qint64 replacing = 1; // the usable record that takes the place of the kept one
    const bool read = forEachRecord(*device, [&](const RecordSplitter::Raw &raw, Encoding encoding) {
        ++records;
        if (raw.check.problem) {
            if (report)
                reportSkipped(path, raw.line, *raw.check.problem);
        } else if (++usable == replacing) {
            result.record = decodeRecord(raw.bytes, raw.check.space, encoding);
            replacing = nextReplacing(usable, rng);
        }
    });
    if (!read) {
        result.record.reset();
        result.error = readError(path);
    } else if (usable == 0) {
        const QString shown = shownName(path);
        const QString what = records == 0
            ? QStringLiteral("Файл со словами для игры пуст:\n%1\n\n%2")
            : QStringLiteral("В файле со словами для игры нет ни одной подходящей записи:\n%1\n\n%2");
        result.error = withCheckerAdvice(what.arg(shown, BaseFormatHint), shown);
    }
    return result;
}
