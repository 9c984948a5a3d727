#pragma once
// The round state a tournament keeps, for the subsystems that read it without owning it.

class TRoundState
{
public:
    virtual ~TRoundState() = default;
    // The round being played or about to be paired; 0 before the start.
    virtual int CurrentTour() const = 0;
    // The planned number of rounds; the tab with this index is "Final".
    virtual int PlannedTours() const = 0;
};
