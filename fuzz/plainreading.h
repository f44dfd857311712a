#pragma once

#include "parsedbase.h"

// A second reading of the word base format, as plain as it can be written: the whole
// file at once, split with string operations, records judged on decoded text. It
// shares no code with the game's streaming reader, so the two agree only by both
// following the format.
ParsedBase readPlainly(QByteArrayView bytes);

// The encoding the format asks for: a byte order mark, or a sniffed window that is
// UTF-8 (perhaps cut inside the window's last character) holding some Cyrillic.
Encoding plainEncoding(QByteArrayView bytes);
