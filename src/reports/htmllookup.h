#pragma once
// The site's lookups over a tournament snapshot: standings records by participant and round,
// players by place, games by participant and round, meetings of two participants. Each is an
// index built once that gives the first match in list order, as a scan of the list would.
#include "model/groupindex.h"
#include "model/numbermap.h"
#include "model/records.h"

#include <QHash>
#include <cstdint>
#include <span>
#include <vector>

// A pair seen from one of its players, who has an opponent in it.
struct THtmlGame
{
    const TPair* Pair = nullptr;
    bool OwnFirst = true;

    explicit operator bool() const { return Pair != nullptr; }
    const TBrik* Opponent() const { return OwnFirst ? Pair->Second : Pair->First; }
    double OwnScore() const { return OwnFirst ? Pair->ResultScore1() : Pair->ResultScore2(); }
    // Points before the round.
    double OwnPoints() const { return OwnFirst ? Pair->Points1 : Pair->Points2; }
    double OpponentPoints() const { return OwnFirst ? Pair->Points2 : Pair->Points1; }
    int OwnDiffSet() const { return OwnFirst ? Pair->ResultDiffSet() : -Pair->ResultDiffSet(); }
};

class THtmlLookup
{
public:
    THtmlLookup(const std::vector<TPair*>& pairs, const std::vector<TPlayer*>& standings);

    // The participant's standings record after the round; null when the round is not closed.
    const TPlayer* StandingOf(int number, int tour) const;
    // The first record of the round with this place; null when there is none.
    const TPlayer* PlayerOfPlace(int tour, int place) const;
    // 0 when the participant has no record of the round.
    int PlaceOfPlayer(int number, int tour) const;
    // The participant's first game of the round; empty for a bye, an absence or no pair.
    THtmlGame GameOf(int number, int tour) const;
    // Every game of the participant, in list order.
    std::span<const THtmlGame> GamesOf(int number) const;
    // The first game, of any round, of the participant against the opponent.
    THtmlGame MeetingOf(int number, int opponentNumber) const;

private:
    void AddGame(const TPair* pair, bool ownFirst);
    // The entry of the key, or the empty value.
    using TIndex = QHash<std::uint64_t, int>;
    // The first entry given to a key stays.
    static void Keep(TIndex& index, std::uint64_t key, int entry);
    template <class T> static T Find(const TIndex& index, const std::vector<T>& entries, std::uint64_t key);

    // The keys lead to places in these lists.
    std::vector<const TPlayer*> FRecords; // in list order
    std::vector<THtmlGame> FGameList;     // in list order, each pair from each side
    TIndex FStandings;                    // (number, round) -> record
    TIndex FPlaces;                       // (round, place) -> record
    TIndex FRoundGames;                   // (number, round) -> game
    TIndex FMeetings;                     // (number, opponent's number) -> game
    TGroupIndex<THtmlGame> FGames;        // by number
};
