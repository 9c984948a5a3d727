/*
 * Checks the scoring systems: the six built-in result lists with their set count, top points and
 * fourth line, the fields read from each stored row, how a pair takes both scores and the set
 * difference from a chosen line, and how the tie-break priorities are ordered, unchecked, checked
 * again and moved. Each test builds its own TScoreSystems or TTurnir. A standalone TScoreSystems
 * gets Initialize before anything is read, and the pair tests pick a system with cbScoreClick
 * before SetScore reads it.
 */
#include "tournament/turnir.h"
#include "rounds/scoresystems.h"

#include <gtest/gtest.h>

namespace {

// Gives the captions of the active priorities in their current order, so a whole ordering can be
// compared as one list.
QStringList ActiveCaptions(const TScoreSystems& score)
{
    QStringList captions;
    for (const TSorted* priority : score.ActivePriorities())
        captions.append(priority->Caption);
    return captions;
}

// Returns the index of the first available priority with this caption, or -1 when none has it; the
// tests pass it to SetAvailableChecked.
int AvailableIndex(const TScoreSystems& score, const QString& caption)
{
    for (int i = 0; i < int(score.Available().size()); ++i)
        if (score.Available()[i].Priority->Caption == caption)
            return i;
    return -1;
}

} // namespace

TEST(ScoreSystems, BuiltInSystemsGiveTheirResultLists)
{
    // One expected line: its text, the first player's points and the set difference from the first
    // player's side.
    struct TEntry
    {
        const char* text;
        double points;
        int diffSet;
    };
    // setCount matches the largest sum of both sides in a line (4-2 or 3-3 give 6 for Стандарт,
    // 4-3 gives 7 for Без ничьих), and maxPoint matches the points of the first line.
    struct TSystem
    {
        const char* name;
        std::vector<TEntry> list;
        int setCount;
        double maxPoint;
        const char* allDraws; // position 3
    };
    // Each list runs from the first player's best result to the worst, and DiffSet is the first
    // side less the second, so 4-1 gives 3 and 2-4 gives -2.
    const TSystem systems[] = {
        {"Стандарт",
         {{"4-0", 1, 4},
          {"4-1", 1, 3},
          {"4-2", 1, 2},
          {"3-3", 0.5, 0},
          {"2-4", 0, -2},
          {"1-4", 0, -3},
          {"0-4", 0, -4}},
         6,
         1,
         "3-3"},
        {"Без ничьих",
         {{"4-0", 3, 4},
          {"4-1", 3, 3},
          {"4-2", 3, 2},
          {"4-3", 3, 1},
          {"3-4", 0, -1},
          {"2-4", 0, -2},
          {"1-4", 0, -3},
          {"0-4", 0, -4}},
         7,
         3,
         "4-3"},
        {"3-2-1-0",
         {{"4-0", 3, 4},
          {"4-1", 3, 3},
          {"4-2", 3, 2},
          {"4-3", 2, 1},
          {"3-4", 1, -1},
          {"2-4", 0, -2},
          {"1-4", 0, -3},
          {"0-4", 0, -4}},
         7,
         3,
         "4-3"},
        {"Парная",
         {{"3-0", 1, 3}, {"3-1", 1, 2}, {"2-2", 0.5, 0}, {"1-3", 0, -2}, {"0-3", 0, -3}},
         4,
         1,
         "1-3"},
        {"Футбольная",
         {{"4-0", 3, 4},
          {"4-1", 3, 3},
          {"4-2", 3, 2},
          {"3-3", 1, 0},
          {"2-4", 0, -2},
          {"1-4", 0, -3},
          {"0-4", 0, -4}},
         6,
         3,
         "3-3"},
        {"Московская",
         {{"4-0", 3, 4},
          {"4-1", 3, 3},
          {"4-2", 3, 2},
          {"4-3", 2, 1},
          {"3-2", 2, 1},
          {"2-3", 1, -1},
          {"3-4", 1, -1},
          {"2-4", 0, -2},
          {"1-4", 0, -3},
          {"0-4", 0, -4}},
         7,
         3,
         "4-3"},
    };
    TScoreSystems score;
    score.Initialize();
    // The loop below selects each system by its position, so this order is part of what is
    // checked.
    ASSERT_EQ(score.SystemNames(),
              QStringList({"Стандарт", "Без ничьих", "3-2-1-0", "Парная", "Футбольная", "Московская"}));
    // 24 is the count of winning and drawn lines only: 4 + 4 + 4 + 3 + 4 + 5. The loss lines in
    // the 45-entry lists checked below have no row of their own.
    EXPECT_EQ(score.Rows().Count(), 24);
    for (int s = 0; s < 6; ++s) {
        const TSystem& system = systems[s];
        // cbScoreClick selects by index, and every getter after it reports the chosen system.
        score.cbScoreClick(s);
        EXPECT_EQ(score.SystemName(), system.name);
        const auto& current = score.Current();
        ASSERT_EQ(current.size(), system.list.size()) << system.name;
        for (size_t i = 0; i < current.size(); ++i) {
            EXPECT_EQ(current[i].Text, system.list[i].text) << system.name << " " << i;
            EXPECT_EQ(current[i].Value.Points, system.list[i].points) << system.name << " " << i;
            EXPECT_EQ(current[i].Value.DiffSet, system.list[i].diffSet) << system.name << " " << i;
        }
        EXPECT_EQ(score.SetCount(), system.setCount) << system.name;
        EXPECT_EQ(score.MaxPoint(), system.maxPoint) << system.name;
        EXPECT_EQ(score.CurrentTexts()[3], system.allDraws) << system.name;
        // Only the chosen system's rows are shown.
        for (int r = 0; r < score.Rows().RowCount(); ++r)
            EXPECT_EQ(score.Rows().RowText(r, 0), system.name);
    }
}

