#include "controlfactory.h"

#include "accessiblenames.h"
#include "classicbutton.h"
#include "clicklabel.h"
#include "controltable.h"
#include "picturebox.h"
#include "studiolook.h"

#include <QGroupBox>
#include <QLabel>

#include <algorithm>
#include <vector>

namespace ControlFactory {
namespace {

using ControlTable::Colour;
using ControlTable::Entry;
using ControlTable::Kind;

QWidget *make(const Entry &entry, QWidget *parent, const PictureStore &pictures)
{
    switch (entry.kind) {
    case Kind::Button:
    case Kind::LetterButton: {
        auto *button = new ClassicButton(entry.caption, parent);
        button->setPalette(StudioLook::consolePalette());
        return button;
    }
    case Kind::Label:
    case Kind::Cell: {
        QLabel *l = entry.kind == Kind::Cell ? new ClickLabel(entry.caption, parent) : new QLabel(entry.caption, parent);
        l->setWordWrap(true);
        l->setAlignment(entry.alignment);
        l->setTextFormat(Qt::PlainText);
        return l;
    }
    case Kind::Frame:
        return new QGroupBox(entry.caption, parent);
    case Kind::PictureBox:
        return new PictureBox(pictures, parent);
    case Kind::Form:
    case Kind::StoredPicture:
    case Kind::Timer: break; // no widget: the game keeps its timers
    }
    return nullptr;
}

// Tab moves through the controls that may take focus (the buttons; the cells while
// one may be opened) in the order of their tab indices.
void setTabOrder(const Widgets &widgets)
{
    std::vector<const Entry *> focusable;
    for (const Entry &entry : ControlTable::entries()) {
        if (entry.kind == Kind::Button || entry.kind == Kind::LetterButton || entry.kind == Kind::Cell)
            focusable.push_back(&entry);
    }
    std::sort(focusable.begin(), focusable.end(), [](const auto *a, const auto *b) { return a->tabIndex < b->tabIndex; });
    for (size_t i = 1; i < focusable.size(); ++i)
        QWidget::setTabOrder(widgets[int(focusable[i - 1]->id)], widgets[int(focusable[i]->id)]);
}

} // namespace

Widgets buildWidgets(QWidget *form, const PictureStore &pictures)
{
    Widgets widgets{};
    widgets[int(Control::Form1)] = form;
    for (const Entry &entry : ControlTable::entries()) {
        if (!ControlTable::isChildWidget(entry.kind))
            continue;
        QWidget *w = make(entry, widgets[int(entry.parent)], pictures);
        w->setObjectName(entry.name);
        w->setGeometry(entry.rect);
        w->setFont(StudioLook::fontOf(entry.font));
        if (entry.back != Colour::None)
            StudioLook::setBack(w, StudioLook::colourOf(entry.back));
        // The drum's pictures carry the studio floor behind the drum; the one column
        // the picture leaves uncovered shows the floor too, not a grey seam.
        if (entry.kind == Kind::PictureBox)
            w->setAutoFillBackground(false);
        w->setProperty("tabIndex", entry.tabIndex);
        w->setAccessibleDescription(AccessibleNames::description(entry.id));
        w->setAccessibleName(AccessibleNames::of(entry.id, entry.caption));
        widgets[int(entry.id)] = w;
    }
    setTabOrder(widgets);
    return widgets;
}

} // namespace ControlFactory
