#pragma once
// The forbidden and the forced pairs of the rounds to come: adding with the uniqueness rules,
// removing a participant's entries, and the codes the pairing of a round must avoid.
#include <QString>
#include <memory>

class TAppHandle;
class TBrik;
class TListView;
class TPair;

// Row texts of a fixed-pairs list: the round, then each player's catalog number and name.
void ShowFixedPairs(TListView& list);

class TFixedPairs
{
public:
    // The lists stay their owner's; Log receives the failures (WMWriteToLog).
    TFixedPairs(TListView& prohibit, TListView& forced, TAppHandle* Log);

    // Where an entry ended up, or the one in the way of a new entry.
    struct TPlace
    {
        TListView* List = nullptr;
        TPair* Entry = nullptr;
    };

    // Appends the entry and renumbers its list, or drops it when it breaks a uniqueness rule.
    // Added says which; Place is the entry to select: the new one or the one in the way.
    struct TAddResult
    {
        bool Added = false;
        TPlace Place;
    };
    TAddResult AddProhibitPair(std::unique_ptr<TPair> pair);
    TAddResult AddForcedPair(std::unique_ptr<TPair> pair);

    // The first entry the new one conflicts with: a forbidden entry of the same round and
    // pair code, else a forced entry of the same round with either of its players.
    TPlace FoundUnique(const TPair& pair) const;
    // The codes round CurrentTour must avoid: its forbidden entries, then the forced entries
    // of later rounds, in list order, one per line.
    QString GetUniquePair(int CurrentTour) const;
    // Removes every entry of either list that names the player.
    void PlayerDelete(const TBrik* player);
    void WriteToLog(const QString& text) const;

private:
    TAddResult Add(TListView& list, std::unique_ptr<TPair> pair);
    void UniquePairText(int CurrentTour, QString& text) const;

    TListView& FProhibit;
    TListView& FForced;
    TAppHandle* FLog;
};
