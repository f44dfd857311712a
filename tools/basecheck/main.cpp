// vertigrad-base: a word base checked by the game's own reader, for those who write
// their own bases.
#include "basecheck.h"

#include <QCoreApplication>
#include <QTextStream>

#include <optional>

namespace {

// Printed on stdout, with exit code 0, whenever -h or --help appears anywhere among the arguments.
const QString Help = QStringLiteral(
    "Использование: vertigrad-base check ФАЙЛ [--utf8 КОПИЯ] [--cp1251 КОПИЯ]\n"
    "\n"
    "Проверяет базу слов игры «Вертиград» так, как её читает сама игра, и сообщает:\n"
    "  - каждую запись, которую игра пропустит: номер строки, текст и причину\n"
    "    (пробел в тексте показан знаком ␣, управляющие символы — знаками\n"
    "    вроде ␀ и ␉);\n"
    "  - сколько слов в каждой теме;\n"
    "  - слова, которые встречаются больше одного раза;\n"
    "  - слова короче 3 и длиннее 14 букв;\n"
    "  - для сведения: слова с Е, которые словарь ru_RU программы hunspell пишет\n"
    "    только с Ё; на табло нет Ё, и в базе их пишут с Е (если hunspell и словарь\n"
    "    не установлены, об этом будет сказано).\n"
    "\n"
    "Параметры:\n"
    "  --utf8 КОПИЯ     записать копию базы в кодировке UTF-8 (с меткой порядка байтов)\n"
    "  --cp1251 КОПИЯ   записать копию базы в кодировке Windows-1251; если в базе есть\n"
    "                   символ, которого в этой кодировке нет, копия не записывается,\n"
    "                   а строки с такими символами перечисляются\n"
    "  -h, --help       показать эту справку\n"
    "Копия повторяет базу байт в байт, кроме кодировки: переводы строк, пустые и\n"
    "неверные записи остаются как были.\n"
    "\n"
    "Код завершения:\n"
    "  0  игра примет все записи (повторы, длина слов и Ё на код не влияют);\n"
    "  1  игра пропустит хотя бы одну запись;\n"
    "  2  игра не сможет играть с этим файлом (его нет, он пуст, в нём нет ни одной\n"
    "     подходящей записи) или команда задана неверно;\n"
    "  3  копия не записана.\n");

// The first argument must be "check". After it, --utf8 and --cp1251 each take the next argument as
// a file name, even one that starts with '-', and a later use of the same option overwrites an
// earlier one. Exactly one other argument, not starting with '-', is the base path. For example,
// "check a.txt --utf8" fails because no file name follows --utf8, and "check a.txt b.txt" fails on
// b.txt.
std::optional<CheckRequest> parseArguments(const QStringList &args, QString *error)
{
    // value(0) returns an empty string for an empty list, so a missing command is caught here
    // without an index check.
    if (args.value(0) != QStringLiteral("check")) {
        *error = args.isEmpty() ? QStringLiteral("не задана команда")
                                : QStringLiteral("неизвестная команда «%1»").arg(args.front());
        return std::nullopt;
    }
    CheckRequest request;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        QString *copy = arg == QStringLiteral("--utf8") ? &request.utf8Copy
            : arg == QStringLiteral("--cp1251")         ? &request.cp1251Copy
                                                        : nullptr;
        if (copy) {
            if (i + 1 == args.size()) {
                *error = QStringLiteral("после %1 нужно имя файла для копии").arg(arg);
                return std::nullopt;
            }
            *copy = args.at(++i);
        } else if (arg.startsWith(u'-') || !request.path.isEmpty()) {
            *error = QStringLiteral("лишний параметр «%1»").arg(arg);
            return std::nullopt;
        } else {
            request.path = arg;
        }
    }
    if (request.path.isEmpty()) {
        *error = QStringLiteral("не задан файл базы");
        return std::nullopt;
    }
    return request;
}

} // namespace

// Help is checked before parsing, so "--help" wins even beside an unknown command.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Drops the program name; only the command and its parameters remain.
    const QStringList args = app.arguments().mid(1);
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        out << Help;
        return 0;
    }
    QString error;
    const std::optional<CheckRequest> request = parseArguments(args, &error);
    if (!request) {
        err << QStringLiteral("vertigrad-base: %1\nСправка: vertigrad-base --help\n").arg(error);
        // A malformed command exits with 2, the same code as an unusable base, as the help text
        // states.
        return BaseUnusable;
    }
    // The CheckStatus value becomes the process exit code.
    return checkBase(*request, out, err);
}