// Row 3 is the 3-3 of Стандарт, giving half a point to each side. Row 23, the last one, is the 3-2
// of Московская: 2 points to the winner and 1 to the loser, the same points as its 3-2 and 2-3
// lines in the first test.
TEST(ScoreSystems, RowsComeFromTheirLineForm)
{
    TScoreSystems score;
    score.Initialize();
    // Row numbers 4 to 9 are written with a leading zero and read as integers.
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(score.Rows().ItemAs<TScore>(i)->Numberr, i);
    const TScore* draw = score.Rows().ItemAs<TScore>(3);
    EXPECT_EQ(draw->System, "Стандарт");
    EXPECT_EQ(draw->SA, 3);
    EXPECT_EQ(draw->SB, 3);
    EXPECT_EQ(draw->Win, 0.5);
    EXPECT_EQ(draw->Lose, 0.5);
    const TScore* moscow = score.Rows().ItemAs<TScore>(23);
    EXPECT_EQ(moscow->SA, 3);
    EXPECT_EQ(moscow->SB, 2);
    EXPECT_EQ(moscow->Win, 2);
    EXPECT_EQ(moscow->Lose, 1);
}

TEST(ScoreSystems, PairScoresFromBothSides)
{
    struct TCase
    {
        int system, index;
        double score1, score2;
        int diffSet;
    };
    // Score1 comes from the line's points, Score2 from the mirrored line, and DiffSet from the
    // first player's side. For example, Московская index 4 is 3-2, giving 2 and 1 and 3 - 2 = 1.
    const TCase cases[] = {
        {0, 1, 1, 0, 3}, {0, 5, 0, 1, -3}, {0, 3, 0.5, 0.5, 0}, // "Стандарт"
        {5, 4, 2, 1, 1}, {5, 5, 1, 2, -1},                      // "Московская"
        {3, 0, 1, 0, 3},                                        // "Парная": the technical win is 3-0
    };
    for (const TCase& c : cases) {
        // A fresh tournament for each case keeps one case's chosen system out of the next.
        TTurnir turnir;
        turnir.Score().cbScoreClick(c.system);
        TPair pair(&turnir);
        pair.SetScore(c.index);
        EXPECT_EQ(pair.Score1, c.score1) << c.system << " " << c.index;
        EXPECT_EQ(pair.Score2, c.score2) << c.system << " " << c.index;
        EXPECT_EQ(pair.DiffSet, c.diffSet) << c.system << " " << c.index;
    }
}

