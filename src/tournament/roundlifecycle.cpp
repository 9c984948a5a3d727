/*
 * Runs the rounds of a TTurnir, reading its current round, shown tab and standings grouped by
 * round. Starting adds one record per participant; closing round n adds a standings record for
 * each player of each pair, with points carried from his record of round n - 1 plus the round's
 * result, and evaluates them together. ResultChanged redoes that over the closed rounds from a
 * pair's round on, and DelLastTour drops a round's pairs with the previous standings. CloseTour,
 * DelLastTour and ScoresFromFile report Milestone outcomes on success.
 */
#include "roundlifecycle.h"

#include "model/participantindex.h"
#include "tournament/idlerules.h"
#include "tournament/resultsfile.h"
#include "tournament/turnir.h"

#include <QSet>
#include <vector>

namespace {

// What a participant's record of one round carries into the next.
struct TCarried
{
    double Points = 0;
    int Status = 0;
};

// What each participant's record of the round carries.
TParticipantIndex<TCarried> CarriedFromRound(const TShowPlayers& standings, int tour)
{
    // A participant without a record of tour has no entry, and the callers then get null from Of.
    return standings.RoundByParticipant(tour, [](const TPlayer& record) {
        return TCarried{record.Points(), record.Status};
    });
}

// What closing a round writes into a player's record: the points carried forward and the
// points of the round. A free pair has no result: its player scores nothing.
void FillRecord(TPlayer& record, const TCarried* last, const TPair& pair, int tour)
{
    // A player with 2.5 points after round 2 starts round 3 at 2.5; round 1 and a missing previous
    // record start at 0.
    record.FOldPoints = tour == 1 || !last ? 0 : last->Points;
    if (record.Player == pair.First)
        record.FPoints = pair.Active() ? pair.ResultScore1() : 0;
    else
        record.FPoints = pair.ResultScore2();
}

// The third field marks a milestone, on which TTournamentDocument::Change keeps a backup at the
// next save.
TCommandOutcome Milestone(const QString& message = QString())
{
    return {TCommandKind::Done, message, true};
}

} // namespace

TRoundLifecycle::TRoundLifecycle(TTurnir& turnir) : FTurnir(turnir) {}

QString TRoundLifecycle::StepName(TRoundStep step, const QString& file) const
{
    // The number is the round current at the call, so a name taken before the command names the
    // round it acts on.
    const QString n = QString::number(FTurnir.CurrentTour());
    switch (step) {
    case TRoundStep::Start:
        return "Начать турнир";
    case TRoundStep::Pairs:
        return "Создать пары, тур " + n;
    case TRoundStep::TestResults:
        return "Тестовые результаты, тур " + n;
    case TRoundStep::ResultsFile:
        return "Результаты из файла " + file;
    case TRoundStep::Close:
        return "Закончить тур " + n;
    case TRoundStep::Cancel:
        return "Отменить " + n + "-й тур";
    }
    return QString();
}

bool TRoundLifecycle::StartTurnir()
{
    const TListView& players = FTurnir.Players();
    if (FTurnir.CurrentTour() != 0 || players.RowCount() < 2)
        return false;
    FTurnir.SetCurrentTour(1);
    TShowPlayers& standings = FTurnir.Standings();
    standings.BeginUpdate();
    for (int row = 0; row < players.RowCount(); ++row)
        standings.AddData(std::make_unique<TPlayer>(&FTurnir, standings.Count(), players.RowAs<TBrik>(row)));
    standings.EndUpdate();
    SetTour(0);
    return true;
}

void TRoundLifecycle::SetTour(int t)
{
    FTurnir.SelectTab(t);
    FTurnir.StandingsOps().SortAndNumerate();
    // "Новый ИК" only on the current round's tab; a TabIndex of -1 never shows it.
    FTurnir.Standings().SetNewIK(FTurnir.TabIndex() >= 0 && FTurnir.TabIndex() == FTurnir.CurrentTour());
}

void TRoundLifecycle::GoToNextTour()
{
    FTurnir.Pairs().SetUnfinishedOnly(false);
    SetTour(FTurnir.TabIndex() + 1);
}

void TRoundLifecycle::PrevTour()
{
    SetTour(FTurnir.TabIndex() - 1);
}

bool TRoundLifecycle::CanMakePairs() const
{
    return IdleRules(FTurnir, {}).MakePairs;
}

