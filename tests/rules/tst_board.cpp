// Where a word stands on the 14 cells.
#include "board.h"

#include <QTest>

// Lays words of 1 to 15 letters on a fresh Board and checks which cells close and what they hold.
class TestBoard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void laysWordsOutCentred_data();
    void laysWordsOutCentred();
};

void TestBoard::laysWordsOutCentred_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    // The spare cell of an odd remainder goes to the right.
    const int expected[][2] = {{7, 7},  {7, 8},  {6, 8},  {6, 9},  {5, 9},  {5, 10}, {4, 10}, {4, 11},
                               {3, 11}, {3, 12}, {2, 12}, {2, 13}, {1, 13}, {1, 14}, {1, 14}};
    // Row length − 1 of the table: 3 letters leave 11 spare cells, 5 left and 6 right, so cells 6
    // to 8; 15 letters still fill only 1 to 14.
    for (int length = 1; length <= 15; ++length)
        QTest::addRow("%d letters", length) << length << expected[length - 1][0] << expected[length - 1][1];
}

void TestBoard::laysWordsOutCentred()
{
    QFETCH(int, length);
    QFETCH(int, first);
    QFETCH(int, last);
    const QString word = QStringLiteral("АБВГДЕЖЗИЙКЛМНО").left(length);

    Board board;
    board.layOut(word);
    QString shown;
    for (int n = 1; n <= Board::Size; ++n) {
        const Board::Cell &cell = board.cell(n);
        const bool inWord = n >= first && n <= last;
        QCOMPARE(cell.closed, inWord);
        QCOMPARE(cell.letter.isNull(), !inWord);
        if (inWord)
            shown += cell.letter;
    }
    // A word longer than the board shows only its first Board::Size letters, in order.
    QCOMPARE(shown, word.left(Board::Size));
}

QTEST_GUILESS_MAIN(TestBoard)
#include "tst_board.moc"
