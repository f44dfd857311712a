/*
 * Checks, between the events of a simulated game, that the rules' state and the fake screen agree
 * with each other and with the game's rules. check() works in a fixed order: the screen's count of
 * ticks during an open box, then any fault that beforeTick noted at a tick, then, unless the game
 * has ended, five groups of checks, returning the first message that is not empty. beforeTick is
 * called from the clock before each tick and keeps only the first fault it sees. checkHistory is
 * the one group with state: it stores the tour and scores it saw, so the next call can compare
 * with them.
 */
#include "invariants.h"

#include "alphabet.h"
#include "controltable.h"
#include "fakescreen.h"
#include "game.h"
#include "score.h"

namespace {

QString fail(const char *what)
{
    return QString::fromUtf8(what);
}

} // namespace

// Both are held by reference, so the screen and the game must outlive the checker; in playGame
// both belong to the studio, which is created first.
InvariantChecker::InvariantChecker(const FakeScreen &screen, const Game &game)
    : m_screen(screen)
    , m_game(game)
{
}

QString InvariantChecker::check()
{
    // This check and the next still apply after the game has ended.
    if (m_screen.ticksDuringBox() != 0)
        return fail("a turn's timer ticked while a box was open");
    // Only beforeTick sets m_tickFault and nothing clears it, so once noted it is returned by
    // every later call.
    if (!m_tickFault.isEmpty())
        return m_tickFault;
    // After the end the in-play rules no longer hold; playGame judges the ending separately with
    // checkEnding.
    if (m_game.ended())
        return {};
    // The braced list builds all five strings before the loop reads any, so checkHistory always
    // runs and updates its stored tour and scores, even when an earlier group has already failed.
    for (const QString &wrong : {checkState(), checkBoard(), checkButtons(), checkClock(), checkHistory()}) {
        if (!wrong.isEmpty())
            return wrong;
    }
    return {};
}

QString InvariantChecker::checkState() const
{
    const GameState &g = m_game.state();
    if (g.CurrentPlayer < 1 || g.CurrentPlayer > 3)
        return QStringLiteral("CurrentPlayer is %1").arg(g.CurrentPlayer);
    if (g.Tour < 1 || g.Tour > 3)
        return QStringLiteral("Tour is %1").arg(g.Tour);
    for (int p = 1; p <= 3; ++p) {
        if (g.score(p) < 0 || g.score(p) > ScoreMax)
            return QStringLiteral("score %1 is %2").arg(p).arg(g.score(p));
    }
    // Allowed ranges: DrumFrame 0 to 15, SpinStep 0 to 4, PromptTicks 0 to 2, TalkTicks 0 to 5.
    if (g.DrumFrame < 0 || g.DrumFrame > 15 || g.SpinStep < 0 || g.SpinStep > 4 || g.PromptTicks < 0
        || g.PromptTicks > 2 || g.TalkTicks < 0 || g.TalkTicks > 5)
        return QStringLiteral("a counter out of range: frame %1, step %2, prompt %3, talk %4")
            .arg(g.DrumFrame).arg(g.SpinStep).arg(g.PromptTicks).arg(g.TalkTicks);
    // The drum counts as spinning exactly while its BarRotate timer is on.
    const bool spinning = m_game.timerOn(Control::BarRotate);
    if (spinning && (g.SpinTarget < 1 || g.SpinTarget > 16))
        return fail("the drum turns without a sector to stop on");
    if (!spinning && g.SpinStep != 0)
        return fail("the drum rests in the middle of a pass");
    if (!m_game.timerOn(Control::OrvoTalk) && (g.MouthOpen || g.TalkTicks != 0))
        return fail("the host stopped talking with his mouth open");
    // A nonzero SpinTarget at rest means a spin has ended. Frame 0 shows picture 16, and both
    // numbers are taken modulo 16, so target 16 matches frame 0: 16 % 16 = 0 = 0 % 16.
    if (!spinning && g.SpinTarget != 0) {
        const Control resting = Controls::drumPicture(g.DrumFrame == 0 ? 16 : g.DrumFrame);
        if (m_screen.picture(Control::Baraban) != resting || (g.DrumFrame % 16) != (g.SpinTarget % 16))
            return fail("the drum rests on another sector than it was to stop on");
    }
    return {};
}

QString InvariantChecker::checkBoard() const
{
    const GameState &g = m_game.state();
    for (int n = 1; n <= Board::Size; ++n) {
        const Board::Cell &cell = g.board.cell(n);
        const Control c = Controls::cell(n);
        const bool black = m_screen.backColour(c) == CellColour::Black;
        if (black != cell.closed)
            return QStringLiteral("cell %1 is %2 but %3").arg(n).arg(black ? "black" : "white", cell.closed ? "closed" : "open");
        const QString &shown = m_screen.caption(c);
        // Parsed as isNull() ? !shown.isEmpty() : (size != 1 || front != letter): a cell with no
        // letter must show nothing, and otherwise it must show exactly its letter.
        if (cell.letter.isNull() ? !shown.isEmpty() : shown.size() != 1 || shown.front() != cell.letter)
            return QStringLiteral("cell %1 shows \"%2\"").arg(n).arg(m_screen.caption(c));
        // A closed cell whose letter has already been named should have been opened when the
        // letter was named.
        if (cell.closed && g.LetterUsed(Alphabet::indexOf(cell.letter)))
            return QStringLiteral("cell %1 stays closed though its letter was named").arg(n);
    }
    // Only reached while the game has not ended, so a fully open board here means the tour failed
    // to move on.
    if (!g.board.anyClosed())
        return fail("a tour goes on with every cell open");
    return {};
}