TCommandOutcome TRoundLifecycle::MakePairs()
{
    if (!CanMakePairs())
        return {TCommandKind::Unavailable, QString()};
    const TCommandOutcome outcome = FTurnir.MakePairs();
    // FTurnir.MakePairs may succeed yet leave a player of the last standings without a pair; that
    // counts as no pairing.
    if (outcome && !Paired())
        return {TCommandKind::NoPairing, "Не удалось создать пару. Проверьте условия."};
    return outcome;
}

bool TRoundLifecycle::Paired() const
{
    const int n = FTurnir.CurrentTour();
    QSet<const TBrik*> seated;
    // The null second player of a bye goes into the set too; only the players of the previous
    // standings are looked up.
    for (const TPair* pair : TGroupRecords<TPair>(FTurnir.Pairs(), n)) {
        seated.insert(pair->First);
        seated.insert(pair->Second);
    }
    const TGroupRecords<TPlayer> before(FTurnir.Standings(), n - 1);
    for (const TPlayer* record : before)
        if (!seated.contains(record->Player))
            return false;
    return before.size() > 0;
}

bool TRoundLifecycle::CanCloseTour() const
{
    return IdleRules(FTurnir, {}).CloseTour;
}

TCommandOutcome TRoundLifecycle::CloseTour()
{
    // Every pair of the round is recorded, not only the unfinished ones.
    FTurnir.Pairs().SetUnfinishedOnly(false);
    if (!CanCloseTour())
        return {TCommandKind::Unavailable, QString()};
    if (const TCommandOutcome damage = FTurnir.DamageOutcome(); !damage)
        return damage;

    const int n = FTurnir.CurrentTour();
    TShowPairs& pairs = FTurnir.Pairs();
    TShowPlayers& standings = FTurnir.Standings();
    // Taken before any record of round n is added.
    const TParticipantIndex<TCarried> before = CarriedFromRound(standings, n - 1);
    std::vector<TPlayer*> made;
    // Each new record keeps the previous status, 0 without a previous record; its pointer goes
    // into made before the standings take ownership.
    const auto record = [&](TBrik* player, const TPair& pair) {
        const TCarried* last = before.Of(player);
        auto next = std::make_unique<TPlayer>(&FTurnir, standings.Count(), player);
        FillRecord(*next, last, pair, n);
        next->Tour = n;
        next->Status = last ? last->Status : 0;
        made.push_back(next.get());
        standings.AddData(std::move(next));
    };
    // Every record of the round exists before any is evaluated: the tiebreaks read the
    // opponents' records of the same round.
    standings.BeginUpdate();
    for (int row = 0; row < pairs.RowCount(); ++row) {
        TPair* pair = pairs.RowAs<TPair>(row);
        if (!pair->First)
            continue;
        record(pair->First, *pair);
        if (pair->Second)
            record(pair->Second, *pair);
    }
    // Only the records just made are evaluated; earlier rounds stay as they are.
    FTurnir.StandingsOps().Evaluation().CalculateRecords(made);
    standings.EndUpdate();

    // After the last round the current round stays at TourCount, so CurrentTour then names a
    // closed round.
    if (n < FTurnir.Setup.TourCount)
        FTurnir.SetCurrentTour(n + 1);
    FTurnir.TourFinished.Value = 1;
    // The next tab when there is one; otherwise the same tab is shown again, so the new records
    // are sorted and numbered.
    if (FTurnir.TabIndex() < FTurnir.Tabs().size() - 1)
        GoToNextTour();
    else
        SetTour(FTurnir.TabIndex());
    return Milestone();
}

bool TRoundLifecycle::IsClosed(int tour) const
{
    return tour >= 1 && !FTurnir.Standings().Group(tour).empty();
}

QString TRoundLifecycle::ReevaluateQuestion(int tour)
{
    const QString n = QString::number(tour);
    return "Тур " + n + " уже закончен. Пересчитать положение после тура " + n + " и следующих туров?";
}

