// A whole tournament without a window: 15 participants, "Московская", seven rounds of random
// results with an absence and a forced pair, interrupted by a save and a load.
#include "tournament/demotournament.h"
#include "tournament/roundlifecycle.h"
#include "support/locale.h"
#include "support/recordingdialogs.h"

#include "tournament/turnir.h"

#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr int PlayerCount = 15, RoundCount = 7;
constexpr int AbsentPlayer = 6; // absent from round 3
constexpr int ForcedA = 2, ForcedB = 11, ForcedRound = 5;

// The locale guard, dialog recorder, random engine and forced-pair counter are fixture members, so
// the whole run and the interrupted run in the test share them.
class TournamentRunTest : public ::testing::Test
{
protected:
    // The steps run in order: demo setup, then the forced pair for round 5, then the start. An
    // ASSERT here only leaves this helper, not the test.
    void SetUpTournament(TTurnir& turnir)
    {
        ASSERT_TRUE(SetUpDemo(turnir, {PlayerCount, RoundCount, 3, "Московская", 0}));
        SendFixedPair(&turnir, ForcedRound, Participant(turnir, ForcedA), Participant(turnir, ForcedB),
                      false);
        ASSERT_EQ(turnir.ForcedPairs().Count(), 1);
        ASSERT_TRUE(TRoundLifecycle(turnir).StartTurnir());
    }

    // Looks a participant up by start number in the players list and casts the stored data to
    // TBrik.
    static TBrik* Participant(TTurnir& turnir, int number)
    {
        return static_cast<TBrik*>(turnir.Players().DataOfID(number));
    }

    std::vector<const TPair*> PairsOf(TTurnir& turnir, int round)
    {
        std::vector<const TPair*> pairs;
        for (const TPair* pair : TRecords<TPair>(turnir.Pairs()))
            if (pair->Tour == round)
                pairs.push_back(pair);
        return pairs;
    }

    // Plays rounds from..to inclusive with results drawn from the fixture's engine, and checks
    // each round as soon as it is played.
    void PlayRounds(TTurnir& turnir, int from, int to)
    {
        for (int round = from; round <= to; ++round) {
            TBrik* absent = Participant(turnir, AbsentPlayer);
            // The flag is toggled on before round 3 and off again before round 4, each time on the
            // player's record for the previous round, so both runs toggle at the same points.
            if (round == 3 || round == 4) // absent in round 3 only
                turnir.StandingsOps().ToggleAbsent(*turnir.Standings().GetPlayerByTour(absent, round - 1));
            // The current tour must already equal the loop counter, so starting PlayRounds at any
            // other round fails here.
            ASSERT_EQ(turnir.CurrentTour(), round);
            ASSERT_TRUE(PlayDemoRound(turnir, Random)) << "round " << round;
            CheckRound(turnir, round);
        }
    }

    // Paired (every player once), closed (a record per player) and numbered (places 1..15).
    void CheckRound(TTurnir& turnir, int round)
    {
        QSet<int> seated;
        QSet<int> free;
        for (const TPair* pair : PairsOf(turnir, round)) {
            // An inactive pair counts as a free pair of its First player; the check below allows
            // one only for the absent player in round 3.
            if (!pair->Active())
                free.insert(pair->First->CatalogNumber);
            // A missing Second is skipped, so a player seated twice in the round shows up as a
            // failed expectation.
            for (const TBrik* player : {pair->First, pair->Second})
                if (player) {
                    EXPECT_FALSE(seated.contains(player->CatalogNumber)) << round;
                    seated.insert(player->CatalogNumber);
                }
            EXPECT_TRUE(pair->Filled()) << round;
            // Comparing sets ignores which side each forced player sits on, so First 11 with
            // Second 2 still counts.
            if (round == ForcedRound && pair->First && pair->Second &&
                QSet<int>{pair->First->CatalogNumber, pair->Second->CatalogNumber} ==
                    QSet<int>{ForcedA, ForcedB})
                ++ForcedPlayed;
        }
        EXPECT_EQ(seated.size(), PlayerCount) << round;
        EXPECT_EQ(free, round == 3 ? QSet<int>{AbsentPlayer} : QSet<int>{})
            << "the absent player's free pair";
        // Places are renumbered for this round before they are read; the checks need 15 rows
        // holding 15 distinct places that include 1 and 15.
        turnir.StandingsOps().SortAndNumerate(round);
        QSet<int> places;
        for (int row = 0; row < turnir.Standings().RowCount(); ++row)
            places.insert(turnir.Standings().RowAs<TPlayer>(row)->Ranking);
        EXPECT_EQ(turnir.Standings().RowCount(), PlayerCount) << round;
        EXPECT_EQ(places.size(), PlayerCount) << round;
        EXPECT_TRUE(places.contains(1) && places.contains(PlayerCount)) << round;
        TRoundLifecycle(turnir).SetTour(turnir.TabIndex());
    }

    static QString FinalStandings(TTurnir& turnir)
    {
        // Selects the last tab, which is "Final" in a finished run, and recalculates before
        // copying the table text, so both runs are compared in the same state.
        TRoundLifecycle(turnir).SetTour(int(turnir.Tabs().size()) - 1);
        turnir.StandingsOps().CalculateNewIK();
        return turnir.Standings().ClipboardText();
    }

    // Builds one WriteString line per pair record in stored order, so comparing two lists checks
    // every pairing and result.
    static QStringList PairLines(const TTurnir& turnir)
    {
        QStringList lines;
        for (const TPair* pair : TRecords<TPair>(turnir.Pairs()))
            lines.append(pair->WriteString());
        return lines;
    }

    TLocaleGuard Locale{QLocale::Russian};
    TRecordingDialogs Dialogs;
    // Reseeded with the same value in the test, so the interrupted run draws the same results as
    // the whole run.
    std::mt19937 Random{2024};
    // Counts round-5 pairings of the forced players; it is reset between the two runs.
    int ForcedPlayed = 0;
};

TEST_F(TournamentRunTest, SavedAfterRoundFourLoadedAndFinishedEqualsAnUninterruptedRun)
{
    TTurnir whole(&Dialogs);
    SetUpTournament(whole);
    PlayRounds(whole, 1, RoundCount);
    EXPECT_EQ(ForcedPlayed, 1);
    EXPECT_EQ(whole.CurrentTour(), RoundCount);
    EXPECT_EQ(whole.Tabs().last(), "Final");
    EXPECT_EQ(whole.TabIndex(), RoundCount);
    const QString expected = FinalStandings(whole);

    Random.seed(2024);
    ForcedPlayed = 0;
    QTemporaryDir dir;
    const QString file = dir.filePath("run.sav");
    {
        TTurnir first(&Dialogs);
        SetUpTournament(first);
        PlayRounds(first, 1, 4);
        ASSERT_TRUE(first.SaveTurnir(file));
    }
    TTurnir second(&Dialogs);
    ASSERT_TRUE(second.LoadTurnir(file));
    EXPECT_EQ(second.CurrentTour(), 5);
    EXPECT_EQ(second.TourFinished.Value, 1);
    // The same engine keeps drawing after the load, so rounds 5..7 get the numbers the whole run
    // used.
    PlayRounds(second, 5, RoundCount);
    EXPECT_EQ(ForcedPlayed, 1);

    EXPECT_EQ(PairLines(second), PairLines(whole));
    EXPECT_EQ(FinalStandings(second), expected);
    // Both runs share the recorder, so a message raised in either run fails here and is printed.
    EXPECT_TRUE(Dialogs.Messages.isEmpty()) << Dialogs.MessageTexts().join("\n").toStdString();
}

} // namespace
