// The HTML bar: the whole site of a 500-player tournament after 11 rounds.
#include "tournament/turnir.h"
#include "reports/htmlsite.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <numeric>
#include <random>

namespace {

// Results drawn at random, players paired in a random order each round (the site does not
// care how pairs were made), standings records with places by points.
class TPlayedTournament
{
public:
    // Builds the whole tournament from one generator seeded with 11, so every run writes the site
    // of the same field, pairings and results.
    TPlayedTournament(int players, int rounds)
    {
        std::mt19937 random(11);
        Turnir.Setup.Name = "Открытый кубок";
        Turnir.Setup.TourCount = rounds;
        Turnir.TourCount.Value = rounds;
        for (int i = 1; i <= players; ++i) {
            auto brik = std::make_unique<TBrik>();
            brik->CatalogNumber = i;
            brik->FIO = QString("Игроков%1 Игрок").arg(i);
            // The remainder runs from 0 to 1399, so ratings fall between 1200 and 2599.
            brik->Rating = 1200 + int(random() % 1400);
            FPlayers.push_back(brik.get());
            Turnir.Players().AddData(std::move(brik));
        }
        // Points are indexed by a player's position in FPlayers, and order is a permutation of
        // those positions that is shuffled afresh each round.
        std::vector<double> points(static_cast<size_t>(players), 0);
        std::vector<int> order(static_cast<size_t>(players));
        std::iota(order.begin(), order.end(), 0);
        for (int r = 1; r <= rounds; ++r) {
            std::shuffle(order.begin(), order.end(), random);
            // The totals before the round are kept so that each standings record can hold both its
            // old points and what the round added.
            std::vector<double> before = points;
            // Neighbours in the shuffled order meet: positions 0 and 1 at table 1, positions 2 and
            // 3 at table 2, and so on.
            for (size_t k = 0; k + 1 < order.size(); k += 2) {
                TPair* pair =
                    AddPair(r, FPlayers[size_t(order[k])], FPlayers[size_t(order[k + 1])], int(k / 2) + 1);
                // A result code from 0 to 6 is drawn, and the points credited are read back from
                // Score1 and Score2 rather than worked out here.
                pair->SetScore(int(random() % 7));
                points[size_t(order[k])] += pair->Score1;
                points[size_t(order[k + 1])] += pair->Score2;
            }
            // With an odd field, the player left last in the shuffle gets a pair with no opponent
            // at table 0, and whatever Score1 gives it is counted.
            if (order.size() % 2 == 1) {
                TPair* bye = AddPair(r, FPlayers[size_t(order.back())], nullptr, 0);
                bye->SetScore(0);
                points[size_t(order.back())] += bye->Score1;
            }
            AddStandings(r, before, points);
        }
    }

    TTurnir Turnir;

private:
    TPair* AddPair(int round, TBrik* first, TBrik* second, int table)
    {
        auto pair = std::make_unique<TPair>(&Turnir);
        pair->Tour = round;
        // Number is the count before adding, so pairs are numbered 0, 1, 2 and so on in order of
        // creation across all rounds.
        pair->Number = Turnir.Pairs().Count();
        pair->First = first;
        pair->Second = second;
        pair->TableNum = table;
        // The pointer is taken before the move, because the pair list owns the pair from then on.
        TPair* raw = pair.get();
        Turnir.Pairs().AddData(std::move(pair));
        return raw;
    }

    void AddStandings(int round, const std::vector<double>& before, const std::vector<double>& after)
    {
        std::vector<size_t> byPoints(after.size());
        std::iota(byPoints.begin(), byPoints.end(), 0);
        // Totals are sorted in descending order, and the stable sort keeps ties in player order.
        // For example, totals {1, 2, 1} give the order {1, 0, 2} and rankings 1, 2, 3.
        std::stable_sort(byPoints.begin(), byPoints.end(),
                         [&](size_t a, size_t b) { return after[a] > after[b]; });
        for (size_t place = 0; place < byPoints.size(); ++place) {
            const size_t p = byPoints[place];
            auto record = std::make_unique<TPlayer>(&Turnir, Turnir.Standings().Count(), FPlayers[p]);
            record->Tour = round;
            record->FOldPoints = before[p];
            // FPoints holds only this round's gain, and FOldPoints holds the total before it.
            record->FPoints = after[p] - before[p];
            record->Ranking = int(place) + 1;
            Turnir.Standings().AddData(std::move(record));
        }
    }

    // These pointers do not own the players; the tournament's player list does.
    std::vector<TBrik*> FPlayers;
};

void BM_HtmlSiteOf500PlayersAfter11Rounds(benchmark::State& state)
{
    TPlayedTournament tournament(500, 11);
    QTemporaryDir dir;
    for (auto _ : state) {
        // Every iteration writes the site again into the same directory.
        const THtmlSiteResult site = ReportHTML(tournament.Turnir, dir.path());
        if (!site.Ok)
            state.SkipWithError("the site was not written");
    }
}
BENCHMARK(BM_HtmlSiteOf500PlayersAfter11Rounds)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
