#pragma once
// What the automatic player reports when a run ends: the chapter, how it ended, maps cleared,
// kills, loot, play time and the offers met on the way, then how fast the simulation ran and the memory the process uses. The
// first line depends only on the play, so two runs from one seed print the same first line; the
// second counts wall time and memory.
#include <string>

namespace game {

struct RunSummary {
    enum class Outcome { Unfinished, Won, Lost };

    std::string chapter;       // the chapter record's name
    int chapterNumber = 0;     // counted from 1
    Outcome outcome = Outcome::Unfinished;
    int mapsCleared = 0;
    int mapCount = 0;
    int kills = 0;
    int loot = 0;              // collected item entries
    int hermits = 0;           // offers met: the hermit's, the prize wheel's, the buff wheel's
    int prizeWheels = 0;
    int buffWheels = 0;
    double playSeconds = 0;    // simulated
    double wallSeconds = 0;
    double residentMB = 0;     // the process's memory in use at the end of the run
    double peakMB = 0;         // the most it has used so far

    std::string PlayLine() const;
    // "hermit 1, prize wheel 2, buff wheel 2": the offers met, those met at least once; "none".
    std::string OffersMet() const;
    std::string SpeedLine() const;
    // Both lines on standard output.
    void Print() const;
};

}  // namespace game
