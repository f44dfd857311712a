/*
 * Folds every screen operation into one running FNV-1a hash and, while tracing, also adds a
 * readable line for it. Each record overload first mixes in the operation name and the control,
 * then its argument.
 */
#include "screenlog.h"

#include <cstring>

namespace {

// FNV-1a: the hash only has to be the same from run to run.
quint64 mixBytes(quint64 h, const void *data, size_t n)
{
    constexpr quint64 FnvPrime = 1099511628211ULL;
    const auto *p = static_cast<const uchar *>(data);
    for (size_t i = 0; i < n; ++i)
        h = (h ^ p[i]) * FnvPrime;
    return h;
}

template <typename T>
quint64 mixValue(quint64 h, T value)
{
    // Hashes the value's bytes as stored, so an enum is mixed in as its underlying integer.
    return mixBytes(h, &value, sizeof value);
}

} // namespace

void ScreenLog::recordOp(const char *op, Control c)
{
    // The terminating zero is hashed too, so an operation name cannot run into the bytes that
    // follow it.
    m_hash = mixBytes(m_hash, op, std::strlen(op) + 1);
    m_hash = mixValue(m_hash, c);
}

void ScreenLog::record(const char *op, Control c, const QString &text)
{
    recordOp(op, c);
    // Hashes the raw UTF-16 units, two bytes per QChar; an empty text adds nothing.
    m_hash = mixBytes(m_hash, text.constData(), size_t(text.size()) * sizeof(QChar));
    // trimmed() drops the trailing space left by an empty text, giving lines such as "show
    // Label3".
    if (tracing)
        trace.append(QStringLiteral("%1 %2 %3").arg(QLatin1String(op), Controls::name(c), text).trimmed());
}

void ScreenLog::record(const char *op, Control c, int number)
{
    recordOp(op, c);
    m_hash = mixValue(m_hash, number);
    if (tracing)
        trace.append(QStringLiteral("%1 %2 %3").arg(QLatin1String(op), Controls::name(c)).arg(number));
}

void ScreenLog::record(const char *op, Control c, Control other)
{
    recordOp(op, c);
    m_hash = mixValue(m_hash, other);
    if (tracing)
        trace.append(QStringLiteral("%1 %2 %3").arg(QLatin1String(op), Controls::name(c), Controls::name(other)));
}
