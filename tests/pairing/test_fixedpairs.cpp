// Forbidden and forced entries: uniqueness, removal with a participant, the codes to avoid.
#include "pairing/fixedpairs.h"
#include "pairingfixture.h"

namespace {

// Fixture with four lettered players; P holds A to D in order, and T keeps the forbidden and
// forced lists these checks read back.
class FixedPairs : public ::testing::Test
{
protected:
    FixedPairs() : P(T.AddLettered(4)) {}

    // Each entry is printed as "Number:Tour First-Second"; a bye entry has an empty second name,
    // as in "2:3 A-".
    QStringList Entries(TListView& list) const
    {
        QStringList entries;
        for (const TPair* e : TRecords<TPair>(list))
            entries.append(QString::number(e->Number) + ":" + QString::number(e->Tour) + " " + e->FIO1() +
                           "-" + e->FIO2());
        return entries;
    }
    // A TPair with no owner, built only to read the ShortCode of a pair, the same code
    // GetUniquePair joins.
    QString Code(TBrik* a, TBrik* b) const
    {
        TPair pair(nullptr);
        pair.First = a;
        pair.Second = b;
        return pair.ShortCode();
    }

    TPairingTournament T;
    std::vector<TBrik*> P;
};

// Round 3 A-B, added twice and once reversed, is kept once; round 4 B-A and the round 3 bye for A
// are separate entries, numbered 0, 1, 2 by position.
TEST_F(FixedPairs, ForbiddenPairIsKeptOncePerRoundWhateverItsOrder)
{
    T.Forbid(3, P[0], P[1]);
    T.Forbid(3, P[0], P[1]);
    T.Forbid(3, P[1], P[0]);
    T.Forbid(4, P[1], P[0]);
    T.Forbid(3, P[0], nullptr);
    EXPECT_EQ(Entries(T.Turnir.ProhibitPairs()), QStringList({"0:3 A-B", "1:4 B-A", "2:3 A-"}));
}

// Once A is forced in round 3, neither a second forced entry nor a forbidden entry naming A in
// that round is kept, and likewise for B. Round 4 and C-D are kept.
TEST_F(FixedPairs, PlayerHasOneForcedEntryPerRound)
{
    T.Force(3, P[0], P[1]);
    T.Force(3, P[0], P[2]);  // A is forced already
    T.Forbid(3, P[2], P[0]); // so is this pair's A
    T.Force(3, P[2], P[1]);  // and B
    T.Force(4, P[0], P[2]);
    T.Force(3, P[2], P[3]);
    EXPECT_EQ(Entries(T.Turnir.ForcedPairs()), QStringList({"0:3 A-B", "1:4 A-C", "2:3 C-D"}));
    EXPECT_EQ(T.Turnir.ProhibitPairs().Count(), 0);
}

// Every Force or Forbid emits FixedPairSelected with the list and entry for the view.
TEST_F(FixedPairs, ConflictingEntryIsSelectedForTheView)
{
    struct TSelection
    {
        TListView* List;
        TPair* Entry;
        bool Conflict;
    };
    std::vector<TSelection> selected;
    QObject::connect(&T.Turnir, &TTurnir::FixedPairSelected,
                     [&](TListView* list, TPair* entry, bool conflict) {
                         selected.push_back({list, entry, conflict});
                     });
    T.Force(3, P[0], P[1]);
    T.Forbid(3, P[2], P[3]);
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_EQ(selected[1].List, &T.Turnir.ProhibitPairs());
    EXPECT_FALSE(selected[1].Conflict);
    // Forbidding D-C again selects the existing C-D entry and marks it as a conflict.
    T.Forbid(3, P[3], P[2]);
    ASSERT_EQ(selected.size(), 3u);
    EXPECT_EQ(selected[2].Entry, T.Turnir.ProhibitPairs().ItemAs<TPair>(0));
    EXPECT_TRUE(selected[2].Conflict);
    // D-A in round 3 clashes with A's forced entry, so the forced list is the one selected.
    T.Forbid(3, P[3], P[0]);
    ASSERT_EQ(selected.size(), 4u);
    EXPECT_EQ(selected[3].List, &T.Turnir.ForcedPairs());
    EXPECT_TRUE(selected[3].Conflict);
}

// GetUniquePair(round) joins, with CRLF, that round's forbidden codes and then the forced codes of
// later rounds. C-D, forced in round 2 itself, is left out of round 2. Nothing is forced after
// round 5, so that gives an empty QString.
TEST_F(FixedPairs, UniquePairsAreTheRoundsForbiddenThenLaterForced)
{
    T.Force(5, P[0], P[1]);
    T.Force(2, P[2], P[3]);
    T.Forbid(2, P[0], P[1]);
    T.Forbid(3, P[1], P[3]);
    T.Forbid(2, P[1], nullptr); // no bye for B in round 2
    const TFixedPairs fixed(T.Turnir.ProhibitPairs(), T.Turnir.ForcedPairs(), &T.Turnir);
    EXPECT_EQ(fixed.GetUniquePair(2),
              Code(P[0], P[1]) + "\r\n" + Code(P[1], nullptr) + "\r\n" + Code(P[0], P[1]));
    EXPECT_EQ(fixed.GetUniquePair(3), Code(P[1], P[3]) + "\r\n" + Code(P[0], P[1]));
    EXPECT_EQ(fixed.GetUniquePair(1), Code(P[0], P[1]) + "\r\n" + Code(P[2], P[3]));
    EXPECT_EQ(fixed.GetUniquePair(4), Code(P[0], P[1]));
    EXPECT_EQ(fixed.GetUniquePair(5), QString());
}

// Deleting B clears every entry that names B in either list, byes included, and leaves C-D.
TEST_F(FixedPairs, RemovingAParticipantRemovesItsEntries)
{
    T.Forbid(1, P[0], P[1]);
    T.Forbid(1, P[2], P[1]);
    T.Forbid(2, P[1], nullptr);
    T.Force(1, P[2], P[3]);
    T.Force(2, P[3], P[1]);
    T.Turnir.WMPlayerDelete(P[1]);
    EXPECT_TRUE(Entries(T.Turnir.ProhibitPairs()).isEmpty());
    EXPECT_EQ(Entries(T.Turnir.ForcedPairs()), QStringList({"0:1 C-D"}));
}

// Keeps log text in Lines instead of writing it anywhere.
class TLogRecorder : public TAppHandle
{
public:
    void WMWriteToLog(const QString& text) override { Lines.append(text); }
    QStringList Lines;
};

TEST_F(FixedPairs, LogLinesNameTheFixedPairs)
{
    TLogRecorder log;
    TFixedPairs(T.Turnir.ProhibitPairs(), T.Turnir.ForcedPairs(), &log).WriteToLog("GetUniquePair Error: x");
    // WriteToLog adds the "TFixedPair." prefix to the message.
    EXPECT_EQ(log.Lines, QStringList({"TFixedPair.GetUniquePair Error: x"}));
}

} // namespace
