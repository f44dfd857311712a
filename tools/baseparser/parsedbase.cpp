/*
 * Reads a whole base by the game's rules: the encoding is guessed from at most the first
 * EncodingSniffBytes bytes (telling whether that is the whole file), a UTF-8 byte order mark is
 * dropped, and RecordSplitter sorts each line into problems or into records with its line number.
 */
#include "parsedbase.h"

ParsedBase parseWordBase(QByteArrayView bytes)
{
    ParsedBase parsed;
    parsed.encoding = detectEncoding(bytes.first(std::min(bytes.size(), EncodingSniffBytes)),
                                     bytes.size() <= EncodingSniffBytes);
    if (parsed.encoding == Encoding::Utf8)
        bytes = bytes.sliced(byteOrderMarkLength(bytes));
    RecordSplitter splitter(parsed.encoding);
    auto take = [&](const RecordSplitter::Raw &raw) {
        if (raw.check.problem) {
            parsed.problems.append({raw.line, *raw.check.problem, decodeText(raw.bytes, parsed.encoding)});
        } else {
            parsed.records.append(decodeRecord(raw.bytes, raw.check.space, parsed.encoding));
            parsed.recordLines.append(raw.line);
        }
    };
    splitter.feed(bytes, take);
    splitter.finish(take);
    return parsed;
}
