// The matching test of the search against trying every pairing of small random graphs.
#include "pairing/matching.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Whether the present vertices can all be paired along allowed edges.
bool Pairable(const TMatching& m, std::vector<char> present)
{
    // Every perfect pairing must match the lowest present vertex, so trying only its partners
    // covers every case; present is a copy, so the marks stay local.
    int first = -1;
    for (int v = 0; v < m.Count() && first < 0; ++v)
        if (present[v])
            first = v;
    // No vertex left: the empty set counts as paired.
    if (first < 0)
        return true;
    present[first] = 0;
    for (int v = 0; v < m.Count(); ++v)
        if (present[v] && m.Allowed(first, v)) {
            present[v] = 0;
            if (Pairable(m, present))
                return true;
            present[v] = 1;
        }
    return false;
}

TEST(Matching, TakingOutAgreesWithTryingEveryPairing)
{
    // A fixed seed makes the 3000 random graphs the same on every run.
    std::mt19937 random(5);
    int refused = 0, taken = 0;
    for (int round = 0; round < 3000; ++round) {
        const int n = std::uniform_int_distribution<int>(1, 12)(random);
        // The percentage chance that an edge is allowed; an edge is forbidden when its draw is
        // above it.
        const int density = std::uniform_int_distribution<int>(20, 90)(random);
        std::vector<std::pair<int, int>> forbidden;
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
                if (std::uniform_int_distribution<int>(1, 100)(random) > density)
                    forbidden.emplace_back(a, b);
        TMatching m(n, forbidden);
        std::vector<char> present(n, 1);
        // Complete means an even count pairs up fully, or an odd count pairs up once some single
        // vertex is left out.
        bool complete = n % 2 == 0 && Pairable(m, present);
        for (int c = 0; c < n && n % 2 == 1 && !complete; ++c) {
            std::vector<char> rest = present;
            rest[c] = 0;
            complete = Pairable(m, rest);
        }
        // Solve returns the number of unmatched vertices, which is zero or one exactly when the
        // graph is complete.
        const int exposed = m.Solve();
        ASSERT_EQ(exposed <= n % 2, complete) << "round " << round;
        if (!complete)
            continue;
        // Take players out as the search does, one for an odd count, then two at a time.
        int left = n;
        // Each pass takes out one player for an odd count, as for a bye, or an allowed pair for an
        // even count.
        while (left > 0) {
            std::vector<int> in;
            for (int v = 0; v < n; ++v)
                if (present[v])
                    in.push_back(v);
            const int a = in[std::uniform_int_distribution<int>(0, int(in.size()) - 1)(random)];
            int b = -1;
            if (left % 2 == 0) {
                // The search only tries pairs that may meet.
                std::vector<int> partners;
                for (int v : in)
                    if (v != a && m.Allowed(a, v))
                        partners.push_back(v);
                // The chosen player has no allowed partner left, so this graph ends here.
                if (partners.empty())
                    break;
                b = partners[std::uniform_int_distribution<int>(0, int(partners.size()) - 1)(random)];
            }
            std::vector<char> rest = present;
            rest[a] = 0;
            if (b >= 0)
                rest[b] = 0;
            // TakeOut must agree with the brute force: it succeeds exactly when the rest can still
            // be paired. On refusal, present is unchanged.
            const bool took = m.TakeOut(a, b);
            ASSERT_EQ(took, Pairable(m, rest)) << "round " << round;
            if (!took) {
                ++refused;
                // After a refused pair, one time in four the graph is dropped; otherwise another
                // choice is tried.
                if (left % 2 == 0 && std::uniform_int_distribution<int>(0, 3)(random) == 0)
                    break;
                continue;
            }
            ++taken;
            // After a successful TakeOut, each remaining vertex has an allowed mate whose mate is
            // that vertex again.
            for (int v = 0; v < n; ++v)
                if (rest[v] && m.Present(v)) {
                    ASSERT_GE(m.Mate(v), 0);
                    ASSERT_TRUE(m.Allowed(v, m.Mate(v)));
                    ASSERT_EQ(m.Mate(m.Mate(v)), v);
                }
            present = rest;
            left -= b >= 0 ? 2 : 1;
            // Now and then put the last ones back and take them out again.
            if (std::uniform_int_distribution<int>(0, 4)(random) == 0) {
                m.PutBack(a, b);
                present[a] = 1;
                if (b >= 0)
                    present[b] = 1;
                left += b >= 0 ? 2 : 1;
            }
        }
    }
    // Both refusals and successes must be common, or the agreement above proves little.
    EXPECT_GT(refused, 1000);
    EXPECT_GT(taken, 1000);
}

} // namespace
