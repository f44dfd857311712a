#pragma once

#include "soundlist.h"

#include <cstdint>
#include <vector>

// How each sound of the list is made: its 16-bit mono samples at Sounds::SampleRate,
// already as loud as its kind wants and faded in and out.
namespace Recipes {

std::vector<int16_t> render(Sounds::Id id);

} // namespace Recipes
