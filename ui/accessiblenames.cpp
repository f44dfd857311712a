/*
 * Builds what a screen reader says for each control. of() tries in turn a board cell (named by its
 * state), an alphabet letter, a score label, the host's label and the FixedNames table, and
 * otherwise returns the caption unchanged. description() reads only the table. A table entry with
 * an empty name leaves the name to the caption, while its description is still used.
 */
#include "accessiblenames.h"

#include "alphabet.h"

namespace AccessibleNames {
namespace {

struct Fixed {
    Control id;
    const char16_t *name;        // empty: the caption says it
    const char16_t *description; // what it is for, where the name does not tell
};

// Searched linearly by fixed(); a control missing here gets its caption as its name and an empty
// description.
constexpr Fixed FixedNames[] = {
    {Control::OrvoWords, u"", u"Слова ведущего"},
    {Control::Frame1, u"", u"Буквы, которые ещё можно назвать; их можно набрать на клавиатуре"},
    {Control::Baraban, u"Барабан", u"Щёлкните по барабану или нажмите Esc, чтобы не ждать"},
    {Control::Picture1, u"Ведущий", u""},
};

const Fixed *fixed(Control c)
{
    for (const Fixed &f : FixedNames) {
        if (f.id == c)
            return &f;
    }
    return nullptr;
}

} // namespace

QString cell(int n, CellState state, const QString &caption)
{
    switch (state) {
    // A closed cell's caption is never read, so its hidden letter stays unspoken.
    case CellState::Closed: return QStringLiteral("Клетка %1: закрыта").arg(n);
    case CellState::Open: return QStringLiteral("Клетка %1: буква %2").arg(n).arg(caption);
    case CellState::Blank: break;
    }
    return QStringLiteral("Клетка %1: пустая").arg(n);
}

QString score(Control label, const QString &caption)
{
    switch (label) {
    case Control::PlayerScore: return QStringLiteral("Очки первого игрока: %1").arg(caption);
    case Control::P2score: return QStringLiteral("Очки второго игрока: %1").arg(caption);
    case Control::P3score: return QStringLiteral("Очки третьего игрока: %1").arg(caption);
    // Only the three score labels may be passed; any other control is a broken precondition.
    default: Q_UNREACHABLE();
    }
}

QString host(const QString &sentence)
{
    return sentence.isEmpty() ? QStringLiteral("Ведущий молчит") : sentence;
}

QString of(Control c, const QString &caption, CellState cellState)
{
    // A non-zero result marks a cell; zero means the control is not one.
    if (const int n = Controls::cellNumber(c))
        return cell(n, cellState, caption);
    if (const int index = Controls::letterIndex(c))
        return QStringLiteral("Буква %1").arg(Alphabet::capital(index));
    if (c == Control::PlayerScore || c == Control::P2score || c == Control::P3score)
        return score(c, caption);
    if (c == Control::OrvoWords)
        return host(caption);
    // A name whose first character is zero is empty: Frame1 and OrvoWords fall through to their
    // captions.
    if (const Fixed *f = fixed(c); f && *f->name)
        return QString::fromUtf16(f->name);
    return caption;
}

QString description(Control c)
{
    const Fixed *f = fixed(c);
    // A control absent from the table gets a null string; Picture1's entry gives an empty one.
    return f ? QString::fromUtf16(f->description) : QString();
}

} // namespace AccessibleNames
