// The fast engine against the plain reference on thousands of random small tournaments:
// the same pairs, boards, first and second players, points, results, tables and report. The
// candidate lists of the reference are built as texts, as the players' Group.
#include "pairingfixture.h"
#include "referencepairing.h"

#include <cstdio>
#include <numeric>
#include <random>

namespace {

// Builds the same random tournament into t for the same seed.
class TRandomTournament
{
public:
    TRandomTournament(unsigned seed, int fewest, int most) : FRandom(seed), FFewest(fewest), FMost(most) {}

    void Build(TPairingTournament& t)
    {
        const int count = Uniform(FFewest, FMost);
        std::vector<int> numbers(4 * FMost + 4);
        std::iota(numbers.begin(), numbers.end(), 1);
        std::shuffle(numbers.begin(), numbers.end(), FRandom);
        std::vector<TBrik*> players;
        for (int i = 0; i < count; ++i)
            players.push_back(t.AddPlayer(numbers[i], "N" + QString::number(numbers[i])));
        // Larger rounds need a longer history before a branch can fail.
        Tour = Uniform(1, FMost > 14 ? 12 : 5);
        for (int k = 1; k < Tour; ++k)
            AddRound(t, players, k);
        // Records of an older round first, to be passed over.
        if (Tour >= 2 && Chance(30))
            AddStandings(t, players, Tour - 2);
        AddStandings(t, players, Tour - 1);
        for (int i = Uniform(0, 4); i > 0; --i)
            t.Forbid(Uniform(std::max(1, Tour - 1), Tour + 1), Pick(players),
                     Chance(15) ? nullptr : Pick(players));
        for (int i = Uniform(0, 3); i > 0; --i)
            t.Force(Uniform(std::max(1, Tour - 1), Tour + 2), Pick(players),
                    Chance(15) ? nullptr : Pick(players));
        t.Turnir.Setup.TableCount = Uniform(0, 10);
        t.Turnir.Setup.PairSystem = Uniform(0, 2);
        t.Turnir.SetCurrentTour(Tour);
    }

    int Tour = 1;

private:
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(FRandom); }
    bool Chance(int percent) { return Uniform(1, 100) <= percent; }
    TBrik* Pick(const std::vector<TBrik*>& players) { return players[Uniform(0, int(players.size()) - 1)]; }

    void AddRound(TPairingTournament& t, std::vector<TBrik*> players, int tour)
    {
        std::shuffle(players.begin(), players.end(), FRandom);
        std::vector<TBrik*> present;
        for (TBrik* player : players) {
            if (Chance(10))
                t.AddPair(tour, player, nullptr, 0, 1);
            else
                present.push_back(player);
        }
        for (std::size_t i = 0; i + 1 < present.size(); i += 2)
            t.AddPair(tour, present[i], present[i + 1], Uniform(1, 8));
        if (present.size() % 2 == 1)
            t.AddPair(tour, present.back(), nullptr);
    }

    void AddStandings(TPairingTournament& t, std::vector<TBrik*> players, int tour)
    {
        std::vector<std::pair<double, TBrik*>> rows;
        for (TBrik* player : players)
            rows.emplace_back(tour == 0 ? 0 : Uniform(0, std::min(tour, 3) * 2) / 2.0, player);
        std::shuffle(rows.begin(), rows.end(), FRandom);
        // Mostly in points order; sometimes left unsorted, as round 1 may be.
        if (Chance(75))
            std::stable_sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.first > b.first; });
        for (auto& [points, player] : rows)
            t.AddStanding(player, tour, points, Chance(10) ? 1 : 0);
    }

    std::mt19937 FRandom;
    int FFewest, FMost;
};

QString Describe(const TPair* p)
{
    return QString("tour %1 number %2 board %3 %4-%5 status %6 score %7 points %8/%9 table %10")
        .arg(p->Tour)
        .arg(p->Number)
        .arg(p->PairNum)
        .arg(p->Number1(), p->Number2())
        .arg(p->Status)
        .arg(p->FScore)
        .arg(p->Points1)
        .arg(p->Points2)
        .arg(p->TableNum);
}

