// The fast engine against the plain reference on thousands of random small tournaments:
// the same pairs, boards, first and second players, points, results and tables. The candidate
// lists of the reference are built as texts, as the players' Group.
#include "pairingfixture.h"
#include "referencepairing.h"

#include <random>

namespace {

// Builds the same random tournament into t for the same seed.
class TRandomTournament
{
public:
    explicit TRandomTournament(unsigned seed) : FRandom(seed) {}

    void Build(TPairingTournament& t)
    {
        const int count = Uniform(1, 14);
        std::vector<int> numbers(60);
        std::iota(numbers.begin(), numbers.end(), 1);
        std::shuffle(numbers.begin(), numbers.end(), FRandom);
        std::vector<TBrik*> players;
        for (int i = 0; i < count; ++i)
            players.push_back(t.AddPlayer(numbers[i], "N" + QString::number(numbers[i])));
        Tour = Uniform(1, 5);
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
            t.Force(Uniform(Tour, Tour + 2), Pick(players), Chance(15) ? nullptr : Pick(players));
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

TEST(ReferenceComparison, FastEngineMakesTheReferencePairsAndTables)
{
    int failed = 0, pruned = 0, byes = 0, forced = 0, raised = 0;
    const int cases = 4000;
    for (unsigned seed = 1; seed <= unsigned(cases); ++seed) {
        TPairingTournament fast, reference;
        TRandomTournament(seed).Build(fast);
        TRandomTournament builder(seed);
        builder.Build(reference);
        const int tables = fast.Turnir.Setup.TableCount;

        fast.Turnir.MakePairs();
        ReferenceMakePairs(reference.Turnir);

        SCOPED_TRACE("seed " + std::to_string(seed));
        ASSERT_EQ(Pairs(fast.Turnir), Pairs(reference.Turnir));
        ASSERT_EQ(fast.Dialogs.MessageTexts(), reference.Dialogs.MessageTexts());
        ASSERT_EQ(fast.Turnir.Setup.TableCount, reference.Turnir.Setup.TableCount);
        const bool skipped =
            fast.Turnir.ReportPair.join('\n').contains("остальных игроков не разбить на пары");
        // Without a skipped candidate both searches walk the same steps.
        if (!skipped)
            ASSERT_EQ(fast.Turnir.ReportPair, reference.Turnir.ReportPair);

        failed += !fast.Dialogs.Messages.isEmpty();
        pruned += skipped;
        raised += fast.Turnir.Setup.TableCount != tables;
        for (const TPair* pair : fast.PairsOf(builder.Tour))
            byes += pair->Status == 0 && !pair->Second;
        for (const TPair* entry : TRecords<TPair>(fast.Turnir.ForcedPairs()))
            for (const TPair* pair : fast.PairsOf(builder.Tour))
                forced += entry->Tour == builder.Tour && pair->ShortCode() == entry->ShortCode();
    }
    std::printf(
        "%d cases: %d failed, %d with skipped candidates, %d byes, %d forced pairs, %d raised table counts\n",
        cases, failed, pruned, byes, forced, raised);
    // The cases reach every branch often enough to mean something.
    EXPECT_GT(failed, cases / 50);
    EXPECT_GT(pruned, cases / 20);
    EXPECT_GT(byes, cases / 5);
    EXPECT_GT(forced, cases / 50);
    EXPECT_GT(raised, cases / 10);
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