void TRoundLifecycle::ResultChanged(TPair& pair, bool reevaluate)
{
    if (!reevaluate || !IsClosed(pair.Tour)) {
        for (TBrik* player : {pair.First, pair.Second})
            if (player)
                FTurnir.SetScorePlayer(player, &pair);
        return;
    }
    TShowPairs& pairs = FTurnir.Pairs();
    TShowPlayers& standings = FTurnir.Standings();
    standings.BeginUpdate();
    // Rounds go in order up to the first without records, since round n + 1 reads the points
    // carried from round n as just redone: with rounds 1–4 closed and a change in round 2, rounds
    // 2, 3 and 4 are redone.
    for (int n = pair.Tour; IsClosed(n); ++n) {
        TParticipantIndex<const TPair*> pairOf;
        for (const TPair* p : TGroupRecords<TPair>(pairs, n))
            for (const TBrik* player : {p->First, p->Second})
                pairOf.Add(player, p);
        pairOf.Build();
        const TParticipantIndex<TCarried> before = CarriedFromRound(standings, n - 1);
        // Every record of the round has its points before any is evaluated, as in closing.
        std::vector<TPlayer*> round;
        for (TPlayer* record : TGroupRecords<TPlayer>(standings, n)) {
            // A record whose player has no pair in the round keeps its points, yet is still
            // evaluated and placed.
            if (const TPair* const* p = pairOf.Of(record->Player))
                FillRecord(*record, before.Of(record->Player), **p, n);
            round.push_back(record);
        }
        FTurnir.StandingsOps().Evaluation().CalculateRecords(round);
        FTurnir.StandingsOps().Place(n);
    }
    standings.EndUpdate();
    // Sorting and numbering is done once, after every round is placed.
    FTurnir.StandingsOps().SortAndNumerate();
}

QString TRoundLifecycle::CancelQuestion() const
{
    return "Вы уверены что хотите отменить " + QString::number(FTurnir.CurrentTour()) + "-й тур ?";
}

TCommandOutcome TRoundLifecycle::DelLastTour()
{
    const int n = FTurnir.CurrentTour();
    if (n == 0)
        return {TCommandKind::Unavailable, QString()};
    if (const TCommandOutcome damage = FTurnir.DamageOutcome(); !damage)
        return damage;
    // With round 3 current, the standings records of round 2 and the pairs of round 3 go, and
    // round 2 is current again.
    FTurnir.Standings().DelTour(n - 1);
    FTurnir.Pairs().DelTour(n);
    FTurnir.SetCurrentTour(n - 1);
    SetTour(FTurnir.TabIndex());
    FTurnir.TourFinished.Value = 0;
    return Milestone();
}

void TRoundLifecycle::TestScores(TTestMode mode, std::mt19937& random)
{
    TShowPairs& pairs = FTurnir.Pairs();
    const int results = int(FTurnir.Score().Current().size());
    for (int row = 0; row < pairs.RowCount(); ++row) {
        TPair* pair = pairs.RowAs<TPair>(row);
        if (pair->Filled())
            continue;
        int index = 0;
        // A pair without a second player keeps index 0 whatever the mode.
        if (pair->Second) {
            switch (mode) {
            case TTestMode::FirstWins:
                index = 0;
                break;
            case TTestMode::Random:
                // With an empty result list nothing is drawn and the index stays 0.
                index = results > 0 ? std::uniform_int_distribution<int>(0, results - 1)(random) : 0;
                break;
            case TTestMode::FirstLoses:
                index = results - 1;
                break;
            case TTestMode::Draws:
                index = 3;
                break;
            }
        }
        pair->SetScore(index);
    }
    pairs.RefreshItems();
}

TCommandOutcome TRoundLifecycle::ScoresFromFile(const QString& fileName, TResultsFile& read)
{
    if (!read.Read(fileName, FTurnir))
        return {TCommandKind::Failed, read.Error};
    // No line of this round gave a result or was refused.
    if (read.Accepted.empty() && read.Refused.empty())
        return {TCommandKind::Failed,
                QString("В файле %1 нет результатов тура %2").arg(fileName).arg(FTurnir.CurrentTour())};
    for (const TResultLine& line : read.Accepted)
        line.Pair->SetScore(line.Index);
    FTurnir.Pairs().RefreshAll();
    if (read.Refused.empty())
        return Milestone();
    // A long list is cut: the message box has to fit the screen.
    constexpr int shown = 20;
    QString message = "Не приняты строки файла " + fileName + ":";
    for (int i = 0; i < int(read.Refused.size()) && i < shown; ++i)
        message +=
            QString("\r\nстрока %1: %2").arg(read.Refused[i].Line).arg(RefusalText(read.Refused[i].Reason));
    // With 23 refused lines, 20 are listed and "и ещё 3" follows.
    if (read.Refused.size() > shown)
        message += QString("\r\nи ещё %1").arg(read.Refused.size() - shown);
    return Milestone(message);
}
