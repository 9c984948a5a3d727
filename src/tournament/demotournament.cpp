/*
 * Builds a demo tournament and plays it through the same round lifecycle the window uses. A seeded
 * std::mt19937 draws names, ratings and results in a fixed order, so the same seed and options
 * give the same tournament. SetUpDemo must run first to give the header, scoring system and
 * participants. PlayDemo then starts the tournament, and for each round pairs it, gives random
 * results and closes it.
 */
#include "demotournament.h"

#include "tournament/roundlifecycle.h"
#include "pairing/pairmaker.h"
#include "tournament/turnir.h"

#include <QDate>
#include <algorithm>
#include <array>

namespace {

constexpr std::array Surnames = {"Смирнов",  "Иванов",   "Кузнецов", "Попов",   "Васильев", "Петров",
                                 "Соколов",  "Михайлов", "Новиков",  "Фёдоров", "Морозов",  "Волков",
                                 "Алексеев", "Лебедев",  "Семёнов",  "Егоров",  "Павлов",   "Козлов",
                                 "Степанов", "Николаев", "Орлов",    "Андреев", "Макаров",  "Никитин"};
constexpr std::array Initials = {"А.", "Б.", "В.", "Г.", "Д.", "Е.", "И.", "К.",
                                 "Л.", "М.", "Н.", "О.", "П.", "Р.", "С.", "Т."};
constexpr std::array Federations = {"RUS", "BLR", "KAZ", "UKR", "EST", "LAT"};

template <class T> T Pick(const T* items, int size, std::mt19937& random)
{
    // The index is drawn uniformly from 0 to size-1, so size must be at least 1.
    return items[std::uniform_int_distribution<int>(0, size - 1)(random)];
}

} // namespace

bool SetUpDemo(TTurnir& turnir, const TDemoOptions& options)
{
    TScoreSystems& score = turnir.Score();
    score.Initialize();
    // An empty name keeps the system chosen by Initialize. An unknown name returns false before
    // the header or any participant is set.
    if (!options.System.isEmpty()) {
        const int index = score.SystemNames().indexOf(options.System);
        if (index < 0)
            return false;
        score.cbScoreClick(index);
    }
    turnir.Setup.Name = "Демонстрационный турнир";
    turnir.Setup.Arbiter = "Rondella";
    turnir.Setup.Place = "Rondella";
    turnir.Setup.Date = QDateTime(QDate::currentDate(), QTime());
    turnir.Setup.TourCount = options.Rounds;
    turnir.Setup.PairSystem = options.Rule;
    // A table per pair, as many as the header takes.
    turnir.Setup.TableCount = std::clamp((options.Players + 1) / 2, 1, MaxTableCount);
    turnir.TurnirNameOK();
    turnir.TypeOK();

    // All draws come from this generator in player order, so each player's fields depend on the
    // seed and on every earlier draw.
    std::mt19937 random(options.Seed);
    TListView& players = turnir.Players();
    players.BeginUpdate();
    for (int i = 0; i < options.Players; ++i) {
        auto brik = std::make_unique<TBrik>();
        brik->CatalogNumber = i + 1;
        brik->FIO = QString("%1 %2%3")
                        .arg(Pick(Surnames.data(), int(Surnames.size()), random))
                        .arg(Pick(Initials.data(), int(Initials.size()), random))
                        .arg(Pick(Initials.data(), int(Initials.size()), random));
        // Ratings are drawn from 1200–2200 inclusive, levels from 0–6, and sex is 0 or 1. Names
        // are drawn independently, so two players can get the same FIO.
        brik->Rating = std::uniform_int_distribution<int>(1200, 2200)(random);
        brik->Level = std::uniform_int_distribution<int>(0, 6)(random);
        brik->Sex = std::uniform_int_distribution<int>(0, 1)(random);
        brik->Federation = Pick(Federations.data(), int(Federations.size()), random);
        players.AddData(std::move(brik));
    }
    players.EndUpdate();
    players.RefreshAll();
    turnir.PlayersOK();
    return true;
}

bool PairDemoRound(TTurnir& turnir, std::mt19937& random)
{
    TRoundLifecycle rounds(turnir);
    // The tab before the current round is selected, the one on which the window offers making
    // pairs (tab T == current round − 1).
    rounds.SetTour(turnir.CurrentTour() - 1);
    if (!rounds.MakePairs())
        return false;
    rounds.TestScores(TTestMode::Random, random);
    return true;
}

bool PlayDemoRound(TTurnir& turnir, std::mt19937& random)
{
    // The round is closed only when pairing and results succeeded.
    return PairDemoRound(turnir, random) && TRoundLifecycle(turnir).CloseTour();
}

bool PlayDemo(TTurnir& turnir, std::mt19937& random, const std::function<void(int round)>& progress)
{
    TRoundLifecycle rounds(turnir);
    // Starting comes first so that each pass pairs the then-current round. A failed round stops
    // the loop and leaves the earlier rounds played and closed.
    if (!rounds.StartTurnir())
        return false;
    for (int round = 1; round <= turnir.Setup.TourCount; ++round) {
        if (!PlayDemoRound(turnir, random))
            return false;
        // Progress is called after the round is closed, with its number from 1 up to TourCount.
        if (progress)
            progress(round);
    }
    return true;
}
