#pragma once
// A player report: one line per pair of the player, the totals of the evaluation and the
// four lines above the list. The dialog that shows it holds no more than this.
#include "model/listview.h"
#include "standings/rating.h"

#include <memory>

class TPlayerReport
{
public:
    TPlayerReport();

    // The round of the totals line, which therefore sorts last.
    static constexpr int TotalsTour = 1000;
    static bool IsTotals(const TPlayerRep& line) { return line.Tour == TotalsTour; }

    QString PlayerFIO;
    double FRating = 0;
    double FIK = 0;
    int FMatches = 0;
    double SumPoints = 0;
    double SumKB = 0;
    double SumZB = 0;
    double SumDS = 0;
    double AvgRating = 0;

    void SetRating(double ARating) { FRating = ARating; }
    void SetIK(double AIK) { FIK = AIK; }
    void SetMatches(int AMatches) { FMatches = AMatches; }
    // Adds a line; the report owns it from then on.
    void SetPlayerRep(std::unique_ptr<TPlayerRep> APlayerRep);
    // The totals of an evaluation: matches, sums, average opponent and the new rating.
    void SetTotals(const TRatingSums& sums, double average, double newRating);

    // What is fixed when the report is shown: the number of lines before the totals line,
    // then the totals line itself.
    void FormShow();

    QString Caption() const;
    QString RatingText() const;
    QString IKText() const;
    QString AllMatchesText() const;
    QString CountedMatchesText() const;

    TListView& lv() { return FLines; }
    const TListView& lv() const { return FLines; }

private:
    TListView FLines;
    int FAllMatches = 0;
    bool FShown = false;
};
