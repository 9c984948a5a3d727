/*
 * Runs the backtracking pairing search over places in the standings. Each Level either seeks a
 * bye, when the count left is odd, or pairs the topmost remaining place with the first candidate
 * its point groups offer. Every trial choice is taken out of FRemaining, FMatching and the
 * exclusions before the next Level, and put back in reverse order when that Level fails. Pairs are
 * appended only on the way back from success, so Made lists the deepest level first.
 */
#include "swisssearch.h"

#include "model/listview.h"
#include "pairing/exclusionlist.h"
#include "pairing/moveorder.h"
#include "pairing/pairingreport.h"
#include "pairing/pointgroups.h"

#include "model/groupindex.h"

namespace {

template <class TSeat> std::vector<TSeat> SeatsOf(const std::vector<TPlayer*>& players)
{
    std::vector<TSeat> seats;
    seats.reserve(players.size());
    for (const TPlayer* player : players)
        seats.push_back({player->Player, player->Points()});
    return seats;
}

// The places in the list of every two players who may not meet.
template <class TSeats>
std::vector<std::pair<int, int>> ForbiddenPlaces(const TSeats& seats, const TExclusionList& exclusions)
{
    // Places are grouped by catalog number, which may hold more than one place; each exclusion of
    // two numbers forbids every place pair between them except a place with itself.
    TGroupIndex<int> places;
    for (int i = 0; i < int(seats.size()); ++i)
        places.Add(seats[std::size_t(i)].Player->CatalogNumber, i);
    places.Build();
    std::vector<std::pair<int, int>> forbidden;
    exclusions.ForEach([&](int low, int high) {
        for (int i : places.Of(low))
            for (int j : places.Of(high))
                if (i != j)
                    forbidden.emplace_back(i, j);
    });
    return forbidden;
}

} // namespace

TSwissSearch::TSwissSearch(const TContext& context)
    : FContext(context), FSeats(SeatsOf<TSeat>(*context.Players)), FRemaining(int(FSeats.size())),
      FRemainingCount(int(FSeats.size())), FMatching(int(FSeats.size()), ForbiddenPlaces(FSeats, *context.Exclusions))
{
    // The matching is solved once over all places: a result above 0 with an even count, or above 1
    // with an odd one, sets FHopeless.
    FHopeless = FMatching.Solve() > FRemainingCount % 2;
}

// The report gets a piece a name and a fixed text, not the two joined: joining them was a fresh
// string for every candidate tried.
void TSwissSearch::Report(int indent, std::initializer_list<QString> texts, bool newLine)
{
    FContext.Report->Add(indent, texts, newLine);
}

const QString& TSwissSearch::Name(int i) const
{
    return FSeats[std::size_t(i)].Player->FIO;
}

void TSwissSearch::Append(std::unique_ptr<TPair> q)
{
    // Number is the list's count before adding, the new pair's index there; the raw pointer kept
    // in FMade stays valid after the move, as the pair object itself does not relocate.
    q->Number = FContext.Pairs->Count();
    FMade.push_back(q.get());
    FContext.Pairs->AddData(std::move(q));
}

bool TSwissSearch::SearchPairs(int pairNum)
{
    return Level(pairNum, 0);
}

bool TSwissSearch::Level(int p, int from)
{
    if (FRemainingCount == 0) {
        Report(0, {QStringLiteral("построение пар окончено успешно")}, true);
        return true;
    }
    // A fresh pair for each level; it is only appended when every later level succeeds.
    auto q = std::make_unique<TPair>(FContext.AppHandle);
    q->Tour = FContext.Tour;
    q->Status = 0;
    Report(p, {QStringLiteral("пара: "), QString::number(p)}, true);
    // After the bye the count is even and stays even, so only the first level of an odd field
    // looks for a bye.
    if (FRemainingCount % 2 != 0)
        return ByeLevel(p, from, std::move(q));
    return PairLevel(p, from, std::move(q));
}

