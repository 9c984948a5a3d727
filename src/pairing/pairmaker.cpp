/*
 * Runs the pairing of one round as a fixed sequence of steps. Start reads the history and
 * exclusions, and TakePlayers lists the standings of the round before. AddFakePairs and
 * AddForcedPairs pair the absent and forced players and strike them from the list, Search pairs
 * the rest, and AssignTables seats the pairs made. FInList and FListOfPlayers are shared by the
 * steps, so each step sees only the players the earlier ones left. MakePairs catches any exception
 * and turns it into a report line and a failed outcome.
 */
#include "pairmaker.h"

#include "model/listview.h"
#include "pairing/fixedpairs.h"
#include "pairing/pairingreport.h"
#include "pairing/pointgroups.h"
#include "pairing/swisssearch.h"
#include "pairing/tableassignment.h"

#include <algorithm>
#include <stdexcept>

namespace {

class TPairingError : public std::runtime_error
{
public:
    // Carries the QString message through std::runtime_error, so MakePairs can report it from
    // what().
    explicit TPairingError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

} // namespace

TPairMaker::TPairMaker(const TPairingContext& context) : FContext(context), FTour(context.Tour) {}

void TPairMaker::Report(int indent, const QString& text, bool newLine)
{
    FContext.Report->Add(indent, text, newLine);
}

TCommandOutcome TPairMaker::MakePairs()
{
    Start();
    try {
        TakePlayers();
        AddFakePairs();
        AddForcedPairs();
        // A search that finds no pairing is an expected result, reported as NoPairing rather than
        // thrown.
        if (!Search()) {
            Report(0, "Не удалось создать пару.", true);
            return {TCommandKind::NoPairing, "Не удалось создать пару. Проверьте условия."};
        }
        AssignTables();
        return {};
    } catch (const std::exception& failure) {
        Report(0, QString::fromStdString(failure.what()), true);
        return {TCommandKind::Failed, "Непредвиденная ошибка. Смотрите отчет о создании пар"};
    }
}

void TPairMaker::Start()
{
    Report(0, "Новый тур: " + QString::number(FTour), true);
    // The history is read from the records once here and reused by the move order and the tables.
    FHistory = PairHistory(*FContext.Pairs);
    FExclusions.AddActivePairs(FHistory);
    FExclusions.AddCodes(TFixedPairs(*FContext.ProhibitPairs, *FContext.ForcedPairs, FContext.AppHandle)
                             .GetUniquePair(FTour));
    // Pair numbers restart at 1 for each round.
    FPairNum = 1;
}

void TPairMaker::TakePlayers()
{
    // The players in the standings order after the round before.
    const TListView& standings = *FContext.Standings;
    for (int row = 0; row < standings.RowCount(); ++row) {
        TPlayer* record = standings.RowAs<TPlayer>(row);
        if (record->Tour != FTour - 1)
            continue;
        if (!record->Player)
            throw TPairingError("Нет участника с записью " + record->GetID() + " тура " +
                                QString::number(record->Tour));
        // A known start number means the player already has a place, so the record is a duplicate.
        if (FPlaceOf.Value(record->Player->CatalogNumber))
            throw TPairingError("Игрок " + record->Player->FIO + " дважды в положении тура " +
                                QString::number(record->Tour));
        // The place is the index in FStandings, so FPlaceOf, FInList and FStandings stay parallel.
        FPlaceOf.Insert(record->Player->CatalogNumber, int(FStandings.size()));
        FInList.push_back(1);
        FStandings.push_back(record);
    }
    // The list starts as the whole standings and shrinks as players are paired; FStandings stays
    // whole for PlaceOf and PointsOf.
    FListOfPlayers = FStandings;
}

const int* TPairMaker::PlaceOf(const TBrik* player) const
{
    return player ? FPlaceOf.Value(player->CatalogNumber) : nullptr;
}

bool TPairMaker::InList(const TBrik* player) const
{
    const int* place = PlaceOf(player);
    // A null player, or one not in the standings, is never in the list.
    return place && FInList[std::size_t(*place)];
}

void TPairMaker::RemoveFromList(const TBrik* player)
{
    // Both the flag and the list entry go, so InList and FListOfPlayers agree. Every listed record
    // has a player, since TakePlayers throws otherwise.
    if (const int* place = PlaceOf(player))
        FInList[std::size_t(*place)] = 0;
    std::erase_if(FListOfPlayers,
                  [&](const TPlayer* p) { return p->Player->CatalogNumber == player->CatalogNumber; });
}

double TPairMaker::PointsOf(const TBrik* player) const
{
    const int* place = PlaceOf(player);
    // A player outside the standings counts 0 points.
    return place ? FStandings[std::size_t(*place)]->Points() : 0;
}

void TPairMaker::Append(std::unique_ptr<TPair> pair)
{
    // Number is the collection's count before the pair is added; PairNum counts within this round.
    pair->Number = FContext.Pairs->Count();
    pair->PairNum = FPairNum++;
    FContext.Pairs->AddData(std::move(pair));
}

const TMoveOrder& TPairMaker::MoveOrder()
{
    // Built on first use and kept, so the history is passed over only once.
    if (!FMoveOrder)
        FMoveOrder.emplace(FHistory, FTour);
    return *FMoveOrder;
}

void TPairMaker::AddFakePairs()
{
    for (TPlayer* record : FStandings) {
        // Players with status 0 are present and skipped; any other status gets a free pair, unless
        // the player is already out of the list.
        if (record->Status == 0 || !InList(record->Player))
            continue;
        // An absence is not a bye: the free pair is not active and never excludes anything.
        auto pair = std::make_unique<TPair>(FContext.AppHandle);
        pair->Tour = FTour;
        pair->First = record->Player;
        pair->Status = 1;
        pair->Points1 = record->Points();
        pair->TableNum = 0;
        RemoveFromList(record->Player);
        Append(std::move(pair));
    }
}

void TPairMaker::AddForcedPairs()
{
    const TListView& forced = *FContext.ForcedPairs;
    for (int row = 0; row < forced.RowCount(); ++row) {
        const TPair* entry = forced.RowAs<TPair>(row);
        // A forced pair of another round, or one with a player already paired or not in the
        // standings, is skipped.
        if (entry->Tour != FTour || !InList(entry->First) || (entry->Second && !InList(entry->Second)))
            continue;
        auto pair = std::make_unique<TPair>(FContext.AppHandle);
        // The new pair takes the entry's fields through its string form.
        pair->ReadString(entry->WriteString());
        RemoveFromList(entry->First);
        if (entry->Second) {
            RemoveFromList(entry->Second);
            // The order of move comes from the balances, not from the order in the forced entry.
            MoveOrder().ChangeBriks(*pair);
        } else {
            pair->SetScore(0); // a forced bye, with the technical win
        }
        pair->Points1 = PointsOf(pair->First);
        if (pair->Second)
            pair->Points2 = PointsOf(pair->Second);
        FExclusions.Add(*pair);
        FForcedMade.push_back(pair.get());
        Append(std::move(pair));
    }
}

bool TPairMaker::Search()
{
    // Players with status 1 and players already paired get no place in the score groups.
    const auto taking = [&](const TPlayer* record) { return record->Status != 1 && InList(record->Player); };
    // TPointGroups reads num1 and num2, so both marks must be made before the groups are built.
    MarkUp(FStandings, taking);
    MarkDown(FStandings, taking);
    const TPointGroups groups(FListOfPlayers, FContext.PairSystem);
    TSwissSearch search({FTour, &FListOfPlayers, &groups, &FExclusions, &MoveOrder(), FContext.AppHandle,
                         FContext.Pairs, FContext.Report});
    // The search numbers its pairs on from FPairNum, after the free and forced ones.
    const bool paired = search.SearchPairs(FPairNum);
    FSearchMade = search.Made();
    return paired;
}

void TPairMaker::AssignTables()
{
    const std::vector<TPair*> sequence = SeatingOrder(FForcedMade, FSearchMade, FTour);
    // With no pairs made there is nothing to seat, and the table count is left unchanged.
    if (sequence.empty())
        return;
    const int pairs = int(sequence.size());
    if (FContext.TableCount < pairs) {
        // Example: 350 pairs with 200 tables give 300, the header's limit; 120 pairs with 100
        // tables give 120.
        FContext.TableCount = std::min(pairs, MaxTableCount);
        if (FContext.WidenTables)
            FContext.WidenTables(FContext.TableCount);
    }
    // The free pairs sit at no table and count for none.
    for (const std::vector<TPair*>* made : {&FForcedMade, &FSearchMade})
        for (const TPair* pair : *made)
            FHistory.push_back(PastPair(*pair));
    // FHistory now holds the earlier pairs together with this round's forced and searched ones.
    TTableAssignment(FHistory).AssignTables(sequence, FContext.TableCount);
}
