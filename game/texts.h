/*
 * Holds every fixed sentence of the host and the message boxes as null-terminated UTF-16 arrays.
 * text() turns a constant into a QString when it is shown, and the rules pick the constant that
 * matches each event or Ending.
 */
#pragma once

#include <QString>

// What the host and the message boxes say, word for word.
namespace Texts {

// Each constant is a char16_t array ending in its terminator, which fromUtf16 reads up to.
inline QString text(const char16_t *s) { return QString::fromUtf16(s); }

inline constexpr char16_t ProgramTitle[] = u"VertigradForWindows";

inline constexpr char16_t Greeting[] = u"Добро пожаловать на Вертиград!";
// Timer1_Timer picks one of these three by CurrentPlayer - 1, so player 1 gets PromptPlayer1.
inline constexpr char16_t PromptPlayer1[] = u"Первый игрок, вращайте барабан";
inline constexpr char16_t PromptPlayer2[] = u"Второй игрок, вращайте барабан";
inline constexpr char16_t PromptPlayer3[] = u"Третий игрок, вращайте барабан";

// Ugadaika says this once for each cell the letter opens, so a letter in two cells says it twice.
inline constexpr char16_t LetterFound[] = u"Браво! Есть такая буква";
// Used both for a letter not in the word and for a computer player left with no letter to name.
// Either way the turn passes.
inline constexpr char16_t LetterMissing[] = u"Нет такой буквы, переход хода";
inline constexpr char16_t WordSolved[] = u"Браво! Вы угадали слово!";

inline constexpr char16_t PrizeTaken[] =
    u"Пибири-бири-пим-пипим. Вы получаете сломанный картридж для Денди! Спасибо за игру! Приходите еще!";
inline constexpr char16_t PlayOn[] = u"Тогда у вас 25 очков! Буква?";

inline constexpr char16_t MissedClosedCell[] =
    u"Кажется вы промахнулись. Вам нужно открыть закрытую (чёрную) букву";
inline constexpr char16_t EasterEgg[] = u"Привет :-) Маленькая пасхалочка, ага :-)";
// The named letter is appended after it, giving the player's digit, this text, then the letter.
inline constexpr char16_t ComputerNamed[] = u"й игрок назвал букву "; // after the player's digit

// NewTour appends the theme and one space before setting Label15.
inline constexpr char16_t ThemePrefix[] = u"Тема игры: ";

inline constexpr char16_t WordPrompt[] = u"Введите слово ***БОЛЬШИМИ БУКВАМИ*** целиком!";
inline constexpr char16_t WordRight[] = u"Вы абсолютно правы!!!";
inline constexpr char16_t WordWrong[] = u"К сожелению вы ошиблись или опечатались! Игра окончена";
inline constexpr char16_t ToTour2[] = u"Поздравляем! Вы угадали слово и проходите во второй тур!";
inline constexpr char16_t ToTour3[] = u"Поздравляем! Вы угадали слово и проходите в третий тур!";
inline constexpr char16_t WelcomeTour2[] = u"Добро пожаловать во второй тур";
inline constexpr char16_t WelcomeTour3[] = u"Добро пожаловать в третий тур";
// Shown for the Ending of the same name, when a computer player solves tour 1 or 2.
inline constexpr char16_t ComputerSolvedEarly[] = u"Игра окончена. Вы проиграли и покидаете игру!";
inline constexpr char16_t ComputerSolvedLast[] = u"Игра окончена. К сожалению вы проиграли!";
// Chosen only when Score1 is strictly above both other scores. A tie gives HumanOutscored.
inline constexpr char16_t HumanWins[] =
    u"Поздравляем! Вы обошли всех соперников по очкам и выиграли игру! До встречи!";
inline constexpr char16_t HumanOutscored[] =
    u"К сожалению вы не обошли своих соперников по очкам и в итоге проиграли. Что ж, попробуйте еще раз. До свидания.";

} // namespace Texts
