#include "alphabet.h"

#include <array>

namespace Alphabet {
namespace {

constexpr std::array<Letter, Size> Letters = {{
    {u'А', "LetterA", u'А'},   {u'Б', "LetterB", u'Б'},   {u'В', "LetterV", u'В'},
    {u'Г', "LetterG", u'Г'},   {u'Д', "LetterD", u'Д'},   {u'Е', "LetterE", u'Е'},
    {u'Ж', "LetterZh", u'Ж'},  {u'З', "LetterZ", u'З'},   {u'И', "LetterI", u'И'},
    {u'Й', "LetterIkr", u'й'}, {u'К', "LetterK", u'К'},   {u'Л', "LetterL", u'Л'},
    {u'М', "LetterM", u'М'},   {u'Н', "LetterN", u'Н'},   {u'О', "LetterO", u'О'},
    {u'П', "LetterP", u'П'},   {u'Р', "LetterR", u'Р'},   {u'С', "LetterS", u'С'},
    {u'Т', "LetterT", u'Т'},   {u'У', "LetterU", u'У'},   {u'Ф', "LetterF", u'Ф'},
    {u'Х', "LetterH", u'Х'},   {u'Ц', "LetterC", u'Ц'},   {u'Ч', "LetterCh", u'Ч'},
    {u'Ш', "LetterSh", u'Ш'},  {u'Щ', "LetterSch", u'Щ'}, {u'Ъ', "LetterTZ", u'Ъ'},
    {u'Ы', "LetterY", u'Ы'},   {u'Ь', "LetterMZ", u'Ь'},  {u'Э', "LetterYe", u'Э'},
    {u'Ю', "LetterYu", u'Ю'},  {u'Я', "LetterYa", u'Я'},
}};

// The capitals are contiguous in Unicode (U+0410..U+042F); Ё (U+0401) lies outside.
static_assert(Letters.front().capital == 0x0410 && Letters.back().capital == 0x042F);

} // namespace

const Letter &letter(int index)
{
    Q_ASSERT(index >= 1 && index <= Size);
    return Letters[index - 1];
}

int indexOf(QChar c)
{
    const char16_t u = c.unicode();
    return u >= Letters.front().capital && u <= Letters.back().capital
        ? u - Letters.front().capital + 1
        : 0;
}

int indexOf(QStringView text)
{
    return text.size() == 1 ? indexOf(text.front()) : 0;
}

} // namespace Alphabet