bool TSwissSearch::ByeLevel(int p, int from, std::unique_ptr<TPair> q)
{
    Report(p, {QStringLiteral("нечетное количество игроков, ищем непарного игрока: ")}, true);
    // Tries places from the bottom of the standings up.
    for (int c = FRemaining.PrevFrom(int(FSeats.size()) - 1); c >= 0; c = FRemaining.PrevFrom(c - 1)) {
        q->First = FSeats[std::size_t(c)].Player;
        q->Second = nullptr;
        q->Points1 = FSeats[std::size_t(c)].Points;
        q->SetScore(0);
        Report(p, {QStringLiteral("проверяем : "), Name(c), QStringLiteral("...")}, false);
        // The exclusions are checked against the bye pair itself, which has no second player.
        if (FContext.Exclusions->Contains(*q)) {
            Report(0, {QStringLiteral("--- не подходит")}, true);
            continue;
        }
        if (FHopeless || !FMatching.TakeOut(c)) {
            Report(0, {QStringLiteral("--- не подходит, остальных игроков не разбить на пары")}, true);
            continue;
        }
        Report(0, {QStringLiteral(" подходит")}, true);
        FRemaining.Erase(c);
        --FRemainingCount;
        // Recorded while deeper levels run, and taken out again if they fail.
        FContext.Exclusions->Add(*q);
        if (Level(p + 1, from)) {
            Report(0, {QStringLiteral("удалось построить пары")}, true);
            q->TableNum = 0;
            q->PairNum = p;
            Append(std::move(q));
            return true;
        }
        Report(p, {QStringLiteral("построение пар - неудача при выборе одиночного игрока "), Name(c)}, true);
        FContext.Exclusions->Remove(*q);
        FRemaining.Insert(c);
        ++FRemainingCount;
        FMatching.PutBack(c);
    }
    return false;
}

bool TSwissSearch::PairLevel(int p, int from, std::unique_ptr<TPair> q)
{
    // Places before from are no longer remaining, so f is the topmost remaining place; deeper
    // levels start just after it.
    const int f = FRemaining.NextFrom(from);
    const TSeat& first = FSeats[std::size_t(f)];
    FRemaining.Erase(f);
    --FRemainingCount;
    q->First = first.Player;
    bool anyCandidate = false;
    const bool paired = FContext.Groups->ForEachCandidate(f, FRemaining, [&](int c) {
        anyCandidate = true;
        const TSeat& candidate = FSeats[std::size_t(c)];
        // Reset for each candidate: ChangeBriks may leave the two players the other way round,
        // which the swapped test reads back.
        q->First = first.Player;
        q->Second = candidate.Player;
        Report(p, {Name(f), QStringLiteral(" - ")}, true);
        Report(0, {Name(c), QStringLiteral("...")}, false);
        if (FContext.Exclusions->Contains(*q)) {
            Report(0, {QStringLiteral(" не подходит, такая пара была или запрещена")}, false);
            return false;
        }
        FContext.MoveOrder->ChangeBriks(*q);
        // TakeOut refuses when the places left could not all be paired.
        if (FHopeless || !FMatching.TakeOut(f, c)) {
            Report(0, {QStringLiteral(" не подходит, остальных игроков не разбить на пары")}, false);
            return false;
        }
        Report(0, {QStringLiteral(" подходит")}, false);
        FRemaining.Erase(c);
        --FRemainingCount;
        FContext.Exclusions->Add(*q);
        if (Level(p + 1, f + 1)) {
            const bool swapped = q->First == candidate.Player;
            q->Points1 = (swapped ? candidate : first).Points;
            q->Points2 = (swapped ? first : candidate).Points;
            q->PairNum = p;
            Report(0,
                   {QStringLiteral("сформирована пара "), q->First->FIO, QStringLiteral(" - "),
                    q->Second->FIO, QStringLiteral(" на тур "), QString::number(FContext.Tour)},
                   true);
            Append(std::move(q));
            return true;
        }
        Report(p, {QStringLiteral("пара "), QString::number(p), QStringLiteral(" отменена")}, true);
        FContext.Exclusions->Remove(*q);
        FRemaining.Insert(c);
        ++FRemainingCount;
        FMatching.PutBack(f, c);
        // After undoing, false makes ForEachCandidate offer the next candidate; the true returned
        // above ends the walk.
        return false;
    });
    if (!anyCandidate)
        Report(0, {QStringLiteral(" нет кандидатов для пары")}, false);
    // f is put back only on failure, leaving the set as the caller found it.
    if (!paired) {
        FRemaining.Insert(f);
        ++FRemainingCount;
    }
    return paired;
}
