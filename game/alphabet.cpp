/*
 * Maps the 32 panel capitals to indices 1..32 and back. `indexOf` computes the index by
 * subtraction rather than searching, which works only because the capitals are contiguous; the
 * static_assert checks the two ends of that run.
 */
#include "alphabet.h"

#include <array>

namespace Alphabet {
namespace {

constexpr std::array<Letter, Size> Letters = {{
    {u'А'}, {u'Б'}, {u'В'}, {u'Г'}, {u'Д'}, {u'Е'}, {u'Ж'}, {u'З'}, {u'И'}, {u'Й'}, {u'К'},
    {u'Л'}, {u'М'}, {u'Н'}, {u'О'}, {u'П'}, {u'Р'}, {u'С'}, {u'Т'}, {u'У'}, {u'Ф'}, {u'Х'},
    {u'Ц'}, {u'Ч'}, {u'Ш'}, {u'Щ'}, {u'Ъ'}, {u'Ы'}, {u'Ь'}, {u'Э'}, {u'Ю'}, {u'Я'},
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
    // Worked example: В is U+0412, which gives 0x412 − 0x410 + 1 = 3. Anything outside
    // U+0410..U+042F gives 0, including Ё and lowercase letters.
    return u >= Letters.front().capital && u <= Letters.back().capital
        ? u - Letters.front().capital + 1
        : 0;
}

int indexOf(QStringView text)
{
    // An empty text or one of two or more characters gives 0, even when it starts with a capital.
    return text.size() == 1 ? indexOf(text.front()) : 0;
}

} // namespace Alphabet
