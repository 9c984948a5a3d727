#pragma once
// Which commands of the main window are available, recomputed from the tournament at every
// idle moment: the rules read only the data, never a remembered state of the window.
#include <QString>

class TTurnir;

// What the rules read besides the tournament: the window's own switches and selection.
struct TIdleInputs
{
    bool DebugMode = false;
    bool StandingsRowSelected = false;
};

struct TCommandStates
{
    bool MakePairs = false;
    bool StartTurnir = false;
    bool CloseTour = false;
    bool NotFinishedOnly = false;
    bool PrevTour = false;
    bool NextTour = false;
    QString NextTourCaption;
    bool TestVisible = false;
    bool TestEnabled = false;
    bool AutoVisible = false;
    bool StandingsReport = false; // "Положение игроков" and the action "Положение"
    bool PlayersList = false;
    bool Protocols = false;
    bool PlayerReport = false;
    bool NewRating = false;
    bool ExportCatalog = false;
    bool CancelTour = false;
    QString CancelTourCaption;
};

// The pairs of the selected round that the pairs view shows: all of them, or only those
// without a result while "Только незавершенные" is on.
int ShownPairsCount(const TTurnir& turnir);
// At least one pair shown and every shown pair finished (a result, or an absent player's
// free pair).
bool PairsFilled(const TTurnir& turnir);
// Whether the selected tab has at least that many standings records: tab i shows the
// standings after i rounds.
bool ShownStandingsAtLeast(const TTurnir& turnir, int count);

TCommandStates IdleRules(const TTurnir& turnir, const TIdleInputs& inputs);
