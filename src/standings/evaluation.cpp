#include "evaluation.h"

#include "rounds/scoresystems.h"
#include "standings/playerreport.h"
#include "standings/rating.h"
#include "standings/showplayers.h"

TEvaluation::TEvaluation(const TListView& pairs, const TShowPlayers& standings, const TScoreSystems& score)
    : FScore(score)
{
    // ContainedPlayer compares start numbers as text; equal numbers are equal texts.
    for (const TPair* pair : TRecords<TPair>(pairs)) {
        if (pair->First)
            FPairsOf[pair->First->CatalogNumber].push_back(pair);
        if (pair->Second && !(pair->First && pair->First->CatalogNumber == pair->Second->CatalogNumber))
            FPairsOf[pair->Second->CatalogNumber].push_back(pair);
    }
    for (TPlayer* record : TRecords<TPlayer>(standings))
        if (!FRecords.contains({record->Player, record->Tour}))
            FRecords.insert({record->Player, record->Tour}, record);
}

TPlayer* TEvaluation::RecordOf(const TBrik* participant, int tour) const
{
    return FRecords.value({participant, tour}, nullptr);
}

void TEvaluation::CalculatePlayer(const TPair& Pair, const TPlayer& APlayer, TPlayerRep& PR) const
{
    const TBrik* P = APlayer.Player;
    const QString number = P ? P->GetID() : QString();
    const bool isFirst = P && Pair.First && Pair.First->CatalogNumber == P->CatalogNumber;
    const TBrik* O = Pair.GetSopernik(number);
    PR.FIO = O ? O->FIO : QStringLiteral("<свободный>");
    PR.Res = QStringLiteral("<отсутствует>");
    PR.Rating = 0;
    PR.Active = Pair.Active();
    if (PR.Active) {
        PR.Points = isFirst ? Pair.ResultScore1() : Pair.ResultScore2();
        const auto& results = FScore.Current();
        const int position = isFirst ? Pair.FScore : int(results.size()) - 1 - Pair.FScore;
        // A result the current list does not have shows no text.
        PR.Res = Pair.HasResult() && FScore.IsResult(position) ? results[size_t(position)].Text : QString();
    }
    double c = 0;
    PR.DS = 0;
    PR.Tour = Pair.Tour;
    const TPlayer* R = nullptr;
    if (PR.Active && Pair.NeedTable()) {
        PR.Rating = O ? O->Rating : 0;
        R = RecordOf(O, APlayer.Tour);
        PR.DS = isFirst ? Pair.ResultDiffSet() : -Pair.ResultDiffSet();
        c = isFirst ? Pair.CoeffA() : Pair.CoeffB();
    }
    PR.OpponentPoints = R ? R->Points() : 0;
    PR.KB = PR.OpponentPoints;
    PR.ZB = PR.OpponentPoints * c;
}

void TEvaluation::CalculatePlayer2(TPlayer& APlayer, TPlayerReport* PRF) const
{
    APlayer.KB = 0;
    APlayer.ZB = 0;
    APlayer.DS = 0;
    TRatingSums sums;
    TBrik* participant = APlayer.Player;
    if (participant) {
        for (const TPair* pair : FPairsOf.value(participant->CatalogNumber)) {
            if (!pair->Filled())
                continue;
            auto line = std::make_unique<TPlayerRep>();
            CalculatePlayer(*pair, APlayer, *line);
            if (pair->Active()) {
                ++sums.Matches;
                sums.Points += line->Points;
                sums.Ratings += line->Rating;
                sums.KB += line->KB;
                sums.ZB += line->ZB;
                sums.DS += line->DS;
            }
            // The report lists the whole tournament, but a standing after round t holds only
            // the games up to t: a report opened on an earlier round leaves that round as it was.
            if (pair->Tour <= APlayer.Tour) {
                APlayer.KB += line->KB;
                APlayer.ZB += line->ZB;
                APlayer.DS += line->DS;
            }
            if (PRF)
                PRF->SetPlayerRep(std::move(line));
        }
    }
    if (!participant)
        return; // a record whose participant is gone has nothing to rate
    const double average = AverageRating(sums);
    participant->NewRating =
        NewRating(participant->Rating, sums, FScore.MaxPoint(), participant->ELO_Category());
    if (PRF)
        PRF->SetTotals(sums, average, participant->NewRating);
}
