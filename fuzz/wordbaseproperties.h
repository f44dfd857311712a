#pragma once

#include <QByteArrayView>
#include <QStringList>

// What must hold for any bytes given to the word base reader: each violation as one
// line, none when all is well. The libFuzzer target aborts on the first list that is
// not empty; the replay test runs the same checks on the kept inputs.
QStringList wordBaseViolations(QByteArrayView input);

// The bytes as a base whose first 64 KiB (the sniffed window, the reader's first chunk)
// end inside the input, at a place that depends on the input only. Empty when the
// input is too long for that or the input's turn has not come: such a base costs
// a hundred small ones, so only some inputs get one.
QByteArray straddlingBase(QByteArrayView input);
