/*
 * Builds the window's control table once, as a list of Entry values: Form1 first, then the
 * hand-written widgets, the cells, the letter buttons, the stored pictures and the timers. Cells
 * and letter buttons get their rectangles and tab indexes from their number rather than from a
 * list. entries() keeps the list in a function-local static. entry() reaches it by Control through
 * a pointer table made on its first call. Controls::name and timerDesign read through entry().
 */
#include "controltable.h"

#include <array>

namespace ControlTable {
namespace {

// Labels and picture boxes take Left, text labels to the right of a caption take Right, and
// buttons and cells take Centre.
constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignTop;
constexpr Qt::Alignment Centre = Qt::AlignCenter;

// One hand-written widget row; build() turns its plain values into an Entry with a QString name
// and caption and a QRect.
struct Fixed {
    Control id;
    const char *name;
    Kind kind;
    Control parent;
    int x, y, w, h;
    const char16_t *caption;
    Font font;
    Colour back;
    Qt::Alignment alignment;
    int tabIndex;
};

// Widgets other than the cells and the letter buttons. Picture1 comes before the
// label it holds, Frame1 before the letters.
constexpr Fixed FixedWidgets[] = {
    {Control::Command1, "Command1", Kind::Button, Control::Form1, 24, 448, 89, 33, u"Вращать Барабан", Font::Default, Colour::ButtonFace, Centre, 0},
    {Control::Command2, "Command2", Kind::Button, Control::Form1, 120, 448, 89, 33, u"Сказать слово", Font::Default, Colour::ButtonFace, Centre, 1},
    {Control::Command3, "Command3", Kind::Button, Control::Form1, 24, 416, 89, 25, u"Приз!", Font::Default, Colour::ButtonFace, Centre, 52},
    {Control::Command4, "Command4", Kind::Button, Control::Form1, 120, 416, 89, 25, u"Играем", Font::Default, Colour::ButtonFace, Centre, 53},
    {Control::Picture1, "Picture1", Kind::PictureBox, Control::Form1, 664, 208, 225, 281, u"", Font::Default, Colour::WindowBackground, Left, 16},
    {Control::OrvoWords, "OrvoWords", Kind::Label, Control::Picture1, 16, 8, 193, 33, u"", Font::Bold10, Colour::Yellow, Left, 17},
    {Control::Baraban, "Baraban", Kind::PictureBox, Control::Form1, 280, 248, 225, 177, u"", Font::Default, Colour::Workspace, Left, 18},
    {Control::Label15, "Label15", Kind::Label, Control::Form1, 360, 128, 161, 17, u"Тема игры", Font::Bold8, Colour::Workspace, Left, 55},
    {Control::Label16, "Label16", Kind::Label, Control::Form1, 56, 384, 33, 17, u"Очки:", Font::Default, Colour::Workspace, Right, 56},
    {Control::PlayerScore, "PlayerScore", Kind::Label, Control::Form1, 96, 384, 49, 17, u"Сникерс", Font::Default, Colour::Workspace, Left, 54},
    {Control::Label18, "Label18", Kind::Label, Control::Form1, 544, 216, 81, 17, u"Второй игрок", Font::Default, Colour::Workspace, Left, 58},
    {Control::P2score, "P2score", Kind::Label, Control::Form1, 552, 192, 57, 17, u"Сникерс", Font::Default, Colour::Workspace, Left, 60},
    {Control::Label17, "Label17", Kind::Label, Control::Form1, 120, 216, 97, 17, u"Третий игрок", Font::Default, Colour::Workspace, Left, 57},
    {Control::P3score, "P3score", Kind::Label, Control::Form1, 136, 192, 49, 17, u"Сникерс", Font::Default, Colour::Workspace, Left, 59},
    {Control::Frame1, "Frame1", Kind::Frame, Control::Form1, 0, 488, 881, 33, u"Назовите букву", Font::Default, Colour::Workspace, Left, 19},
};

// The letter buttons in alphabet order: "Letter" and the letter in Latin.
constexpr std::array<const char *, Alphabet::Size> LetterButtonNames = {
    "LetterA", "LetterB", "LetterV",  "LetterG",  "LetterD",   "LetterE",  "LetterZh", "LetterZ",
    "LetterI", "LetterIkr", "LetterK", "LetterL", "LetterM",   "LetterN",  "LetterO",  "LetterP",
    "LetterR", "LetterS", "LetterT",  "LetterU",  "LetterF",   "LetterH",  "LetterC",  "LetterCh",
    "LetterSh", "LetterSch", "LetterTZ", "LetterY", "LetterMZ", "LetterYe", "LetterYu", "LetterYa",
};

struct Timer {
    Control id;
    const char *name;
    Controls::TimerDesign design;
};

constexpr Timer Timers[] = {
    {Control::Timer1, "Timer1", {1000, true}},
    {Control::BarRotate, "BarRotate", {200, false}}, // the spin sets its passes' intervals
    {Control::OrvoTalk, "OrvoTalk", {100, false}},
};
// Fails the build unless there is exactly one row for each control from Timer1 up to Count.
static_assert(std::size(Timers) == Controls::TimerCount);

// Е and З were added to the panel last, so they come last in the tab order.
int letterTabIndex(int index)
{
    switch (index) {
    case 6: return 50;
    case 7: return 25;
    case 8: return 51;
    // Indexes 1..5 take 20..24 and 7 takes 25, so 9..32 continue at 26..49 (9 gives 17 + 9 = 26),
    // which leaves 50 and 51 for 6 and 8.
    default: return index <= 5 ? 19 + index : 17 + index;
    }
}

// The buttons show their capitals; only Й shows small.
QString letterFace(int index)
{
    const QChar capital = Alphabet::capital(index);
    return QString(capital == u'Й' ? capital.toLower() : capital);
}

Entry widget(Control id, const QString &name, Kind kind, Control parent, const QRect &rect, const QString &caption,
             Font font, Colour back, Qt::Alignment alignment, int tabIndex)
{
    // The trailing empty braces leave the timer design value-initialised, since widgets have none.
    return {id, name, kind, parent, rect, caption, font, back, alignment, tabIndex, {}};
}

Entry unseen(Control id, const QString &name, Kind kind, Controls::TimerDesign timer = {})
{
    // Unseen controls get an empty rectangle and caption, Form1 as parent and tab index -1; only
    // timers pass a design, and stored pictures keep the default one.
    return {id, name, kind, Control::Form1, {}, {}, Font::Default, Colour::None, {}, -1, timer};
}

QList<Entry> build()
{
    // Form1 is its own parent and spans the whole client area, which makes it the first entry.
    QList<Entry> all{widget(Control::Form1, QStringLiteral("Form1"), Kind::Form, Control::Form1,
                            QRect(QPoint(0, 0), ClientSize), {}, Font::Default, Colour::None, Left, -1)};
    // Rows are appended in array order, so the parents-before-children rule of entries() rests on
    // the order of FixedWidgets.
    for (const Fixed &f : FixedWidgets) {
        all.append(widget(f.id, QString::fromLatin1(f.name), f.kind, f.parent, QRect(f.x, f.y, f.w, f.h),
                          QString::fromUtf16(f.caption), f.font, f.back, f.alignment, f.tabIndex));
    }
    for (int n = 1; n <= Controls::CellCount; ++n) {
        // Cells stand 24 pixels apart from x 288, so cell 3 sits at 288 + 48 = 336; their tab
        // indexes 2..15 follow the cell number.
        all.append(widget(Controls::cell(n), QStringLiteral("Label%1").arg(n), Kind::Cell, Control::Form1,
                          QRect(288 + 24 * (n - 1), 72, 17, 17), QString(), Font::Bold12, Colour::ButtonFace, Centre,
                          n + 1));
    }
    for (int i = 1; i <= Alphabet::Size; ++i) {
        // Buttons stand 24 pixels apart inside Frame1 from x 64, so button 32 sits at 64 + 744 =
        // 808 and ends at 825, inside Frame1's width of 881.
        all.append(widget(Controls::letterButton(i), QString::fromLatin1(LetterButtonNames[i - 1]),
                          Kind::LetterButton, Control::Frame1, QRect(64 + 24 * (i - 1), 16, 17, 13), letterFace(i),
                          Font::Bold8, Colour::ButtonFace, Centre, letterTabIndex(i)));
    }
    // Starts at 2 because Picture1 is a visible box already appended; n = StoredPictureCount + 1
    // reaches MouthClosedPicture, the control just before Timer1.
    for (int n = 2; n <= Controls::StoredPictureCount + 1; ++n)
        all.append(unseen(Controls::picture(n), QStringLiteral("Picture%1").arg(n), Kind::StoredPicture));
    for (const Timer &t : Timers)
        all.append(unseen(t.id, QString::fromLatin1(t.name), Kind::Timer, t.design));
    return all;
}

} // namespace

const QList<Entry> &entries()
{
    // Built on the first call and never changed afterwards, so the addresses that entry() keeps
    // into it stay valid.
    static const QList<Entry> all = build();
    return all;
}

const Entry &entry(Control c)
{
    // One slot per Control; a control that has no entry stays null and trips the assert below.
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

namespace Controls {

// Asked on every picture change of the drum and the host: the table holds each name
// built once.
QString name(Control c)
{
    // Copies the name out of the table, so after the first call each call is a lookup.
    return ControlTable::entry(c).name;
}

TimerDesign timerDesign(Control timer)
{
    // Only timer entries carry a real design; any other control's entry holds the
    // value-initialised one.
    Q_ASSERT(ControlTable::entry(timer).kind == ControlTable::Kind::Timer);
    return ControlTable::entry(timer).timer;
}

} // namespace Controls