QStringList Pairs(const TTurnir& t)
{
    QStringList pairs;
    for (const TPair* pair : TRecords<TPair>(t.Pairs()))
        pairs.append(Describe(pair));
    return pairs;
}

struct TComparison
{
    int Cases = 0, Failed = 0, Skipped = 0, Byes = 0, Forced = 0, Raised = 0;
};

// Pairs the random tournaments of the seeds with both engines; stops at the first difference.
TComparison Compare(unsigned seeds, int fewest, int most)
{
    TComparison c;
    for (unsigned seed = 1; seed <= seeds; ++seed) {
        TPairingTournament fast, reference;
        TRandomTournament(seed, fewest, most).Build(fast);
        TRandomTournament builder(seed, fewest, most);
        builder.Build(reference);
        const int tables = fast.Turnir.Setup.TableCount;

        const TCommandOutcome made = fast.Turnir.MakePairs();
        TCommandOutcome expected;
        const QStringList skipping = ReferenceMakePairs(reference.Turnir, expected);

        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_EQ(Pairs(fast.Turnir), Pairs(reference.Turnir));
        EXPECT_EQ(made.Kind, expected.Kind);
        EXPECT_EQ(made.Message, expected.Message);
        EXPECT_EQ(fast.Turnir.Setup.TableCount, reference.Turnir.Setup.TableCount);
        // The reference's report with each failed branch cut down to its skip line.
        EXPECT_EQ(fast.Turnir.ReportPair.Lines(), skipping);
        if (::testing::Test::HasFailure())
            break;

        ++c.Cases;
        c.Failed += !made;
        c.Skipped += skipping != reference.Turnir.ReportPair.Lines();
        c.Raised += fast.Turnir.Setup.TableCount != tables;
        for (const TPair* pair : fast.PairsOf(builder.Tour))
            c.Byes += pair->Status == 0 && !pair->Second;
        for (const TPair* entry : TRecords<TPair>(fast.Turnir.ForcedPairs()))
            for (const TPair* pair : fast.PairsOf(builder.Tour))
                c.Forced += entry->Tour == builder.Tour && pair->ShortCode() == entry->ShortCode();
    }
    std::printf("%d cases: %d failed, %d with skipped candidates, %d byes, %d forced pairs, %d raised "
                "table counts\n",
                c.Cases, c.Failed, c.Skipped, c.Byes, c.Forced, c.Raised);
    return c;
}

TEST(ReferenceComparison, FastEngineMakesTheReferencePairsAndTables)
{
    const TComparison c = Compare(4000, 1, 14);
    ASSERT_EQ(c.Cases, 4000);
    // The cases reach every branch often enough to mean something.
    EXPECT_GT(c.Failed, c.Cases / 50);
    EXPECT_GT(c.Skipped, c.Cases / 20);
    EXPECT_GT(c.Byes, c.Cases / 5);
    EXPECT_GT(c.Forced, c.Cases / 50);
    EXPECT_GT(c.Raised, c.Cases / 10);
}

// Over 64 players the matching test keeps its sets in several machine words.
TEST(ReferenceComparison, FastEngineMakesTheReferencePairsOfLargerRounds)
{
    const TComparison c = Compare(100, 65, 100);
    ASSERT_EQ(c.Cases, 100);
    EXPECT_GT(c.Skipped, 0);
}

TEST(ReferenceComparison, TableSearchMatchesTheFullEnumeration)
{
    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        const int rows = std::uniform_int_distribution<int>(1, 8)(random);
        const int tables = rows + std::uniform_int_distribution<int>(0, 2)(random);
        const int most = std::uniform_int_distribution<int>(0, 3)(random);
        TCostMatrix cost(rows, std::vector<int>(tables));
        for (auto& row : cost)
            for (int& c : row)
                c = std::uniform_int_distribution<int>(0, most)(random);
        ASSERT_EQ(SearchTableAssignment(cost), ReferenceTableAssignment(cost)) << "case " << round;
    }
}

} // namespace
