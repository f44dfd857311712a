/*
 * Holds the sixteen drum sectors as one constant table that sector() reads by 1-based number, so
 * rules and drum pictures see the same kinds, points and host sentences.
 */
#include "sectors.h"

#include <array>

namespace Sectors {
namespace {

// Entry i is sector i + 1. Only Points and Prize entries carry nonzero points. Sector 1 is Prize
// with 25 points, and sector 7 is Plus.
constexpr std::array<Sector, Count> Table = {{
    {Kind::Prize, 25, u"Сектор Приз! Ну, приз или играем?"},
    {Kind::Points, 15, u"15 очков на барабане, буква?"},
    {Kind::Points, 25, u"25 очков! Назовите букву!"},
    {Kind::Points, 10, u"У вас 10 очков, буква?"},
    {Kind::Pass, 0, u"Сектор Фига! Вы пропускаете ход"},
    {Kind::Points, 5, u"5 очков! Назовите букву!"},
    {Kind::Plus, 0, u"Сектор Плюс! Откройте любую букву"},
    {Kind::Points, 20, u"20 очков! Буква?"},
    {Kind::Bankrupt, 0, u"К сожалению вы банкрот. Переход хода"},
    {Kind::Points, 15, u"15 очков и буква?"},
    {Kind::Double, 0, u"Очки удваиваются! И так, буква?"},
    {Kind::Points, 5, u"У вас 5 очков! И буква?"},
    {Kind::Quadruple, 0, u"Четырёхкратное увеличение очков! Ну?"},
    {Kind::Points, 20, u"20 очков! Назовите букву!"},
    {Kind::Pass, 0, u"...и вы пропускаете ход"},
    {Kind::Points, 10, u"10 очков на барабане! Назовите букву!"},
}};

} // namespace

const Sector &sector(int number)
{
    Q_ASSERT(number >= 1 && number <= Count);
    // Moves from the 1-based sector number to the array index: sector(16) reads Table[15].
    return Table[number - 1];
}

} // namespace Sectors
