/*
 * Checks a word base and reports on it: the game's own WordBase reader decides whether the file is
 * playable, and parseWordBase supplies the lines it would skip and the records it would take.
 * checkBase prints the file name and detected encoding, then each skipped line, then (only when
 * the game could draw from the base) a report of themes, repeated words, words too short or too
 * long, and words the dictionary spells with Ё. After the report it writes any requested copies
 * through copyBase and QSaveFile. The returned status is the report's, unless a copy failed, which
 * turns it into CopyNotWritten.
 */
#include "basecheck.h"

#include "basecopy.h"
#include "basefindings.h"
#include "board.h"
#include "parsedbase.h"
#include "random.h"
#include "wordbase.h"
#include "yospelling.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QTextStream>

namespace {

// The number of characters of a skipped line that are shown; a 75-character line shows its first
// 60 and then an ellipsis.
constexpr qsizetype ShownLetters = 60;

QString encodingName(Encoding encoding)
{
    // Only two encodings are told apart here: anything that is not UTF-8 is named Windows-1251.
    return encoding == Encoding::Utf8 ? QStringLiteral("UTF-8") : QStringLiteral("Windows-1251");
}

// A skipped line as its author would find it in an editor, with what an editor hides
// made visible: a space as ␣, control characters as their pictures (␀, ␉); a long
// line cut short.
QString shown(const QString &text)
{
    // An empty line has nothing to make visible, so a phrase stands in its place.
    if (text.isEmpty())
        return QStringLiteral("(пустая строка)");
    QString out = text.left(ShownLetters);
    // Only the kept part is rewritten. Codes below 0x20 go to the Control Pictures block at the
    // same offset (tab 0x09 becomes U+2409 ␉), DEL 0x7F becomes U+2421, and any other control
    // character becomes U+FFFD.
    for (QChar &c : out) {
        if (c == u' ')
            c = QChar(0x2423);
        else if (c.unicode() < 0x20)
            c = QChar(0x2400 + c.unicode());
        else if (c.unicode() == 0x7F)
            c = QChar(0x2421);
        else if (c.category() == QChar::Other_Control)
            c = QChar::ReplacementCharacter;
    }
    // The ellipsis is added only when the original was longer than the cut, so a line of exactly
    // 60 characters is shown whole.
    return text.size() > ShownLetters ? out + QChar(0x2026) : out;
}

void printSkipped(const ParsedBase &parsed, QTextStream &out)
{
    // One entry per skipped line, in the order the parser recorded them: its line number, the
    // reason in the game's words from describe(), and the text made visible.
    for (const ParsedBase::Problem &problem : parsed.problems) {
        out << QStringLiteral("Строка %1: %2.\n    %3\n")
                   .arg(QString::number(problem.line), describe(problem.problem), shown(problem.text));
    }
}

void printThemes(const BaseFindings &found, qsizetype records, QTextStream &out)
{
    out << QStringLiteral("\nТемы:\n");
    for (const BaseFindings::ThemeCount &theme : found.themes)
        out << QStringLiteral("    %1: %2\n").arg(theme.theme, QString::number(theme.words));
    // The total counts records, not distinct words, so a repeated word is counted each time it
    // appears.
    out << QStringLiteral("Всего слов: %1, тем: %2.\n").arg(records).arg(found.themes.size());
}

void printWords(const QString &title, const QList<BaseFindings::Word> &words, QTextStream &out)
{
    // An empty list prints nothing, not even its title.
    if (words.isEmpty())
        return;
    out << u'\n' << title << u'\n';
    for (const BaseFindings::Word &word : words)
        out << QStringLiteral("    строка %1: %2 (букв: %3)\n")
                   .arg(QString::number(word.line), word.word, QString::number(word.word.size()));
}

void printRepeats(const BaseFindings &found, QTextStream &out)
{
    if (found.repeats.isEmpty())
        return;
    out << QStringLiteral("\nСлова, которые встречаются больше одного раза:\n");
    // Each repeated word is printed once, followed by every line that holds it and that line's
    // theme, in file order.
    for (const BaseFindings::Repeat &repeat : found.repeats) {
        QStringList places;
        for (const BaseFindings::Place &place : repeat.places)
            places.append(QStringLiteral("%1 (%2)").arg(QString::number(place.line), place.theme));
        out << QStringLiteral("    %1: строки %2\n").arg(repeat.word, places.join(QStringLiteral(", ")));
    }
}

// For the author's information only: the panel has no Ё, so a base writes such
// words with Е on purpose, and they leave the verdict alone.
void printYoSpellings(const ParsedBase &parsed, QTextStream &out)
{
    // Duplicates are removed before the words go to hunspell, because findYoSpellings expects each
    // word only once.
    QStringList words;
    for (const WordRecord &record : parsed.records)
        words.append(record.word);
    words.removeDuplicates();
    const YoSpellings found = findYoSpellings(words);
    // When the check could not run, only its reason and the package hint are printed; no list
    // follows.
    if (!found.notDone.isEmpty()) {
        out << QStringLiteral("\nПроверка слов с Е, которые пишутся с Ё, не сделана: %1 "
                              "(в Debian: apt-get install %2).\n")
                   .arg(found.notDone, QStringLiteral(VERTIGRAD_SPELLING_PACKAGES));
        return;
    }
    if (found.words.isEmpty())
        return;
    // Maps each flagged word to its Ё spelling, so that records can be looked up by word.
    QHash<QString, QString> withYo;
    for (const YoSpellings::Word &word : found.words)
        withYo.insert(word.word, word.withYo);
    out << QStringLiteral("\nСлова, которые словарь пишет только с Ё (это не ошибка: на табло нет Ё, и в базе\n"
                          "их пишут с Е; проверьте только, что с Е слово не читается как другое):\n");
    // Walks the records rather than the flagged words, so every line holding a flagged word is
    // listed, repeats included; recordLines runs parallel to records by index.
    for (qsizetype i = 0; i < parsed.records.size(); ++i) {
        const QString &word = parsed.records.at(i).word;
        if (withYo.contains(word)) {
            out << QStringLiteral("    строка %1: %2 (в словаре: %3)\n")
                       .arg(QString::number(parsed.recordLines.at(i)), word, withYo.value(word));
        }
    }
}

// A copy with any refusal is not written at all; each line the target encoding cannot hold is
// listed on err instead.
bool writeCopy(const QByteArray &bytes, const ParsedBase &parsed, Encoding to, const QString &path,
               QTextStream &out, QTextStream &err)
{
    const BaseCopy copy = copyBase(bytes, parsed.encoding, to);
    const QString shownPath = QDir::toNativeSeparators(path);
    if (!copy.refusals.isEmpty()) {
        err << QStringLiteral("Копия в %1 не записана: %2\n").arg(encodingName(to), shownPath);
        for (const BaseCopy::Refusal &refusal : copy.refusals)
            err << QStringLiteral("    строка %1: %2\n").arg(QString::number(refusal.line), refusal.why);
        return false;
    }
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the path only on commit, so a failed open,
    // a short write or a failed commit leaves any existing file untouched.
    if (!file.open(QIODevice::WriteOnly) || file.write(copy.bytes) != copy.bytes.size() || !file.commit()) {
        err << QStringLiteral("Не удалось записать копию: %1 (%2)\n").arg(shownPath, file.errorString());
        return false;
    }
    out << QStringLiteral("Копия в %1 записана: %2\n").arg(encodingName(to), shownPath);
    return true;
}

// Everything about a base the game can play with; says whether it takes every line.
CheckStatus printReport(const ParsedBase &parsed, QTextStream &out)
{
    // The sections come in a fixed order: themes, repeats, short words, long words, Ё spellings,
    // then the verdict.
    const BaseFindings found = findingsOf(parsed);
    printThemes(found, parsed.records.size(), out);
    printRepeats(found, out);
    printWords(QStringLiteral("Слова короче %1 букв:").arg(MinWordLetters), found.tooShort, out);
    printWords(QStringLiteral("Слова длиннее %1 букв (на табло видны только первые %1):").arg(Board::Size),
               found.tooLong, out);
    printYoSpellings(parsed, out);
    out << u'\n';
    // Skipped lines alone decide the status; findings only change the closing sentence, and a base
    // with remarks still returns BaseClean.
    if (!parsed.problems.isEmpty()) {
        out << QStringLiteral("Итог: игра пропустит записей: %1.\n").arg(parsed.problems.size());
        return LinesSkipped;
    }
    if (found.any())
        out << QStringLiteral("Итог: игра примет все записи; посмотрите замечания выше.\n");
    else
        out << QStringLiteral("Итог: база в порядке, замечаний нет.\n");
    return BaseClean;
}

} // namespace

