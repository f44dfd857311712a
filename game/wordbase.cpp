#include "wordbase.h"

#include "baselocator.h"
#include "random.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

constexpr qint64 ChunkBytes = 64 * 1024;

// A base saved in an editor between the two passes is counted again; only one that
// keeps changing this many times in a row ends the game.
constexpr int CountsPerDraw = 4;

const QString BaseFormatHint = QStringLiteral(
    "Каждая строка должна содержать тему, один пробел и слово из заглавных русских букв, "
    "например:\nЖИВОТНОЕ КОШКА");

// Streams the records of a device from where it stands to visit(raw); visit returns
// false to stop. With no encoding given, it is sniffed from the first chunk, whose
// byte order mark is then passed over.
template <typename Visit>
bool forEachRecord(QIODevice &device, std::optional<Encoding> *encoding, Visit &&visit)
{
    QByteArray chunk(ChunkBytes, Qt::Uninitialized);
    std::optional<RecordSplitter> splitter;
    bool going = true;
    auto sink = [&](const RecordSplitter::Raw &raw) {
        going = visit(raw, **encoding);
        return going;
    };
    for (;;) {
        const qint64 at = device.pos();
        const qint64 got = device.read(chunk.data(), chunk.size());
        if (got < 0)
            return false;
        if (got == 0)
            break;
        QByteArrayView bytes(chunk.constData(), got);
        if (!splitter) {
            qsizetype skip = 0;
            if (!*encoding) {
                *encoding = detectEncoding(bytes, device.atEnd());
                skip = **encoding == Encoding::Utf8 ? byteOrderMarkLength(bytes) : 0;
            }
            bytes = bytes.sliced(skip);
            splitter.emplace(at + skip);
        }
        splitter->feed(bytes, sink);
        if (!going)
            return true;
    }
    if (splitter)
        splitter->finish(sink);
    return true;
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

void WordBase::setBetweenPasses(std::function<void()> hook)
{
    m_betweenPasses = std::move(hook);
}

QString WordBase::shownName(const QString &path) const
{
    return m_inMemory ? path : QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

void WordBase::setCheckerAdvice(bool advise)
{
    m_checkerAdvice = advise;
}

// Whoever made an unusable base is sent to the checker, which names every line the
// game skips (the game itself tells only standard error).
QString WordBase::withCheckerAdvice(const QString &message, const QString &shownPath) const
{
    if (!m_checkerAdvice)
        return message;
    const QString argument = shownPath.contains(u' ') ? u'"' + shownPath + u'"' : shownPath;
    return message + QStringLiteral("\n\nПроверить файл поможет команда:\nvertigrad-base check %1").arg(argument);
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

bool WordBase::countRecords(const QString &path, Count *count, QString *error)
{
    auto device = open(path, error);
    if (!device)
        return false;
    count->size = device->size();
    if (!m_inMemory)
        count->modified = QFileInfo(path).lastModified();
    const bool report = !m_problemsReported.contains(path);
    m_problemsReported.insert(path);
    std::optional<Encoding> sniffed;
    const bool read = forEachRecord(*device, &sniffed, [&](const RecordSplitter::Raw &raw, Encoding encoding) {
        ++count->records;
        const RecordCheck check = checkRecord(raw, encoding);
        if (!check.problem) {
            count->checkpoints.add(count->usable++, raw.offset);
        } else if (report) {
            const QString line = QStringLiteral("%1:%2: запись пропущена: %3")
                                     .arg(shownName(path)).arg(raw.line).arg(describe(*check.problem));
            if (m_report)
                m_report(line);
            else
                std::fprintf(stderr, "%s\n", qPrintable(line));
        }
        return true;
    });
    count->encoding = sniffed.value_or(Encoding::Windows1251);
    if (!read) {
        *error = readError(path);
        return false;
    }
    if (count->usable > 0)
        return true;
    const QString shown = shownName(path);
    const QString what = count->records == 0
        ? QStringLiteral("Файл со словами для игры пуст:\n%1\n\n%2")
        : QStringLiteral("В файле со словами для игры нет ни одной подходящей записи:\n%1\n\n%2");
    *error = withCheckerAdvice(what.arg(shown, BaseFormatHint), shown);
    return false;
}

WordBase::Fetch WordBase::fetchRecord(const QString &path, qint64 number, const Count &count,
                                     QString *error) const
{
    auto device = open(path, error);
    // What is not the base that was counted, the draw counts again.
    if (!device || device->size() != count.size
        || (!m_inMemory && QFileInfo(path).lastModified() != count.modified))
        return {std::nullopt, true};
    const RecordCheckpoints::Mark mark = count.checkpoints.before(number - 1);
    Fetch fetch;
    qint64 index = mark.index;
    std::optional<Encoding> encoding = count.encoding;
    const bool read = device->seek(mark.offset)
        && forEachRecord(*device, &encoding, [&](const RecordSplitter::Raw &raw, Encoding enc) {
               const RecordCheck check = checkRecord(raw, enc);
               if (check.problem || index++ < number - 1)
                   return true;
               fetch.record = decodeRecord(raw.bytes, check.space, enc);
               return false;
           });
    if (!read)
        *error = readError(path);
    fetch.changed = read && !fetch.record;
    return fetch;
}

WordBase::Draw WordBase::draw(Random &rng)
{
    Draw result;
    // Both passes read the same place, chosen anew every tour.
    const QString path = m_inMemory ? m_places.value(0) : BaseLocator::firstExisting(m_places);
    for (int counted = 0; counted < CountsPerDraw; ++counted) {
        Count count;
        if (!countRecords(path, &count, &result.error))
            return result;
        const qint64 number = qint64(rng.below(quint64(count.usable))) + 1;
        if (m_betweenPasses)
            m_betweenPasses();
        Fetch fetch = fetchRecord(path, number, count, &result.error);
        if (!fetch.changed) {
            result.record = std::move(fetch.record);
            return result;
        }
    }
    result.error = QStringLiteral("Файл со словами для игры изменился во время чтения:\n%1").arg(shownName(path));
    return result;
}
