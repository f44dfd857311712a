#pragma once

#include <QByteArray>
#include <QString>

// The word base the game ships with, as the tests find it whatever their working
// folder.
QString shippedBasePath();
QByteArray shippedBaseBytes(); // empty when it cannot be read
