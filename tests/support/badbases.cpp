/*
 * Builds the broken word bases the tests share and writes one to disk. badBases gives each case
 * its raw bytes, the folder layout, a piece of the expected message, the skipped count and the
 * expected word. The caller passes a case's layout and bytes to layOutBase under an empty root,
 * then starts the game or the checker on the returned path. cp1251 builds most of the bytes, so
 * the records match a single-byte Cyrillic base.
 */
#include "badbases.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringEncoder>

QByteArray cp1251(const QString &text)
{
    // windows-1251 is a single-byte code page, so each Cyrillic letter becomes one byte and
    // "КОШКА" takes five.
    return QStringEncoder("windows-1251").encode(text);
}

QList<BadBase> badBases()
{
    using enum BaseLayout;
    // The good record that follows or precedes a bad line: such a case must still play with КОШКА
    // and count only the bad line, so its skipped is 1.
    const QByteArray cat = cp1251(QStringLiteral("ЖИВОТНОЕ КОШКА\r\n"));
    const QString kot = QStringLiteral("КОШКА");
    const QString none = QStringLiteral("нет ни одной подходящей записи");
    // Forty letters, so the "40 letters" case has a word well past the 15 of the longest everyday
    // word.
    const QString forty(40, u'Ж');
    QByteArray binary(65536, Qt::Uninitialized);
    // A fixed seed makes the 64 KiB of noise the same on every run, though its skipped count is
    // still not predicted and stays -1.
    QRandomGenerator noise(42);
    for (char &b : binary)
        b = char(noise.bounded(256));
    // The 64 KiB case repeats "кошка\r\n", 7 bytes in windows-1251, 10000 times: 70000 bytes, so
    // the good last line starts past 65536 and all 10000 lines are skipped.
    return {
        {"no Gamedata folder", NoFolder, {}, QStringLiteral("Не найден файл"), 0, {}},
        {"no file", NoFile, {}, QStringLiteral("Не найден файл"), 0, {}},
        {"a folder named base.dat", FolderInstead, {}, QStringLiteral("найдена папка"), 0, {}},
        {"empty file", File, {}, QStringLiteral("пуст"), 0, {}},
        {"only blank lines", File, "\r\n\r\n\n", none, 3, {}},
        {"only bad records", File, cp1251(QStringLiteral("кошка\r\nЁЖ ЁЖ\r\nCAT DOG\r\n")), none, 3, {}},
        {"no space", File, cp1251(QStringLiteral("ЖИВОТНОЕКОШКА\r\n")) + cat, {}, 1, kot},
        {"empty word", File, cp1251(QStringLiteral("ЖИВОТНОЕ \r\n")) + cat, {}, 1, kot},
        {"small letters", File, cp1251(QStringLiteral("ЖИВОТНОЕ кошка\r\n")) + cat, {}, 1, kot},
        {"Ё", File, cp1251(QStringLiteral("ЖИВОТНОЕ ЁЖИК\r\n")) + cat, {}, 1, kot},
        {"Latin letters", File, cp1251(QStringLiteral("ЖИВОТНОЕ KOШKA\r\n")) + cat, {}, 1, kot},
        {"digits", File, cp1251(QStringLiteral("ЧИСЛО 42\r\n")) + cat, {}, 1, kot},
        {"hyphen", File, cp1251(QStringLiteral("ПТИЦА ЖАР-ПТИЦА\r\n")) + cat, {}, 1, kot},
        {"a space before the theme", File, cp1251(QStringLiteral(" ЖИВОТНОЕ ЛЕВ\r\n")) + cat, {}, 1, kot},
        {"two spaces between theme and word", File, cp1251(QStringLiteral("ЖИВОТНОЕ  ЛЕВ\r\n")) + cat, {}, 1, kot},
        {"a space after the word", File, cat + cp1251(QStringLiteral("ЖИВОТНОЕ ЛЕВ \r\n")), {}, 1, kot},
        {"only records with spaces too many", File,
         cp1251(QStringLiteral("ЖИВОТНОЕ ЛЕВ \r\nЖИВОТНОЕ  ЛЕВ\r\n ЖИВОТНОЕ ЛЕВ")), none, 3, {}},
        {"15 letters", File, cp1251(QStringLiteral("СЛОВО ПРЕДПРИНИМАТЕЛЬ\r\n")), {}, 0,
         QStringLiteral("ПРЕДПРИНИМАТЕЛЬ")},
        {"40 letters", File, cp1251(QStringLiteral("ДЛИННОЕ ") + forty + QStringLiteral("\r\n")), {}, 0, forty},
        {"a 10 MB line", File, cat + QByteArray(10 * 1024 * 1024, '\xCA') + "\r\n", {}, 1, kot},
        // The one good record is the last line, with no line break after it.
        {"last line unbroken", File, cp1251(QStringLiteral("кошка\r\nЁЖ ЁЖ\r\nЖИВОТНОЕ КОШКА")), {}, 2, kot},
        {"last line unbroken, UTF-8", File, QStringLiteral("кошка\r\nЖИВОТНОЕ КОШКА").toUtf8(), {}, 1, kot},
        {"last line unbroken, past the first 64 KiB", File,
         cp1251(QStringLiteral("кошка\r\n")).repeated(10000) + cp1251(QStringLiteral("ЖИВОТНОЕ КОШКА")), {}, 10000,
         kot},
        {"NUL bytes", File, QByteArray("\0\0\0 \0\r\n", 7) + cat + QByteArray(64, '\0'), {}, 2, kot},
        {"random binary", File, binary, none, -1, {}},
    };
}

QString layOutBase(const QString &root, BaseLayout layout, const QByteArray &bytes)
{
    const QString path = root + QStringLiteral("/Gamedata/base.dat");
    QDir dir(root);
    // Every layout but NoFolder gets an empty Gamedata, so NoFile leaves just that folder; root
    // itself must exist already.
    if (layout != BaseLayout::NoFolder)
        dir.mkdir(QStringLiteral("Gamedata"));
    if (layout == BaseLayout::FolderInstead)
        dir.mkpath(QStringLiteral("Gamedata/base.dat"));
    if (layout == BaseLayout::File) {
        QFile file(path);
        // Empty bytes still create the file, which is the "empty file" case; a short or failed
        // write stops the run rather than test a wrong base.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the base");
    }
    // The path is returned even when nothing exists there.
    return path;
}
