#include "htmllookup.h"

THtmlLookup::THtmlLookup(const std::vector<TPair*>& pairs, const std::vector<TPlayer*>& standings)
{
    for (const TPlayer* record : standings) {
        // emplace keeps the first record of a key.
        if (record->Player)
            FStandings.emplace(Key(record->Player->CatalogNumber, record->Tour), record);
        FPlaces.emplace(Key(record->Tour, record->Ranking), record);
    }
    for (const TPair* pair : pairs) {
        if (!pair->First || !pair->Second)
            continue;
        AddGame(pair, true);
        // A player paired with himself is his own opponent once, as the first player.
        if (pair->Second->CatalogNumber != pair->First->CatalogNumber)
            AddGame(pair, false);
    }
}

unsigned long long THtmlLookup::Key(int a, int b)
{
    return (static_cast<unsigned long long>(static_cast<unsigned>(a)) << 32) | static_cast<unsigned>(b);
}

void THtmlLookup::AddGame(const TPair* pair, bool ownFirst)
{
    const THtmlGame game{pair, ownFirst};
    const int own = (ownFirst ? pair->First : pair->Second)->CatalogNumber;
    FGames[own].push_back(game);
    FRoundGames.emplace(Key(own, pair->Tour), game);
    FMeetings.emplace(Key(own, game.Opponent()->CatalogNumber), game);
}

const TPlayer* THtmlLookup::StandingOf(int number, int tour) const
{
    const auto it = FStandings.find(Key(number, tour));
    return it == FStandings.end() ? nullptr : it->second;
}

const TPlayer* THtmlLookup::PlayerOfPlace(int tour, int place) const
{
    const auto it = FPlaces.find(Key(tour, place));
    return it == FPlaces.end() ? nullptr : it->second;
}

int THtmlLookup::PlaceOfPlayer(int number, int tour) const
{
    const TPlayer* record = StandingOf(number, tour);
    return record ? record->Ranking : 0;
}

THtmlGame THtmlLookup::GameOf(int number, int tour) const
{
    const auto it = FRoundGames.find(Key(number, tour));
    return it == FRoundGames.end() ? THtmlGame() : it->second;
}

const std::vector<THtmlGame>& THtmlLookup::GamesOf(int number) const
{
    static const std::vector<THtmlGame> none;
    const auto it = FGames.find(number);
    return it == FGames.end() ? none : it->second;
}

THtmlGame THtmlLookup::MeetingOf(int number, int opponentNumber) const
{
    const auto it = FMeetings.find(Key(number, opponentNumber));
    return it == FMeetings.end() ? THtmlGame() : it->second;
}
