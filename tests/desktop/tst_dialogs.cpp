// The standard boxes speak Russian like the game: Qt's own Russian texts are loaded
// at start, with "ОК" in Cyrillic; the game's own texts stay as they are.
#include "dialogtexts.h"
#include "windowgame.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

class TestDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void messageBoxSaysOk();
    void inputBoxSaysOkAndCancel();
};

// Runs once before both tests; install returning false means Qt's Russian texts could not be
// loaded, and the message names the package they come from.
void TestDialogs::initTestCase()
{
    QVERIFY2(DialogTexts::install(*qApp), "Qt's Russian texts (qt6-translations-l10n) are installed");
}

void TestDialogs::messageBoxSaysOk()
{
    WindowGame f;
    MainWindow &window = f.window;
    QStringList captions;
    QString title;
    // messageBox blocks in its own modal loop, so the check runs from a zero-delay timer that
    // fires inside that loop; it reads the title and buttons, then clicks the first so messageBox
    // returns.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        for (QAbstractButton *b : box->buttons())
            captions.append(b->text());
        box->buttons().front()->click();
    });
    window.messageBox("Привет :-) Маленькая пасхалочка, ага :-)");
    QCOMPARE(captions, QStringList{"ОК"});
    QCOMPARE(title, "VertigradForWindows");
}

void TestDialogs::inputBoxSaysOkAndCancel()
{
    WindowGame f;
    MainWindow &window = f.window;
    QStringList captions;
    QString prompt;
    // Same pattern; reject cancels the dialog, which is why inputBox must return an empty string.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        prompt = dialog->labelText();
        for (QAbstractButton *b : dialog->findChild<QDialogButtonBox *>()->buttons())
            captions.append(b->text());
        dialog->reject();
    });
    QCOMPARE(window.inputBox("Введите слово ***БОЛЬШИМИ БУКВАМИ*** целиком!"), QString());
    // Button order in a button box follows the platform style, so the captions are sorted before
    // comparing.
    captions.sort();
    QCOMPARE(captions, (QStringList{"ОК", "Отмена"}));
    QCOMPARE(prompt, "Введите слово ***БОЛЬШИМИ БУКВАМИ*** целиком!");
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
