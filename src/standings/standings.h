#pragma once
// What the standings page does with the tournament: which records it shows and in what
// order, the places, the evaluations behind "Рассчитать новый ИК" and the player report,
// and the edits of a record's presence and points.
#include "standings/comparison.h"
#include "standings/evaluation.h"

#include <QString>
#include <functional>
#include <memory>

class TBaseClass;
class TPlayer;
class TPlayerReport;
class TRoundState;
class TScoreSystems;
class TShowPairs;
class TShowPlayers;

// Points typed by the user; text that is no number ("nan" and "inf" are none) gives InvalidPoints.
constexpr double InvalidPoints = -1000;
double PointsFromText(const QString& text);

class TStandings
{
public:
    // Installs the row filter and the comparison into the tournament's standings list.
    TStandings(TShowPlayers& standings, TShowPairs& pairs, const TScoreSystems& score,
               const TRoundState& rounds);

    // Shown: the records of the round whose standings are shown.
    bool PlayersFilter(const TBaseClass* record) const;
    // Under the priority list as it stands now; before the second round, with "Не применять к
    // первому туру" set, the records of the start are tied and keep their order.
    TPlayersCompare PlayersCompare() const;

    // Gives the records of round `tour` their places under the priority list as it stands
    // now, whatever is shown.
    void Place(int tour);
    // Places the standings after the round whose pairs are shown, and shows them.
    void SortAndNumerate();
    // Places the standings after round `tour` and shows them (tab `tour`); also when no tab
    // shows them.
    void SortAndNumerate(int tour);
    int ShownTour() const { return FShownTour; }

    // For a batch of evaluations over unchanged lists.
    TEvaluation Evaluation() const;
    void CalculatePlayer2(TPlayer& APlayer, TPlayerReport* PRF) const;

    // "Рассчитать новый ИК": evaluates every shown record, top to bottom, and refreshes the rows.
    void CalculateNewIK();
    // Enabled while the pairs list shows the round after the last (the final standings).
    bool NewIKEnabled() const;

    // The report of one record, evaluated (which also refreshes the record's tiebreaks).
    std::unique_ptr<TPlayerReport> MakePlayerReport(TPlayer& APlayer);

    // "Отсутствует": switches the record's presence.
    void ToggleAbsent(TPlayer& APlayer);

private:
    TShowPlayers& FList;
    TShowPairs& FPairs;
    const TScoreSystems& FScore;
    const TRoundState& FRounds;
    int FShownTour = -1;
};
