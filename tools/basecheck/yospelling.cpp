/*
 * Finds words the ru_RU dictionary knows only with Ё. Each word containing Е yields variants with
 * one Е at a time turned into Ё; all words and variants, in lowercase, go to a single hunspell run
 * that lists the ones it does not know. A word is flagged when hunspell does not know it but does
 * know one of its variants, and the first such variant in letter order is kept. When hunspell is
 * absent or fails, notDone holds the reason and no words are returned.
 */
#include "yospelling.h"

#include <QProcess>
#include <QSet>
#include <QStandardPaths>

namespace {

constexpr QChar Ye = u'Е';
constexpr QChar Yo = u'Ё';

// The word with one Е at a time written as Ё.
QStringList yoVariants(const QString &word)
{
    QStringList variants;
    // Only one Е changes per variant: ЕЛЕ gives ЁЛЕ and ЕЛЁ, never ЁЛЁ.
    for (qsizetype at = word.indexOf(Ye); at >= 0; at = word.indexOf(Ye, at + 1))
        variants.append(QString(word).replace(at, 1, Yo));
    return variants;
}

// The words hunspell does not know: "-l" lists them, one a line, and works out no
// suggestions, which would take seconds for a few hundred words.
std::optional<QSet<QString>> unknownWords(const QString &program, const QStringList &words)
{
    QProcess hunspell;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child process runs under the C.UTF-8 locale whatever the user's environment, and its
    // input is declared as UTF-8.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    hunspell.setProcessEnvironment(env);
    hunspell.start(program, {QStringLiteral("-d"), QStringLiteral("ru_RU"), QStringLiteral("-l"),
                             QStringLiteral("-i"), QStringLiteral("UTF-8")});
    if (!hunspell.waitForStarted())
        return std::nullopt;
    hunspell.write((words.join(u'\n') + u'\n').toUtf8());
    hunspell.closeWriteChannel();
    // Waits with no time limit. A crash or any non-zero exit code counts as the check not running.
    if (!hunspell.waitForFinished(-1) || hunspell.exitStatus() != QProcess::NormalExit || hunspell.exitCode() != 0)
        return std::nullopt; // no dictionary: hunspell says so and exits with 1
    QSet<QString> unknown;
    // Each output line is taken as one unknown word, decoded as UTF-8.
    for (const QByteArray &line : hunspell.readAllStandardOutput().split('\n'))
        unknown.insert(QString::fromUtf8(line));
    return unknown;
}

} // namespace

YoSpellings findYoSpellings(const QStringList &words)
{
    YoSpellings found;
    const QString program = QStandardPaths::findExecutable(QStringLiteral("hunspell"));
    if (program.isEmpty()) {
        found.notDone = QStringLiteral("не установлена программа hunspell");
        return found;
    }
    struct Question {
        QString word;
        QStringList variants;
    };
    QList<Question> questions;
    QStringList asked; // in small letters, as the dictionary writes them
    for (const QString &word : words) {
        const QStringList variants = yoVariants(word);
        if (variants.isEmpty())
            continue;
        questions.append({word, variants});
        asked.append(word.toLower());
        for (const QString &variant : variants)
            asked.append(variant.toLower());
    }
    // Without any word containing Е, hunspell is not started, and the result has neither a reason
    // nor words.
    if (questions.isEmpty())
        return found;
    const std::optional<QSet<QString>> unknown = unknownWords(program, asked);
    if (!unknown) {
        found.notDone = QStringLiteral("hunspell не открыл словарь ru_RU");
        return found;
    }
    // A word counts as known when hunspell did not list it; the comparison is made in lowercase,
    // as the words were asked.
    const auto known = [&](const QString &word) { return !unknown->contains(word.toLower()); };
    for (const Question &question : std::as_const(questions)) {
        if (known(question.word))
            continue;
        const auto withYo = std::find_if(question.variants.cbegin(), question.variants.cend(), known);
        if (withYo != question.variants.cend())
            found.words.append({question.word, *withYo});
    }
    return found;
}
