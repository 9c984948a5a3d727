#include "model/turnir.h"
#include "support/locale.h"
#include "support/tournamentbuilder.h"

#include <gtest/gtest.h>

namespace {

// "text points diffset" per position, as a director reads the result list.
QStringList Described(const TScoreSystems& s)
{
    QStringList out;
    for (const TResultEntry& e : s.Current())
        out << QString("%1 %2 %3").arg(e.Text).arg(e.Value.Points).arg(e.Value.DiffSet);
    return out;
}

} // namespace

TEST(ScoreSystems, BuiltInResultLists)
{
    struct TCase
    {
        const char* Name;
        QStringList Expected;
        int SetCount;
        double MaxPoint;
    };
    const TCase cases[] = {
        {"Стандарт", {"4-0 1 4", "4-1 1 3", "4-2 1 2", "3-3 0.5 0", "2-4 0 -2", "1-4 0 -3", "0-4 0 -4"}, 6, 1},
        {"Без ничьих",
         {"4-0 3 4", "4-1 3 3", "4-2 3 2", "4-3 3 1", "3-4 0 -1", "2-4 0 -2", "1-4 0 -3", "0-4 0 -4"}, 7, 3},
        {"3-2-1-0",
         {"4-0 3 4", "4-1 3 3", "4-2 3 2", "4-3 2 1", "3-4 1 -1", "2-4 0 -2", "1-4 0 -3", "0-4 0 -4"}, 7, 3},
        {"Парная", {"3-0 1 3", "3-1 1 2", "2-2 0.5 0", "1-3 0 -2", "0-3 0 -3"}, 4, 1},
        {"Футбольная", {"4-0 3 4", "4-1 3 3", "4-2 3 2", "3-3 1 0", "2-4 0 -2", "1-4 0 -3", "0-4 0 -4"}, 6, 3},
        {"Московская",
         {"4-0 3 4", "4-1 3 3", "4-2 3 2", "4-3 2 1", "3-2 2 1", "2-3 1 -1", "3-4 1 -1", "2-4 0 -2", "1-4 0 -3",
          "0-4 0 -4"},
         7,
         3},
    };
    TScoreSystems s;
    s.Initialize();
    ASSERT_EQ(s.SystemNames().size(), 6);
    EXPECT_EQ(s.ItemIndex(), 0);
    EXPECT_EQ(s.Rows().Count(), 24);
    for (int i = 0; i < 6; ++i) {
        s.cbScoreClick(i);
        EXPECT_EQ(s.SystemName(), QString::fromUtf8(cases[i].Name));
        EXPECT_EQ(Described(s), cases[i].Expected) << cases[i].Name;
        EXPECT_EQ(s.SetCount(), cases[i].SetCount) << cases[i].Name;
        EXPECT_DOUBLE_EQ(s.MaxPoint(), cases[i].MaxPoint) << cases[i].Name;
    }
    // Row numbers written with a leading zero read as integers.
    EXPECT_EQ(s.Rows().ItemAs<TScore>(8)->Numberr, 8);
}

TEST(ScoreSystems, ScoringAPairFromEitherSide)
{
    TTurnir t;
    TTournamentBuilder b(t);
    b.AddPlayer("А");
    b.AddPlayer("Б");
    struct TCase
    {
        int System, Result;
        double Score1, Score2;
        int DiffSet;
    };
    const TCase cases[] = {{0, 1, 1, 0, 3}, {0, 5, 0, 1, -3}, {0, 3, 0.5, 0.5, 0},
                           {5, 4, 2, 1, 1}, {5, 5, 1, 2, -1}, {3, 0, 1, 0, 3}};
    for (const TCase& c : cases) {
        t.WMGetScore(c.System);
        TPair* pair = b.AddPair(1, 1, 2, c.Result);
        EXPECT_DOUBLE_EQ(pair->Score1, c.Score1);
        EXPECT_DOUBLE_EQ(pair->Score2, c.Score2);
        EXPECT_EQ(pair->DiffSet, c.DiffSet);
    }
}

TEST(ScoreSystems, AResultOutsideTheListCountsAsNone)
{
    TTurnir t;
    TTournamentBuilder b(t);
    b.AddPlayer("А");
    b.AddPlayer("Б");
    t.WMGetScore(3); // "Парная": five results
    TPair* pair = b.AddPair(1, 1, 2, 7);
    EXPECT_EQ(pair->FScore, -1);
    EXPECT_FALSE(pair->Filled());
    EXPECT_DOUBLE_EQ(pair->Score1, 0);
}

TEST(ScoreSystems, PrioritiesStartInTheirOrder)
{
    TScoreSystems s;
    s.Initialize();
    QStringList captions;
    for (const TSorted* p : s.ActivePriorities())
        captions << p->Caption;
    EXPECT_EQ(captions, QStringList({"Очки", "КБ", "ЗБ", "Разн.сетов", "ИК", "Фед.", "Разряд", "ФИО", "Номер"}));
    EXPECT_EQ(s.Available().size(), 5u);
    EXPECT_EQ(s.GetSortedOnFirstTour(), 1);
}
