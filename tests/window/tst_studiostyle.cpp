// The studio's style draws a group box (the letter panel) as Fusion does, to the
// pixel, without loading the image format plugins that Fusion's own reading of the
// frame's picture loads.
#include "controltable.h"
#include "studiolook.h"
#include "studiostyle.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QStyleFactory>
#include <QTest>

namespace {

// A group box on the studio's workspace grey, as the application's style draws it.
QImage drawn(const QString &title, QSize size, const QFont &font, bool enabled)
{
    QWidget back;
    back.resize(size + QSize(20, 20));
    QPalette palette = back.palette();
    palette.setColor(QPalette::Window, QColor(128, 128, 128));
    back.setPalette(palette);
    back.setAutoFillBackground(true);
    QGroupBox box(title, &back);
    box.setGeometry(QRect(QPoint(10, 10), size));
    box.setFont(font);
    box.setEnabled(enabled);
    return back.grab().toImage();
}

bool imagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

} // namespace

class TestStudioStyle : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs first, before anything in the process has read a picture as Fusion does.
    void drawsThePanelWithoutImagePlugins()
    {
        QApplication::setStyle(new StudioStyle);
        const ControlTable::Entry &panel = ControlTable::entry(Control::Frame1);
        const QImage image = drawn(panel.caption, panel.rect.size(), StudioLook::fontOf(panel.font), true);
        QVERIFY(!image.isNull());
        QVERIFY2(!imagePluginLoaded(), "an image format plugin was loaded to draw the panel");
    }

    void drawsGroupBoxesAsFusion_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QFont>("font");
        QTest::addColumn<bool>("enabled");
        const ControlTable::Entry &panel = ControlTable::entry(Control::Frame1);
        const QFont studio = StudioLook::fontOf(panel.font);
        const auto sized = [&studio](int pixels) {
            QFont font = studio;
            font.setPixelSize(pixels);
            return font;
        };
        QTest::newRow("the letter panel") << panel.caption << panel.rect.size() << studio << true;
        QTest::newRow("the letter panel, disabled") << panel.caption << panel.rect.size() << studio << false;
        QTest::newRow("no title") << QString() << QSize(200, 50) << studio << true;
        QTest::newRow("a large title") << "Заголовок" << QSize(300, 80) << sized(22) << true;
        QTest::newRow("a small box") << "Б" << QSize(12, 12) << sized(9) << true;
    }

    void drawsGroupBoxesAsFusion()
    {
        QFETCH(QString, title);
        QFETCH(QSize, size);
        QFETCH(QFont, font);
        QFETCH(bool, enabled);
        QApplication::setStyle(new StudioStyle);
        const QImage ours = drawn(title, size, font, enabled);
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        const QImage fusions = drawn(title, size, font, enabled);
        QCOMPARE(ours, fusions);
    }
};

QTEST_MAIN(TestStudioStyle)
#include "tst_studiostyle.moc"