TEST(ScoreSystems, ResultOutsideTheListCountsAsNone)
{
    TTurnir turnir;
    turnir.Score().cbScoreClick(3); // five results
    TPair pair(&turnir);
    // Парная has indexes 0 to 4, so 7 is past the end: FScore is stored as -1 and the pair is not
    // filled.
    pair.SetScore(7);
    EXPECT_EQ(pair.FScore, -1);
    EXPECT_FALSE(pair.Filled());
}

// Nine priorities are active at the start, and five of them are also available, all checked. The
// available list keeps its own order, with ИК second instead of fifth.
TEST(Priorities, InitialOrder)
{
    TScoreSystems score;
    score.Initialize();
    EXPECT_EQ(ActiveCaptions(score),
              QStringList({"Очки", "КБ", "ЗБ", "Разн.сетов", "ИК", "Фед.", "Разряд", "ФИО", "Номер"}));
    QStringList available;
    for (const TAvailablePriority& p : score.Available()) {
        available.append(p.Priority->Caption);
        EXPECT_TRUE(p.Checked);
    }
    EXPECT_EQ(available, QStringList({"Очки", "ИК", "КБ", "ЗБ", "Разн.сетов"}));
    EXPECT_EQ(score.GetSortedOnFirstTour(), 1);
}

// Checking ИК again puts it back at its old index instead of at the end, so the whole order equals
// the initial one.
TEST(Priorities, UncheckingAndCheckingAgainRestoresThePlace)
{
    TScoreSystems score;
    score.Initialize();
    const QStringList initial = ActiveCaptions(score);
    const int ik = AvailableIndex(score, "ИК");
    score.SetAvailableChecked(ik, false);
    EXPECT_FALSE(ActiveCaptions(score).contains("ИК"));
    EXPECT_EQ(ActiveCaptions(score).size(), 8);
    score.SetAvailableChecked(ik, true);
    EXPECT_EQ(ActiveCaptions(score), initial);
}

TEST(Priorities, UpAndDownSwapWithTheNeighbour)
{
    TScoreSystems score;
    score.Initialize();
    const int last = score.Priorities().RowCount() - 1;
    EXPECT_FALSE(score.CanMoveUp(0));
    EXPECT_TRUE(score.CanMoveDown(0));
    EXPECT_FALSE(score.CanMoveDown(last));
    EXPECT_TRUE(score.CanMoveUp(last));
    // -1 names no row, so neither move is allowed.
    EXPECT_FALSE(score.CanMoveUp(-1));
    EXPECT_FALSE(score.CanMoveDown(-1));

    score.MoveItemUp(1); // "КБ" above "Очки"
    EXPECT_EQ(ActiveCaptions(score).mid(0, 3), QStringList({"КБ", "Очки", "ЗБ"}));
    score.MoveItemDown(1); // "Очки" below "ЗБ"
    EXPECT_EQ(ActiveCaptions(score).mid(0, 3), QStringList({"КБ", "ЗБ", "Очки"}));
    score.MoveItemUp(0); // nothing above the first
    EXPECT_EQ(ActiveCaptions(score).first(), "КБ");
}

TEST(Priorities, MovedPriorityKeepsItsPlaceWhenItComesBack)
{
    TScoreSystems score;
    score.Initialize();
    const int ik = AvailableIndex(score, "ИК");
    int row = score.Priorities().IndexOfCaption("ИК");
    // ИК starts at row 4 and is swapped upward one row at a time; row-- follows it to the top.
    while (row > 0)
        score.MoveItemUp(row--);
    // After unchecking and checking again, ИК is back at the top. The remembered place is the one
    // it was moved to, not the initial one.
    score.SetAvailableChecked(ik, false);
    score.SetAvailableChecked(ik, true);
    EXPECT_EQ(ActiveCaptions(score).first(), "ИК");
}
