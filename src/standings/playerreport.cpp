/*
 * Builds the player report's list. The constructor fixes its nine columns and how each line shows
 * in them. SetPlayerRep adds the evaluation's lines one by one, and SetTotals stores the sums.
 * FormShow then appends the totals line. SetTotals has to come before FormShow, which reads the
 * sums, and FormShow counts the pair lines before it adds its own.
 */
#include "playerreport.h"

#include "model/numbertext.h"

TPlayerReport::TPlayerReport()
    : FLines(
          {"Тур", "Соперник", "Рейтинг соперника", "Результат", "Очки", "Очки соперника", "КБ", "ЗБ", "РС"})
{
    FLines.SetWidths({3, 7, 4, 5, 3, 3, 3, 3, 3});
    // The caption column is the round, and the totals line reads "Итого" there instead of its
    // round number.
    FLines.OnCaption = [](const TBaseClass* data) {
        const auto* line = static_cast<const TPlayerRep*>(data);
        return IsTotals(*line) ? QStringLiteral("Итого") : line->sTour();
    };
    // The other eight cells follow the caption in column order; the totals line leaves the
    // opponent's points empty, since a sum of them means nothing there.
    FLines.OnData = [](const TBaseClass* data) {
        const auto* line = static_cast<const TPlayerRep*>(data);
        return QStringList{line->FIO,
                           line->sOpponentRating(),
                           line->Res,
                           line->sPoints(),
                           IsTotals(*line) ? QString() : line->sOpponentPoints(),
                           line->sKB(),
                           line->sZB(),
                           line->sDS()};
    };
    // The difference of rounds orders lines by round, so the totals line with TotalsTour comes
    // after every round below it.
    FLines.OnCompare = [](const TBaseClass* a, const TBaseClass* b) {
        return static_cast<const TPlayerRep*>(a)->Tour - static_cast<const TPlayerRep*>(b)->Tour;
    };
}

void TPlayerReport::SetPlayerRep(std::unique_ptr<TPlayerRep> APlayerRep)
{
    FLines.AddData(std::move(APlayerRep));
}

void TPlayerReport::SetTotals(const TRatingSums& sums, double average, double newRating)
{
    SetMatches(sums.Matches);
    SumPoints = sums.Points;
    SumKB = sums.KB;
    SumZB = sums.ZB;
    SumDS = sums.DS;
    AvgRating = average;
    SetIK(newRating);
}

void TPlayerReport::FormShow()
{
    // A second call would add a second totals line and count the first as a match, so the flag
    // lets the body run only once.
    if (FShown)
        return;
    FShown = true;
    // Taken before the totals line is added, so it counts only the pair lines.
    FAllMatches = FLines.Count();
    auto totals = std::make_unique<TPlayerRep>();
    totals->Tour = TotalsTour;
    totals->Points = SumPoints;
    totals->OpponentPoints = 0;
    totals->KB = SumKB;
    totals->ZB = SumZB;
    totals->DS = SumDS;
    totals->Rating = AvgRating;
    FLines.AddData(std::move(totals));
    FLines.RefreshAll();
}

QString TPlayerReport::Caption() const
{
    return "Отчет по турниру об игроке " + PlayerFIO;
}

QString TPlayerReport::RatingText() const
{
    return "Рейтинг = " + FloatText(FRating);
}

QString TPlayerReport::IKText() const
{
    return "Новый ИК = " + FloatText(FIK);
}

QString TPlayerReport::AllMatchesText() const
{
    return "Всего матчей: " + QString::number(FAllMatches);
}

QString TPlayerReport::CountedMatchesText() const
{
    return "Учтено матчей: " + QString::number(FMatches);
}
