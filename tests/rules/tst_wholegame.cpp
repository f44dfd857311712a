// Whole games from start-up to the end, played at random through the screen alone.
#include "randomplayer.h"
#include "testgame.h"

#include <QFile>
#include <QTest>

namespace {

enum class Ending { Prize, WrongWord, LostEarly, LostLast, Won, Outscored };

const QMap<QString, Ending> &endings()
{
    static const QMap<QString, Ending> all{
        {QStringLiteral("Пибири-бири-пим-пипим. Вы получаете сломанный картридж для Денди! Спасибо за игру! Приходите еще!"),
         Ending::Prize},
        {QStringLiteral("К сожелению вы ошиблись или опечатались! Игра окончена"), Ending::WrongWord},
        {QStringLiteral("Игра окончена. Вы проиграли и покидаете игру!"), Ending::LostEarly},
        {QStringLiteral("Игра окончена. К сожалению вы проиграли!"), Ending::LostLast},
        {QStringLiteral("Поздравляем! Вы обошли всех соперников по очкам и выиграли игру! До встречи!"), Ending::Won},
        {QStringLiteral("К сожалению вы не обошли своих соперников по очкам и в итоге проиграли. Что ж, попробуйте еще раз. До свидания."),
         Ending::Outscored},
    };
    return all;
}

} // namespace

class TestWholeGame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gamesEndWithAMessageThatFitsTheScores();
};

void TestWholeGame::gamesEndWithAMessageThatFitsTheScores()
{
    QFile file(QStringLiteral("Gamedata/base.dat"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray base = file.readAll();
    QSet<Ending> seen;
    for (quint32 seed = 1; seed <= 300; ++seed) {
        FakeScreen screen;
        WordBase words = WordBase::fromBytes(base);
        Game game(screen, words, seed);
        screen.attach(&game);
        RandomPlayer player(screen, game, seed);
        game.Form_Load();
        QVERIFY2(player.playToEnd(20000), qPrintable(QStringLiteral("seed %1 did not end").arg(seed)));

        int final = 0;
        for (const QString &m : std::as_const(screen.messages))
            final += endings().contains(m);
        QCOMPARE(final, 1);
        QVERIFY(endings().contains(screen.messages.last()));
        const Ending ending = endings().value(screen.messages.last());
        seen.insert(ending);
        const GameState &g = game.state();
        const bool ahead = g.Score1 > g.Score2 && g.Score1 > g.Score3;
        switch (ending) {
        case Ending::Won: QVERIFY(g.Tour == 3 && ahead); break;
        case Ending::Outscored: QVERIFY(g.Tour == 3 && !ahead); break;
        case Ending::LostLast: QVERIFY(g.Tour == 3 && g.CurrentPlayer != 1); break;
        case Ending::LostEarly: QVERIFY(g.Tour >= 2 && g.CurrentPlayer != 1); break;
        case Ending::Prize:
        case Ending::WrongWord: QCOMPARE(g.CurrentPlayer, 1); break;
        }
        QCOMPARE(screen.exitStatus(), 0);
    }
    QCOMPARE(seen.size(), int(endings().size()));
}

QTEST_GUILESS_MAIN(TestWholeGame)
#include "tst_wholegame.moc"
