#include "controltable.h"

#include "alphabet.h"

#include <array>

namespace ControlTable {
namespace {

constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignTop;
constexpr Qt::Alignment Centre = Qt::AlignCenter;

struct Fixed {
    Control id;
    Kind kind;
    Control parent;
    int x, y, w, h;
    const char16_t *caption;
    Font font;
    Colour back;
    Qt::Alignment alignment;
    int tabIndex;
};

// Controls other than the cells and the letter buttons. Picture1 comes before the
// label it holds, Frame1 before the letters.
constexpr Fixed FixedControls[] = {
    {Control::Command1, Kind::Button, Control::Form1, 24, 448, 89, 33, u"Вращать Барабан", Font::Default, Colour::ButtonFace, Centre, 0},
    {Control::Command2, Kind::Button, Control::Form1, 120, 448, 89, 33, u"Сказать слово", Font::Default, Colour::ButtonFace, Centre, 1},
    {Control::Command3, Kind::Button, Control::Form1, 24, 416, 89, 25, u"Приз!", Font::Default, Colour::ButtonFace, Centre, 52},
    {Control::Command4, Kind::Button, Control::Form1, 120, 416, 89, 25, u"Играем", Font::Default, Colour::ButtonFace, Centre, 53},
    {Control::Picture1, Kind::PictureBox, Control::Form1, 664, 208, 225, 281, u"", Font::Default, Colour::WindowBackground, Left, 16},
    {Control::OrvoWords, Kind::Label, Control::Picture1, 16, 8, 193, 33, u"", Font::Bold10, Colour::Yellow, Left, 17},
    {Control::Baraban, Kind::PictureBox, Control::Form1, 280, 248, 225, 177, u"", Font::Default, Colour::Workspace, Left, 18},
    {Control::Label15, Kind::Label, Control::Form1, 360, 128, 161, 17, u"Тема игры", Font::Bold8, Colour::Workspace, Left, 55},
    {Control::Label16, Kind::Label, Control::Form1, 56, 384, 33, 17, u"Очки:", Font::Default, Colour::Workspace, Right, 56},
    {Control::PlayerScore, Kind::Label, Control::Form1, 96, 384, 49, 17, u"Сникерс", Font::Default, Colour::Workspace, Left, 54},
    {Control::Label18, Kind::Label, Control::Form1, 544, 216, 81, 17, u"Второй игрок", Font::Default, Colour::Workspace, Left, 58},
    {Control::P2score, Kind::Label, Control::Form1, 552, 192, 57, 17, u"Сникерс", Font::Default, Colour::Workspace, Left, 60},
    {Control::Label17, Kind::Label, Control::Form1, 120, 216, 97, 17, u"Третий игрок", Font::Default, Colour::Workspace, Left, 57},
    {Control::P3score, Kind::Label, Control::Form1, 136, 192, 49, 17, u"Сникерс", Font::Default, Colour::Workspace, Left, 59},
    {Control::Frame1, Kind::Frame, Control::Form1, 0, 488, 881, 33, u"Назовите букву", Font::Default, Colour::Workspace, Left, 19},
};

// Е and З were added to the panel last, so they come last in the tab order.
int letterTabIndex(int index)
{
    switch (index) {
    case 6: return 50;
    case 7: return 25;
    case 8: return 51;
    default: return index <= 5 ? 19 + index : 17 + index;
    }
}

QList<Entry> build()
{
    QList<Entry> all;
    for (const Fixed &f : FixedControls) {
        all.append({f.id, f.kind, f.parent, QRect(f.x, f.y, f.w, f.h), QString::fromUtf16(f.caption),
                    f.font, f.back, f.alignment, f.tabIndex});
    }
    for (int n = 1; n <= Controls::CellCount; ++n) {
        all.append({Controls::cell(n), Kind::Cell, Control::Form1, QRect(288 + 24 * (n - 1), 72, 17, 17),
                    QString(), Font::Bold12, Colour::ButtonFace, Centre, n + 1});
    }
    for (int i = 1; i <= Alphabet::Size; ++i) {
        all.append({Controls::letterButton(i), Kind::LetterButton, Control::Frame1,
                    QRect(64 + 24 * (i - 1), 16, 17, 13), QString(QChar(Alphabet::letter(i).face)),
                    Font::Bold8, Colour::ButtonFace, Centre, letterTabIndex(i)});
    }
    return all;
}

} // namespace

const QList<Entry> &entries()
{
    static const QList<Entry> all = build();
    return all;
}

const Entry &entry(Control c)
{
    static const std::array<const Entry *, int(Control::Count)> byControl = [] {
        std::array<const Entry *, int(Control::Count)> all{};
        for (const Entry &e : entries())
            all[int(e.id)] = &e;
        return all;
    }();
    Q_ASSERT(byControl[int(c)]);
    return *byControl[int(c)];
}

} // namespace ControlTable
