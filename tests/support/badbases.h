#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Every kind of broken word base a player may put in place, as files on disk: the
// game's tests play each one, the base checker's tests check each one.

QByteArray cp1251(const QString &text);

// How a case lays out Gamedata/ in an empty folder.
enum class BaseLayout { NoFolder, NoFile, FolderInstead, File };

struct BadBase {
    const char *name;
    BaseLayout layout;
    QByteArray bytes;
    QString says;  // a piece of the game's one message, or empty when the game plays
    int skipped;   // records reported as skipped; -1 when not counted (random bytes)
    QString word;  // the word laid out when the game plays
};

QList<BadBase> badBases();

// Lays out root/Gamedata as asked; returns the path of base.dat in it.
QString layOutBase(const QString &root, BaseLayout layout, const QByteArray &bytes = {});
