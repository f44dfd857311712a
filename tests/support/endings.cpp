#include "endings.h"

#include "texts.h"

std::optional<Ending> endingOf(const QString &message)
{
    static const std::pair<const char16_t *, Ending> all[] = {
        {Texts::PrizeTaken, Ending::Prize},         {Texts::WordWrong, Ending::WrongWord},
        {Texts::ComputerSolvedEarly, Ending::LostEarly}, {Texts::ComputerSolvedLast, Ending::LostLast},
        {Texts::HumanWins, Ending::Won},            {Texts::HumanOutscored, Ending::Outscored},
    };
    for (const auto &[text, ending] : all) {
        if (message == QStringView(text))
            return ending;
    }
    return std::nullopt;
}

const char *endingName(Ending ending)
{
    static const char *names[] = {"prize", "wrong word", "lost early", "lost last", "won", "outscored"};
    return names[int(ending)];
}

QString checkEnding(const QStringList &messages, const GameState &g)
{
    int endings = 0;
    for (const QString &m : messages)
        endings += endingOf(m).has_value();
    if (endings != 1 || messages.isEmpty() || !endingOf(messages.last()))
        return QStringLiteral("%1 final messages, the last being \"%2\"").arg(endings).arg(messages.value(messages.size() - 1));
    const bool ahead = g.Score1 > g.Score2 && g.Score1 > g.Score3;
    bool fits = false;
    switch (*endingOf(messages.last())) {
    case Ending::Won: fits = g.Tour == 3 && g.CurrentPlayer == 1 && ahead; break;
    case Ending::Outscored: fits = g.Tour == 3 && g.CurrentPlayer == 1 && !ahead; break;
    case Ending::LostLast: fits = g.Tour == 3 && g.CurrentPlayer != 1; break;
    case Ending::LostEarly: fits = g.Tour >= 2 && g.CurrentPlayer != 1; break;
    case Ending::Prize:
    case Ending::WrongWord: fits = g.CurrentPlayer == 1; break;
    }
    return fits ? QString()
                : QStringLiteral("\"%1\" does not fit tour %2, player %3, scores %4/%5/%6")
                      .arg(messages.last()).arg(g.Tour).arg(g.CurrentPlayer).arg(g.Score1).arg(g.Score2).arg(g.Score3);
}
