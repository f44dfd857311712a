/*
 * Checks how a finished game ended against what a FakeScreen saw and heard. Finals ties each
 * ending that has a closing box to its name, message and cue. checkEnding returns an empty string
 * when all hold: the last box is the ending's message, no other final message appeared, the
 * ending's cue was the last one heard and came as that box opened, and the tour, player and scores
 * fit the ending. Otherwise it returns a sentence naming the first failure.
 */
#include "endings.h"

#include "fakescreen.h"
#include "texts.h"

#include <algorithm>

namespace {

struct Final {
    Ending ending;
    const char *name;
    const char16_t *message;
    Cue cue;
};

// None and NoBase have no row; both computer endings share one cue.
constexpr Final Finals[] = {
    {Ending::PrizeTaken, "prize", Texts::PrizeTaken, Cue::PrizeTaken},
    {Ending::WrongWord, "wrong word", Texts::WordWrong, Cue::WrongWord},
    {Ending::ComputerSolvedEarly, "lost early", Texts::ComputerSolvedEarly, Cue::ComputerSolved},
    {Ending::ComputerSolvedLast, "lost last", Texts::ComputerSolvedLast, Cue::ComputerSolved},
    {Ending::HumanWins, "won", Texts::HumanWins, Cue::HumanWins},
    {Ending::HumanOutscored, "outscored", Texts::HumanOutscored, Cue::HumanLoses},
};

const Final *finalOf(Ending ending)
{
    const auto found = std::find_if(std::begin(Finals), std::end(Finals),
                                    [ending](const Final &f) { return f.ending == ending; });
    // nullptr for any ending without a row.
    return found == std::end(Finals) ? nullptr : found;
}

bool isFinalMessage(const QString &message)
{
    return std::any_of(std::begin(Finals), std::end(Finals),
                       [&message](const Final &f) { return message == QStringView(f.message); });
}

} // namespace

const char *endingName(Ending ending)
{
    const Final *f = finalOf(ending);
    // An ending with no row other than None is named "no base".
    return f ? f->name : ending == Ending::None ? "none" : "no base";
}

QString checkEnding(const FakeScreen &screen, const GameState &g)
{
    const QStringList &messages = screen.messages;
    const Final *f = finalOf(g.ending);
    if (!f)
        return QStringLiteral("the game ended as \"%1\"").arg(QLatin1String(endingName(g.ending)));
    // On no messages, value(-1) gives an empty string for the report.
    if (messages.isEmpty() || messages.last() != QStringView(f->message))
        return QStringLiteral("\"%1\" ended with the box \"%2\"").arg(QLatin1String(f->name), messages.value(messages.size() - 1));
    if (std::count_if(messages.begin(), messages.end(), isFinalMessage) != 1)
        return QStringLiteral("more than one final message");
    // The last box's entry is the number of cues heard when it opened. With cues [DrumStep,
    // HumanWins] and 2 at the box, cues[1] must be HumanWins; with none at all, value(-1) gives 0
    // and the check fails.
    const qsizetype heard = screen.cuesAtMessage.value(screen.cuesAtMessage.size() - 1);
    if (heard == 0 || heard != screen.cues.size() || screen.cues[heard - 1] != f->cue)
        return QStringLiteral("\"%1\" was not heard as its box opened, or something was heard after it")
            .arg(QLatin1String(f->name));
    // A tie with either rival is not ahead, so it fits only HumanOutscored.
    const bool ahead = g.Score1 > g.Score2 && g.Score1 > g.Score3;
    const bool human = g.CurrentPlayer == 1;
    bool fits = false;
    switch (g.ending) {
    case Ending::HumanWins: fits = g.Tour == 3 && human && ahead; break;
    case Ending::HumanOutscored: fits = g.Tour == 3 && human && !ahead; break;
    case Ending::ComputerSolvedLast: fits = g.Tour == 3 && !human; break;
    // The tour is counted up before the computer player's solution ends the game.
    case Ending::ComputerSolvedEarly: fits = g.Tour >= 2 && !human; break;
    case Ending::PrizeTaken:
    case Ending::WrongWord: fits = human; break;
    case Ending::None:
    case Ending::NoBase: break;
    }
    // An empty string means the ending passed.
    return fits ? QString()
                : QStringLiteral("\"%1\" does not fit tour %2, player %3, scores %4/%5/%6")
                      .arg(QLatin1String(f->name)).arg(g.Tour).arg(g.CurrentPlayer).arg(g.Score1).arg(g.Score2).arg(g.Score3);
}
