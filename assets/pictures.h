#pragma once

#include <QtGlobal>

// The pictures live in a static library, whose resources the linker drops unless
// something asks for them: call once at start, before loading any :/pictures/ file.
inline void initPictures()
{
    Q_INIT_RESOURCE(vertigrad_pictures);
    Q_INIT_RESOURCE(vertigrad_pictures_2x);
}