// The screen offers the human exactly what the moment lets him do.
QString InvariantChecker::checkButtons() const
{
    const GameState &g = m_game.state();
    const FakeScreen &s = m_screen;
    for (int i = 1; i <= Alphabet::Size; ++i) {
        // The equality catches both faults: a named letter that can still be pressed, and an
        // unnamed one that cannot.
        if (s.isEnabled(Controls::letterButton(i)) == g.LetterUsed(i))
            return QStringLiteral("letter %1 is %2 but %3 named").arg(QString(Alphabet::capital(i)))
                .arg(g.LetterUsed(i) ? "enabled" : "disabled", g.LetterUsed(i) ? "was" : "was not");
    }
    const Moment moment = m_game.moment();
    const bool spinOffered = s.isEnabled(Control::Command1) && s.isVisible(Control::Command1)
        && s.isEnabled(Control::Command2) && s.isVisible(Control::Command2);
    // Even outside SpinOrSay, Command1 and Command2 must be enabled or disabled together.
    if (spinOffered != (moment == Moment::SpinOrSay) || s.isEnabled(Control::Command1) != s.isEnabled(Control::Command2))
        return QStringLiteral("the spin and word buttons are %1 in moment %2")
            .arg(s.isEnabled(Control::Command1) ? "on" : "off").arg(int(moment));
    const bool prizeOffered = s.isVisible(Control::Command3) && s.isEnabled(Control::Command3)
        && s.isVisible(Control::Command4) && s.isEnabled(Control::Command4);
    if (prizeOffered != (moment == Moment::PrizeChoice) || s.isVisible(Control::Command3) != s.isVisible(Control::Command4))
        return QStringLiteral("the prize buttons are %1 in moment %2")
            .arg(s.isVisible(Control::Command3) ? "shown" : "hidden").arg(int(moment));
    if (s.isVisible(Control::Frame1) != (moment == Moment::NameLetter))
        return QStringLiteral("the letter panel is %1 in moment %2")
            .arg(s.isVisible(Control::Frame1) ? "open" : "closed").arg(int(moment));
    // Any moment other than Nothing requires player 1 (the human) to be on turn with the drum at
    // rest.
    const bool humansTurn = g.CurrentPlayer == 1 && !m_game.timerOn(Control::BarRotate);
    if (moment != Moment::Nothing && !humansTurn)
        return QStringLiteral("moment %1 outside the human's turn at rest").arg(int(moment));
    // The prize choice is offered only when the drum stopped on sector 1 and that sector's points
    // are 25.
    if (moment == Moment::PrizeChoice && !(g.SpinTarget == 1 && g.SectorPoints == 25))
        return fail("the prize choice away from the prize sector");
    if (moment == Moment::OpenCell && !g.PlusActive)
        return fail("a cell to open without the Plus sector");
    return {};
}

// The game never stands still: the turn goes on by itself or waits for the human.
QString InvariantChecker::checkClock() const
{
    if (!m_game.timerOn(Control::Timer1) && !m_game.timerOn(Control::BarRotate) && m_game.moment() == Moment::Nothing)
        return fail("no turn's timer runs and the human is offered nothing");
    return {};
}

// The turn cycle has long handed over when the drum stops: a Timer1 still counting
// then would swallow the switching on that the sector's outcome asks for.
void InvariantChecker::beforeTick(const GameClock::Next &next)
{
    const GameState &g = m_game.state();
    // The drum stops on this tick when the next tick is BarRotate's, the pass is at its last step
    // and the frame is one short of the target, e.g. SpinStep 4, DrumFrame 6, SpinTarget 7.
    const bool drumStops = next.timer == Control::BarRotate && g.SpinStep == 4 && g.DrumFrame + 1 == g.SpinTarget;
    // Only the first such fault is kept; check() reports it after the current event.
    if (drumStops && m_game.timerOn(Control::Timer1) && m_tickFault.isEmpty())
        m_tickFault = fail("Timer1 runs as the drum stops");
}

QString InvariantChecker::checkHistory()
{
    const GameState &g = m_game.state();
    // m_lastTour starts at 0, so the first call cannot fail here.
    if (g.Tour < m_lastTour)
        return QStringLiteral("Tour went back from %1 to %2").arg(m_lastTour).arg(g.Tour);
    // The score labels keep their design caption until the first score is shown.
    const bool labelsShown = m_screen.caption(Control::PlayerScore) != ControlTable::entry(Control::PlayerScore).caption;
    for (int p = 1; p <= 3; ++p) {
        const qint16 before = m_lastScores[p - 1];
        const qint16 now = g.score(p);
        // A score may drop only to 0; any other fall fails.
        if (now < before && now != 0)
            return QStringLiteral("score %1 fell from %2 to %3").arg(p).arg(before).arg(now);
        const Control label = p == 1 ? Control::PlayerScore : p == 2 ? Control::P2score : Control::P3score;
        // Only PlayerScore's caption decides whether all three labels are shown. Once it is, each
        // label must read its score as a plain number; before that, every score must still be 0.
        if (labelsShown ? m_screen.caption(label) != QString::number(now) : now != 0)
            return QStringLiteral("score %1 is %2 but shows \"%3\"").arg(p).arg(now).arg(m_screen.caption(label));
        // Not reached after a failure, so the stored values stay those of the last call that
        // passed.
        m_lastScores[p - 1] = now;
    }
    m_lastTour = g.Tour;
    return {};
}
