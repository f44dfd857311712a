#pragma once

#include "cue.h"

#include <array>
#include <string_view>

// Every sound of the studio, and the sound each cue of the rules brings: the one table
// that the renderer (tool/), the player (ui/sound/) and the tests read. Several cues
// share a sound.
namespace Sounds {

enum class Id {
    Click,           // one drum picture: a peg passing the pointer
    Tock,            // a points sector
    ShortFanfare,    // the prize sector
    Sweep,           // the Plus sector
    Womp,            // a lost turn
    Groan,           // bankruptcy
    Chime,           // a letter found
    Buzz,            // a letter missing, a click on an open cell
    Jingle,          // a word solved
    LongJingle,      // a tour passed
    Fanfare,         // the win, the prize taken
    FallingPhrase,   // a computer player solving, a loss
    BuzzThenFalling, // a wrong word
    Count
};

// What a sound is, for how loud it is made and what the file test allows it.
enum class Kind {
    Click,  // at most 40 ms, repeated as the drum turns; no fades
    Effect, // a single noise or tone of the studio
    Music,  // fanfares, jingles and phrases with real intervals
};

struct Sound {
    Id id;
    std::string_view name; // the file is NAME.wav
    Kind kind;
};

inline constexpr int Count = int(Id::Count);
inline constexpr int SampleRate = 48000;

inline constexpr std::array<Sound, Count> All{{
    {Id::Click, "click", Kind::Click},
    {Id::Tock, "tock", Kind::Effect},
    {Id::ShortFanfare, "short-fanfare", Kind::Music},
    {Id::Sweep, "sweep", Kind::Effect},
    {Id::Womp, "womp", Kind::Effect},
    {Id::Groan, "groan", Kind::Effect},
    {Id::Chime, "chime", Kind::Effect},
    {Id::Buzz, "buzz", Kind::Effect},
    {Id::Jingle, "jingle", Kind::Music},
    {Id::LongJingle, "long-jingle", Kind::Music},
    {Id::Fanfare, "fanfare", Kind::Music},
    {Id::FallingPhrase, "falling-phrase", Kind::Music},
    {Id::BuzzThenFalling, "buzz-then-falling", Kind::Music},
}};

struct CueSound {
    Cue cue;
    Id sound;
};

inline constexpr std::array<CueSound, int(Cue::Count)> ForCue{{
    {Cue::DrumStep, Id::Click},
    {Cue::PointsSector, Id::Tock},
    {Cue::PrizeSector, Id::ShortFanfare},
    {Cue::PlusSector, Id::Sweep},
    {Cue::PassSector, Id::Womp},
    {Cue::BankruptSector, Id::Groan},
    {Cue::LetterFound, Id::Chime},
    {Cue::LetterMissing, Id::Buzz},
    {Cue::MissedCell, Id::Buzz},
    {Cue::WordSolved, Id::Jingle},
    {Cue::TourPassed, Id::LongJingle},
    {Cue::HumanWins, Id::Fanfare},
    {Cue::ComputerSolved, Id::FallingPhrase},
    {Cue::HumanLoses, Id::FallingPhrase},
    {Cue::WrongWord, Id::BuzzThenFalling},
    {Cue::PrizeTaken, Id::Fanfare},
}};

constexpr bool inOrder()
{
    for (int i = 0; i < Count; ++i) {
        if (int(All[i].id) != i)
            return false;
    }
    for (int i = 0; i < int(Cue::Count); ++i) {
        if (int(ForCue[i].cue) != i)
            return false;
    }
    return true;
}
static_assert(inOrder(), "each table is indexed by its first column");

constexpr const Sound &of(Id id)
{
    return All[int(id)];
}

constexpr const Sound &forCue(Cue cue)
{
    return of(ForCue[int(cue)].sound);
}

} // namespace Sounds