// The draw is made before the file is opened here, so the game's own error text is available for
// every later failure.
CheckStatus checkBase(const CheckRequest &request, QTextStream &out, QTextStream &err)
{
    // The game's own reader decides whether the file is usable, and says why not in
    // the game's words.
    WordBase base(request.path);
    // The reporter is silenced: skipped lines are printed from parseWordBase's list instead, with
    // their text made visible.
    base.setProblemReporter([](const QString &) {});
    // A fixed seed keeps the draw repeatable; only its error is used.
    Random rng(1);
    const WordBase::Draw draw = base.draw(rng);

    // The path is shown absolute and with native separators in every message.
    const QString shownPath = QDir::toNativeSeparators(QFileInfo(request.path).absoluteFilePath());
    QFile file(request.path);
    // A missing path, a directory or a file that cannot be opened makes the base unusable; the
    // game's own error is preferred when the draw produced one.
    if (!QFileInfo(request.path).isFile() || !file.open(QIODevice::ReadOnly)) {
        err << (draw.error.isEmpty() ? QStringLiteral("Не удалось открыть файл:\n%1").arg(shownPath) : draw.error)
            << u'\n';
        return BaseUnusable;
    }
    const QByteArray bytes = file.readAll();
    const ParsedBase parsed = parseWordBase(bytes);
    out << QStringLiteral("Файл: %1 (%2)\n").arg(shownPath, encodingName(parsed.encoding));
    printSkipped(parsed, out);
    // When the draw failed, no report is printed and the status is BaseUnusable, though the
    // skipped lines above have already been printed.
    CheckStatus status = draw.error.isEmpty() ? printReport(parsed, out) : BaseUnusable;
    // Copies are written even for an unusable base. writeCopy comes first in each &&, so the
    // second copy is still tried after the first fails.
    bool copied = true;
    if (!request.utf8Copy.isEmpty())
        copied = writeCopy(bytes, parsed, Encoding::Utf8, request.utf8Copy, out, err) && copied;
    if (!request.cp1251Copy.isEmpty())
        copied = writeCopy(bytes, parsed, Encoding::Windows1251, request.cp1251Copy, out, err) && copied;
    // Flushing out first puts the report ahead of the game's error when both streams go to one
    // terminal.
    out.flush();
    if (!draw.error.isEmpty())
        err << draw.error << u'\n';
    // A failed copy overrides any other status, including BaseUnusable.
    return copied ? status : CopyNotWritten;
}
