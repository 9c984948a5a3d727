/*
 * Enters catalog entries as tournament participants, removes them, and tells which entries are
 * already participants. An entry is recognised by its whole record line (WriteString), but removal
 * finds the participant by FIO. Entering a player while rounds are under way also adds, for each
 * round already under way, a status-1 standings record and a free pair, so the lists stay
 * complete. How many rounds are under way is counted by scanning the lists once before anything is
 * added. Start numbers are given again, 1…n in row order, after any change.
 */
#include "catalogsync.h"

#include "tournament/turnir.h"

#include <algorithm>

// Compares whole record lines one participant at a time; BriksExist builds the set once for many
// entries instead.
int TCatalogSync::BrikExists(const TBrik& entry) const
{
    const QString line = entry.WriteString();
    for (const TBrik* participant : TRecords<TBrik>(FTurnir.Players()))
        if (participant->WriteString() == line)
            return 1;
    return 0;
}

QSet<QString> TCatalogSync::ParticipantLines() const
{
    QSet<QString> lines;
    lines.reserve(FTurnir.Players().Count());
    for (const TBrik* participant : TRecords<TBrik>(FTurnir.Players()))
        lines.insert(participant->WriteString());
    return lines;
}

std::vector<int> TCatalogSync::BriksExist(const std::vector<const TBrik*>& entries) const
{
    const QSet<QString> lines = ParticipantLines();
    std::vector<int> results;
    results.reserve(entries.size());
    for (const TBrik* entry : entries)
        results.push_back(lines.contains(entry->WriteString()) ? 1 : 0);
    return results;
}

// Walks the shown rows and returns the first whose FIO matches, so of two participants with the
// same FIO only the first row's is ever found.
TBrik* TCatalogSync::GetBrikByFIO(const QString& FIO) const
{
    for (int r = 0; r < FTurnir.Players().RowCount(); ++r)
        if (FTurnir.Players().RowAs<TBrik>(r)->FIO == FIO)
            return FTurnir.Players().RowAs<TBrik>(r);
    return nullptr;
}

namespace {

// The last round the records stand for, counted as the lists grow: a record of a later round
// than the one reached so far opens the next round.
template <class T> int LastRound(const TListView& list, int round)
{
    // The count only ever grows by one per record, whatever the gap. For example, tours 0,0,1,1,2
    // from -1 give 0, 0, 1, 1, 2, so the result is 2, while tours 0,5 from -1 give 0, then 1.
    for (int i = 0; i < list.Count(); ++i)
        if (list.ItemAs<T>(i)->Tour > round)
            ++round;
    return round;
}

} // namespace

int TCatalogSync::EnterPlayer(const TBrik& entry)
{
    return EnterPlayers({&entry}).front();
}

std::vector<int> TCatalogSync::EnterPlayers(const std::vector<const TBrik*>& entries)
{
    QSet<QString> lines = ParticipantLines();
    // Entered players add records only to rounds already counted, so the count holds.
    const int standingsRounds = LastRound<TPlayer>(FTurnir.Standings(), -1);
    const int pairRounds = LastRound<TPair>(FTurnir.Pairs(), 0);
    std::vector<int> results;
    results.reserve(entries.size());
    // The three lists are held in update together and released in reverse order once the whole
    // batch is in.
    FTurnir.Players().BeginUpdate();
    FTurnir.Standings().BeginUpdate();
    FTurnir.Pairs().BeginUpdate();
    for (const TBrik* entry : entries) {
        // The set grows as players are entered, so a second identical entry in the same batch is
        // refused with 1.
        const bool known = lines.contains(entry->WriteString());
        results.push_back(known ? 1 : 0);
        if (known)
            continue;
        Enter(*entry, standingsRounds, pairRounds);
        // The new participant's own line is added to the set, so a later duplicate in the batch
        // matches exactly what a lookup would see.
        lines.insert(FTurnir.Players().Item(FTurnir.Players().Count() - 1)->WriteString());
    }
    // Numbers are given again only when at least one entry was entered.
    if (std::count(results.begin(), results.end(), 0) > 0)
        Renumber();
    FTurnir.Pairs().EndUpdate();
    FTurnir.Standings().EndUpdate();
    FTurnir.Players().EndUpdate();
    return results;
}

void TCatalogSync::Enter(const TBrik& entry, int standingsRounds, int pairRounds)
{
    auto participant = std::make_unique<TBrik>();
    // The copy is made by a round trip through the record line, so the participant holds exactly
    // what the line carries.
    participant->ReadString(entry.WriteString());
    TBrik* brik = participant.get();
    FTurnir.Players().AddData(std::move(participant));
    // One absent record for every round that has standings (round 0 included) …
    for (int round = 0; round <= standingsRounds; ++round) {
        auto record = std::make_unique<TPlayer>(&FTurnir, 0, brik);
        record->Tour = round;
        record->Status = 1;
        FTurnir.Standings().AddData(std::move(record));
    }
    // … and a free pair for every round that has pairs.
    for (int round = 1; round <= pairRounds; ++round) {
        auto pair = std::make_unique<TPair>(&FTurnir);
        // The number is the pairs list's size just before the add. With 30 pairs and two rounds
        // paired, the new free pairs get 30 and 31.
        pair->Number = FTurnir.Pairs().Count();
        pair->Tour = round;
        pair->First = brik;
        pair->Status = 1;
        FTurnir.Pairs().AddData(std::move(pair));
    }
}

int TCatalogSync::RemovePlayer(const TBrik& entry)
{
    // The participant is refused when no participant has the FIO, or when he has any pair that
    // counts as a game.
    TBrik* participant = GetBrikByFIO(entry.FIO);
    if (!participant || FTurnir.Pairs().GetCountTurnirPairs(participant) > 0)
        return 1;
    // His standings records and pairs are removed before the participant himself, so no record is
    // left naming a removed participant.
    FTurnir.Standings().RemoveWhere([participant](const TBaseClass* record) {
        return static_cast<const TPlayer*>(record)->Player == participant;
    });
    FTurnir.Pairs().RemoveWhere([participant](const TBaseClass* record) {
        const auto* pair = static_cast<const TPair*>(record);
        return pair->First == participant || pair->Second == participant;
    });
    // Fixed pairs naming the player must not outlive him.
    FTurnir.WMPlayerDelete(participant);
    FTurnir.Players().RemoveData(participant);
    Renumber();
    return 0;
}

void TCatalogSync::Renumber()
{
    TListView& players = FTurnir.Players();
    // Numbers follow the rows as shown, so three rows get 1, 2, 3 whatever their order in the
    // underlying list. RefreshAll makes the view show them.
    for (int r = 0; r < players.RowCount(); ++r)
        players.RowAs<TBrik>(r)->CatalogNumber = r + 1;
    players.RefreshAll();
}
