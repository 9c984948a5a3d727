#pragma once
// The command "Создать пары" on a tournament: free pairs of absent players, the forced pairs
// of the round, the search, the tables, and the pairing report of every step.
#include "model/commandoutcome.h"
#include "model/numbermap.h"
#include "pairing/exclusionlist.h"
#include "pairing/moveorder.h"
#include "pairing/pairingcontext.h"

#include <memory>
#include <optional>
#include <vector>

class TBrik;
class TPair;
class TPlayer;

class TPairMaker
{
public:
    explicit TPairMaker(const TPairingContext& context);

    // miMakePairsClick without its button: pairs the context's round. A failure ends in the
    // report, and the outcome says it in one message.
    TCommandOutcome MakePairs();

    // The steps of MakePairs, in order, for callers that run them one by one.
    // The report's first line, the history of the pairs and the exclusion list.
    void Start();
    // ListOfPlayers := the players of the standings of round n - 1, top to bottom.
    void TakePlayers();
    void AddFakePairs();
    void AddForcedPairs();
    // MarkUp, MarkDown, the candidate lists and the search; false when no pairing exists.
    bool Search();
    void AssignTables();

    int Tour() const { return FTour; }
    int PairNum() const { return FPairNum; }
    const std::vector<TPlayer*>& Standings() const { return FStandings; }
    const std::vector<TPlayer*>& ListOfPlayers() const { return FListOfPlayers; }
    TExclusionList& Exclusions() { return FExclusions; }
    const std::vector<TPair*>& ForcedMade() const { return FForcedMade; }
    const std::vector<TPair*>& SearchMade() const { return FSearchMade; }

private:
    void Report(int indent, const QString& text, bool newLine);
    bool InList(const TBrik* player) const;
    void RemoveFromList(const TBrik* player);
    double PointsOf(const TBrik* player) const;
    void Append(std::unique_ptr<TPair> pair);
    const TMoveOrder& MoveOrder();
    const int* PlaceOf(const TBrik* player) const;

    TPairingContext FContext;
    int FTour;
    int FPairNum = 1;
    // The pairs as they were at the start; the pairs made are added for the tables.
    std::vector<TPastPair> FHistory;
    TExclusionList FExclusions;
    // Made when first needed, and only once: a pass over the history.
    std::optional<TMoveOrder> FMoveOrder;
    std::vector<TPlayer*> FStandings;
    std::vector<TPlayer*> FListOfPlayers;
    // Start number -> place in FStandings, and whether the player there still awaits a pair.
    TNumberMap<int> FPlaceOf;
    std::vector<char> FInList;
    std::vector<TPair*> FForcedMade;
    std::vector<TPair*> FSearchMade;
};

// The largest table count the tournament header accepts.
constexpr int MaxTableCount = 300;
