// libFuzzer entry: any bytes as a word base, through every check of
// wordbaseproperties.cpp. A violated property aborts, so libFuzzer keeps the input.
#include "wordbaseproperties.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList violations =
        wordBaseViolations(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (violations.isEmpty())
        return 0;
    for (const QString &violation : violations)
        std::fprintf(stderr, "word base property violated: %s\n", qUtf8Printable(violation));
    std::abort();
}
