#pragma once

class Playthrough;

// Keeps a battle at one pitch for as long as it lives. The player sweeps to and fro with guns and rockets
// firing, and hits what he happens to hit; but it is a clock that decides when a ship blows up, so that the
// size of the battle does not hang on his luck. It takes over `beforeFrame`.
class SteadyFight {
public:
    explicit SteadyFight(Playthrough& play);
    SteadyFight(const SteadyFight&) = delete;
    SteadyFight& operator=(const SteadyFight&) = delete;
    ~SteadyFight();

private:
    void Step();

    Playthrough& play;
    int frame = 0;
};
