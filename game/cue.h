#pragma once

// What the studio is to sound like now: the rules name an event, the window decides how
// it sounds (or that it stays silent).
enum class Cue {
    DrumStep,       // a drum picture shown while the drum turns
    PointsSector,   // the drum stops on points, doubled or quadrupled points
    PrizeSector,    // the drum stops on the prize
    PlusSector,     // the drum stops on the Plus
    PassSector,     // the fig or "...и вы пропускаете ход"
    BankruptSector, // the skull
    LetterFound,    // the named letter opens its cells
    LetterMissing,  // the named letter is not in the word
    MissedCell,     // a Plus click on a cell already open
    WordSolved,     // the word solved by its letters or typed right
    TourPassed,     // the box that leads the human to the next tour
    HumanWins,      // the final boxes, each as it opens
    ComputerSolved,
    HumanLoses, // solved the last word without being ahead of both
    WrongWord,  // a wrong or cancelled whole word
    PrizeTaken,
    Count
};
