#include "catalogsync.h"

#include "tournament/turnir.h"

int TCatalogSync::BrikExists(const TBrik& entry) const
{
    const QString line = entry.WriteString();
    for (const TBrik* participant : TRecords<TBrik>(FTurnir.Players()))
        if (participant->WriteString() == line)
            return 1;
    return 0;
}

TBrik* TCatalogSync::GetBrikByFIO(const QString& FIO) const
{
    for (int r = 0; r < FTurnir.Players().RowCount(); ++r)
        if (FTurnir.Players().RowAs<TBrik>(r)->FIO == FIO)
            return FTurnir.Players().RowAs<TBrik>(r);
    return nullptr;
}

int TCatalogSync::EnterPlayer(const TBrik& entry)
{
    if (BrikExists(entry))
        return 1;
    auto participant = std::make_unique<TBrik>();
    participant->ReadString(entry.WriteString());
    TBrik* brik = participant.get();
    FTurnir.Players().AddData(std::move(participant));

    // One absent record for every round that has standings (round 0 included) …
    int round = -1;
    const int records = FTurnir.Standings().Count();
    for (int i = 0; i < records; ++i) {
        if (FTurnir.Standings().ItemAs<TPlayer>(i)->Tour <= round)
            continue;
        ++round;
        auto record = std::make_unique<TPlayer>(&FTurnir, 0, brik);
        record->Tour = round;
        record->Status = 1;
        FTurnir.Standings().AddData(std::move(record));
    }
    // … and a free pair for every round that has pairs.
    round = 0;
    const int pairs = FTurnir.Pairs().Count();
    for (int i = 0; i < pairs; ++i) {
        if (FTurnir.Pairs().ItemAs<TPair>(i)->Tour <= round)
            continue;
        ++round;
        auto pair = std::make_unique<TPair>(&FTurnir);
        pair->Number = FTurnir.Pairs().Count();
        pair->Tour = round;
        pair->First = brik;
        pair->Status = 1;
        FTurnir.Pairs().AddData(std::move(pair));
    }
    Renumber();
    return 0;
}

int TCatalogSync::RemovePlayer(const TBrik& entry)
{
    TBrik* participant = GetBrikByFIO(entry.FIO);
    if (!participant || FTurnir.Pairs().GetCountTurnirPairs(participant) > 0)
        return 1;
    std::vector<TBaseClass*> doomed;
    for (TPlayer* record : TRecords<TPlayer>(FTurnir.Standings()))
        if (record->Player == participant)
            doomed.push_back(record);
    for (TBaseClass* record : doomed)
        FTurnir.Standings().RemoveData(record);
    doomed.clear();
    for (TPair* pair : TRecords<TPair>(FTurnir.Pairs()))
        if (pair->First == participant || pair->Second == participant)
            doomed.push_back(pair);
    for (TBaseClass* pair : doomed)
        FTurnir.Pairs().RemoveData(pair);
    // Fixed pairs naming the player must not outlive him.
    FTurnir.WMPlayerDelete(participant);
    FTurnir.Players().RemoveData(participant);
    Renumber();
    return 0;
}

void TCatalogSync::Renumber()
{
    TListView& players = FTurnir.Players();
    for (int r = 0; r < players.RowCount(); ++r)
        players.RowAs<TBrik>(r)->CatalogNumber = r + 1;
    players.RefreshAll();
}
