/*
 * Builds every index once, in the constructor, from the standings records and the pairs. Each
 * index keeps the first entry given to a key, so a lookup returns what a front-to-back scan of the
 * list would. The query methods only read these indexes afterwards.
 */
#include "htmllookup.h"

THtmlLookup::THtmlLookup(const std::vector<TPair*>& pairs, const std::vector<TPlayer*>& standings)
    : FRecords(standings.begin(), standings.end())
{
    for (int i = 0; i < int(FRecords.size()); ++i) {
        const TPlayer* record = FRecords[std::size_t(i)];
        // Only records with a player are keyed by (number, round). Records with none can still be
        // found by round and place.
        if (record->Player)
            Keep(FStandings, NumberPairKey(record->Player->CatalogNumber, record->Tour), i);
        Keep(FPlaces, NumberPairKey(record->Tour, record->Ranking), i);
    }
    for (const TPair* pair : pairs) {
        // A pair that lacks either side has no opponent to record, so it yields no game.
        if (!pair->First || !pair->Second)
            continue;
        AddGame(pair, true);
        // A player paired with himself is his own opponent once, as the first player.
        if (pair->Second->CatalogNumber != pair->First->CatalogNumber)
            AddGame(pair, false);
    }
    // Built once, after every pair has been added as a game.
    FGames.Build();
}

void THtmlLookup::AddGame(const TPair* pair, bool ownFirst)
{
    // The game's index is its position in FGameList before the push. Both key maps store that
    // position, and Find reads FGameList at it.
    const THtmlGame game{pair, ownFirst};
    const int own = (ownFirst ? pair->First : pair->Second)->CatalogNumber;
    const int index = int(FGameList.size());
    FGameList.push_back(game);
    FGames.Add(own, game);
    Keep(FRoundGames, NumberPairKey(own, pair->Tour), index);
    Keep(FMeetings, NumberPairKey(own, game.Opponent()->CatalogNumber), index);
}

void THtmlLookup::Keep(TIndex& index, std::uint64_t key, int entry)
{
    if (!index.contains(key))
        index.insert(key, entry);
}

template <class T> T THtmlLookup::Find(const TIndex& index, const std::vector<T>& entries, std::uint64_t key)
{
    // A missing key yields T(): a null record pointer, or a THtmlGame with no pair, which tests
    // false.
    const auto at = index.constFind(key);
    return at == index.cend() ? T() : entries[std::size_t(*at)];
}

const TPlayer* THtmlLookup::StandingOf(int number, int tour) const
{
    return Find(FStandings, FRecords, NumberPairKey(number, tour));
}

const TPlayer* THtmlLookup::PlayerOfPlace(int tour, int place) const
{
    return Find(FPlaces, FRecords, NumberPairKey(tour, place));
}

int THtmlLookup::PlaceOfPlayer(int number, int tour) const
{
    const TPlayer* record = StandingOf(number, tour);
    return record ? record->Ranking : 0;
}

THtmlGame THtmlLookup::GameOf(int number, int tour) const
{
    return Find(FRoundGames, FGameList, NumberPairKey(number, tour));
}

std::span<const THtmlGame> THtmlLookup::GamesOf(int number) const
{
    return FGames.Of(number);
}

THtmlGame THtmlLookup::MeetingOf(int number, int opponentNumber) const
{
    return Find(FMeetings, FGameList, NumberPairKey(number, opponentNumber));
}
