#pragma once
// The site's lookups over a tournament snapshot: standings records by participant and round,
// players by place, games by participant and round, meetings of two participants. Each is an
// index built once that gives the first match in list order, as a scan of the list would.
#include "model/records.h"

#include <unordered_map>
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
    const std::vector<THtmlGame>& GamesOf(int number) const;
    // The first game, of any round, of the participant against the opponent.
    THtmlGame MeetingOf(int number, int opponentNumber) const;

private:
    static unsigned long long Key(int a, int b);
    void AddGame(const TPair* pair, bool ownFirst);

    std::unordered_map<unsigned long long, const TPlayer*> FStandings;
    std::unordered_map<unsigned long long, const TPlayer*> FPlaces;
    std::unordered_map<unsigned long long, THtmlGame> FRoundGames;
    std::unordered_map<unsigned long long, THtmlGame> FMeetings;
    std::unordered_map<int, std::vector<THtmlGame>> FGames;
};
