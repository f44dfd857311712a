#pragma once

#include <QtGlobal>

#include <algorithm>

// Scores are 16-bit and saturate at the bound instead of wrapping: doubling and
// quadrupling sectors can push a long game past 32767.
constexpr qint16 ScoreMax = 32767;

constexpr qint16 saturatingAdd(qint16 a, qint16 b)
{
    return qint16(std::clamp(int(a) + int(b), -32768, int(ScoreMax)));
}

constexpr qint16 saturatingTimes(qint16 a, int factor)
{
    return qint16(std::clamp(int(a) * factor, -32768, int(ScoreMax)));
}
