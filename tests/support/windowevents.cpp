/*
 * Describes each window event by the Game handler it reaches, the states in which the rules should
 * take it, and a name for fault messages. allWindowEvents() lists them all, so a caller can filter
 * out the ones that are not deliverable in the current state.
 */
#include "windowevents.h"

#include "alphabet.h"
#include "board.h"

Game::Handled WindowEvent::deliver(Game &game) const
{
    switch (kind) {
    case Kind::Spin: return game.Command1_Click();
    case Kind::SayWord: return game.Command2_Click();
    case Kind::TakePrize: return game.Command3_Click();
    case Kind::PlayOn: return game.Command4_Click();
    case Kind::Letter: return game.Letter_Click(number);
    case Kind::Cell: return game.Label_Click(number);
    case Kind::DoubleClick: return game.Label1_DblClick();
    }
    // Every kind returns inside the switch, so control never reaches this point.
    Q_UNREACHABLE();
}

bool WindowEvent::deliverableIn(const GameState &state) const
{
    // Once the game has ended, no event is deliverable, not even the double-click.
    if (state.ending != Ending::None)
        return false;
    const Moment moment = state.moment;
    switch (kind) {
    case Kind::Spin:
    case Kind::SayWord: return moment == Moment::SpinOrSay;
    case Kind::TakePrize:
    case Kind::PlayOn: return moment == Moment::PrizeChoice;
    // A letter that has already been named is undeliverable even while letters are offered.
    case Kind::Letter: return moment == Moment::NameLetter && !state.LetterUsed(number);
    case Kind::Cell: return moment == Moment::OpenCell;
    // The double-click is deliverable in every moment of a running game.
    case Kind::DoubleClick: return true;
    }
    Q_UNREACHABLE();
}

QString WindowEvent::name() const
{
    switch (kind) {
    case Kind::Spin: return QStringLiteral("Command1");
    case Kind::SayWord: return QStringLiteral("Command2");
    case Kind::TakePrize: return QStringLiteral("Command3");
    case Kind::PlayOn: return QStringLiteral("Command4");
    case Kind::Letter: return QStringLiteral("letter %1").arg(Alphabet::capital(number));
    case Kind::Cell: return QStringLiteral("Label%1").arg(number);
    case Kind::DoubleClick: return QStringLiteral("Label1 double-click");
    }
    Q_UNREACHABLE();
}

QList<WindowEvent> allWindowEvents()
{
    using Kind = WindowEvent::Kind;
    // The buttons and the double-click come first, with number left at 0. Then come letters
    // 1..Alphabet::Size and cells 1..Board::Size, each carrying its index.
    QList<WindowEvent> all{{Kind::Spin}, {Kind::SayWord}, {Kind::TakePrize}, {Kind::PlayOn}, {Kind::DoubleClick}};
    for (int i = 1; i <= Alphabet::Size; ++i)
        all.append({Kind::Letter, i});
    for (int n = 1; n <= Board::Size; ++n)
        all.append({Kind::Cell, n});
    return all;
}
