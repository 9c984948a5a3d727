/*
 * Tests the line formats of the record types. A participant (TBrik), a pair (TPair), a standings
 * record (TPlayer) and a score row (TScore) each write their fields as one TAB-separated line in
 * braces and read such lines back. TFakeHandle serves as the TAppHandle, so reading a pair or
 * standings line turns catalog numbers into participants from its map, and its counter shows when
 * a pair asks for its score. Numbers are written with the decimal separator of the locale set
 * through TLocaleGuard, and either separator is read.
 */
#include "model/messages.h"
#include "model/records.h"
#include "support/locale.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// Answers lookups from a table of participants and scores results like a three-entry list.
class TFakeHandle : public TAppHandle
{
public:
    // Keyed by catalog number; a number absent from the map resolves to null.
    std::map<int, TBrik*> Participants;
    int ScoreLookups = 0;
    std::vector<std::unique_ptr<TPair>> Prohibited, Forced;

    void WMPlayerChange(TPlayer* p) override { p->Player = Find(p->FNumber); }
    // A which of 1 sets First from FNumber1; any other value sets Second from FNumber2.
    void WMPairChange(TPair* p, int which) override
    {
        (which == 1 ? p->First : p->Second) = Find(which == 1 ? p->FNumber1 : p->FNumber2);
    }
    void WMCheckScore(TPair* p) override
    {
        ++ScoreLookups;
        // Result index 0 gives Score1 = 1, and any other index gives 0; Score2 is left as it was.
        p->Score1 = p->FScore == 0 ? 1 : 0;
    }
    void WMAddProhibitPair(std::unique_ptr<TPair> p) override { Prohibited.push_back(std::move(p)); }
    void WMAddForcedPair(std::unique_ptr<TPair> p) override { Forced.push_back(std::move(p)); }

private:
    TBrik* Find(int n) const
    {
        const auto it = Participants.find(n);
        return it == Participants.end() ? nullptr : it->second;
    }
};

TBrik MakeBrik(int number, const QString& fio)
{
    TBrik b;
    b.CatalogNumber = number;
    b.FIO = fio;
    return b;
}

} // namespace

TEST(Records, LevelCodesSurviveTheirText)
{
    TBrik b;
    for (int code = 0; code <= 6; ++code) {
        b.Level = code;
        const QString text = b.GetLevelText();
        b.Level = -1;
        b.SetLevelText(text);
        EXPECT_EQ(b.Level, code) << text.toStdString();
    }
    // Other spellings: "1" reads as code 3 and "3" as 1, both "CM" and "МС" read as 5, and unknown
    // or empty text reads as 0.
    const std::pair<const char*, int> texts[] = {{"1", 3}, {"3", 1}, {"4", 4}, {"CM", 5}, {"МС", 5},
                                                 {"6", 6}, {"Нет", 0}, {"кмс", 0}, {"", 0}};
    for (const auto& [text, code] : texts) {
        b.SetLevelText(QString::fromUtf8(text));
        EXPECT_EQ(b.Level, code) << text;
    }
}

TEST(Records, BrikLineFollowsTheLocaleAndReadsEitherSeparator)
{
    TBrik b = MakeBrik(4, "Петрова А.");
    b.Level = 3;
    b.Rating = 1500.5;
    b.Sex = 1;
    b.League = 1;
    b.Federation = "RUS";
    {
        TLocaleGuard ru(QLocale::Russian);
        // Field order: name, level text (code 3 is written "1"), rating, sex, league, federation,
        // new-player flag.
        EXPECT_EQ(b.WriteString(), "{Петрова А.\t1\t1500,5\t1\t1\tRUS\t0}");
    }
    TLocaleGuard en(QLocale::English);
    EXPECT_EQ(b.WriteString(), "{Петрова А.\t1\t1500.5\t1\t1\tRUS\t0}");
    for (const QString line : {"{Петрова А.\t1\t1500,5\t1\t1\tRUS\t0}", "{Петрова А.\t1\t1500.5\t1\t1\tRUS\t0}"}) {
        TBrik read;
        read.ReadString(line);
        EXPECT_EQ(read.FIO, "Петрова А.");
        EXPECT_EQ(read.Level, 3);
        EXPECT_DOUBLE_EQ(read.Rating, 1500.5);
        EXPECT_EQ(read.Sex, 1);
        EXPECT_EQ(read.League, 1);
        EXPECT_EQ(read.Federation, "RUS");
        EXPECT_FALSE(read.NewPlayer);
    }
}

TEST(Records, CatalogLineWithoutBracesReadsCompletely)
{
    TBrik b;
    // Without braces every field is still read, and texts such as "Жен." and "Первая" read as sex
    // 1 and league 1.
    b.ReadString("Иванов\t2\t1400\tЖен.\tПервая\tRUS\t1");
    EXPECT_EQ(b.FIO, "Иванов");
    EXPECT_EQ(b.Level, 2);
    EXPECT_DOUBLE_EQ(b.Rating, 1400);
    EXPECT_EQ(b.Sex, 1);
    EXPECT_EQ(b.League, 1);
    EXPECT_EQ(b.Federation, "RUS");
    EXPECT_TRUE(b.NewPlayer);
}

TEST(Records, MissingAndBadFieldsReadAsZeroOrEmpty)
{
    TBrik b = MakeBrik(1, "old");
    b.Rating = 99;
    b.Federation = "X";
    // Fields that are absent or not numbers clear the old values instead of keeping them, so
    // rating 99 becomes 0 and federation "X" becomes empty.
    b.ReadString("{Петров\tабв\tне число}");
    EXPECT_EQ(b.FIO, "Петров");
    EXPECT_EQ(b.Level, 0);
    EXPECT_DOUBLE_EQ(b.Rating, 0);
    EXPECT_EQ(b.Federation, "");

    TScore s;
    s.ReadString("{7\tСтандарт\t4"); // no closing brace: the last field is lost
    EXPECT_EQ(s.Numberr, 7);
    EXPECT_EQ(s.System, "Стандарт");
    EXPECT_EQ(s.SA, 0);

    // Braces and TABs inside a name are field breaks: such a name cannot survive.
    TBrik named = MakeBrik(1, "А{б}в");
    TBrik back;
    back.ReadString(named.WriteString());
    EXPECT_EQ(back.FIO, "Аб");
}

TEST(Records, PairLineResolvesPlayersAndScores)
{
    TLocaleGuard ru(QLocale::Russian);
    TFakeHandle handle;
    TBrik a = MakeBrik(3, "А"), b = MakeBrik(5, "Б"), c = MakeBrik(7, "В");
    handle.Participants = {{3, &a}, {5, &b}, {7, &c}};

    // A fresh pair has no result (FScore -1), and its constructor asks for no score.
    TPair game(&handle);
    EXPECT_EQ(game.FScore, -1);
    EXPECT_EQ(handle.ScoreLookups, 0);
    // Fields: tour, number, first and second catalog numbers, status, result index, points of each
    // player, table. Reading asks the handle for both players and asks once for the score.
    game.ReadString("{1\t0\t3\t5\t0\t0\t2,5\t0\t1}");
    EXPECT_EQ(game.First, &a);
    EXPECT_EQ(game.Second, &b);
    EXPECT_EQ(game.FScore, 0);
    EXPECT_EQ(handle.ScoreLookups, 1);
    EXPECT_DOUBLE_EQ(game.Points1, 2.5);
    EXPECT_EQ(game.TableNum, 1);
    EXPECT_EQ(game.WriteString(), "{1\t0\t3\t5\t0\t0\t2,5\t0\t1}");

    TPair emptyResult(&handle);
    // An empty result field reads as index 0 and still asks for a score.
    emptyResult.ReadString("{1\t1\t3\t5\t0\t\t0\t0\t1}");
    EXPECT_EQ(emptyResult.FScore, 0);
    EXPECT_EQ(handle.ScoreLookups, 2);

    TPair noResult(&handle);
    // Result -1 asks for no score, and such a pair has no match status and is not filled.
    noResult.ReadString("{1\t2\t3\t5\t0\t-1\t0\t0\t1}");
    EXPECT_EQ(noResult.FScore, -1);
    EXPECT_EQ(handle.ScoreLookups, 2);
    EXPECT_EQ(noResult.MatchStatus(), "");
    EXPECT_FALSE(noResult.Filled());
}

TEST(Records, FreePairLine)
{
    TFakeHandle handle;
    TBrik p = MakeBrik(7, "В");
    handle.Participants = {{7, &p}};
    TPair free(&handle);
    free.Tour = 3;
    free.Number = 12;
    free.SetFirstPlayer(7);
    free.Status = 1;
    free.Points1 = 4;
    // A free pair (status 1, no second player) writes its second number and second points empty
    // and its result as -1. It counts as filled, needs no table and gives CoeffA 0.
    EXPECT_EQ(free.WriteString(), "{3\t12\t7\t\t1\t-1\t4\t\t0}");
    EXPECT_EQ(free.MatchStatus(), "Своб.пара");
    EXPECT_TRUE(free.Filled());
    EXPECT_FALSE(free.NeedTable());
    EXPECT_DOUBLE_EQ(free.CoeffA(), 0);

    TPair read(&handle);
    read.ReadString(free.WriteString());
    EXPECT_EQ(read.First, &p);
    EXPECT_EQ(read.Second, nullptr);
    EXPECT_EQ(read.Status, 1);
    EXPECT_EQ(read.sPoints2(), "");
}

TEST(Records, PlayerLine)
{
    TLocaleGuard ru(QLocale::Russian);
    TFakeHandle handle;
    TBrik p = MakeBrik(2, "П");
    handle.Participants = {{2, &p}};
    TPlayer rec(&handle, 9, nullptr);
    // The fields give tour 3, KB 4.5, DS -2 and ranking 4. Points() gives 3.5, a value that
    // appears in no field, and the last field 1 gives the status "Отсутствует".
    rec.ReadString("{2\t3\t1\t2,5\t0\t4,5\t3\t-2\t4\t1}");
    EXPECT_EQ(rec.Player, &p);
    EXPECT_EQ(rec.Tour, 3);
    EXPECT_DOUBLE_EQ(rec.Points(), 3.5);
    EXPECT_DOUBLE_EQ(rec.KB, 4.5);
    EXPECT_DOUBLE_EQ(rec.DS, -2);
    EXPECT_EQ(rec.Ranking, 4);
    EXPECT_EQ(rec.StatusText(), "Отсутствует");
    EXPECT_EQ(rec.FNumber, 0);
    EXPECT_EQ(rec.WriteString(), "{2\t3\t1\t2,5\t0\t4,5\t3\t-2\t4\t1}");
}

TEST(Records, ShortCodeIgnoresTheOrderOfPlayers)
{
    TBrik five = MakeBrik(5, "a"), big = MakeBrik(300, "b");
    TPair p(nullptr), swapped(nullptr), bye(nullptr);
    p.First = &five;
    p.Second = &big;
    swapped.First = &big;
    swapped.Second = &five;
    bye.First = &five;
    // Both orders of the players give the same code, and a pair without a second player gives a
    // different one.
    EXPECT_EQ(p.ShortCode(), "0005001\\");
    EXPECT_EQ(swapped.ShortCode(), p.ShortCode());
    EXPECT_EQ(bye.ShortCode(), "00000005");
}

TEST(Records, EloCategoryAndCoefficients)
{
    // K is 10 at 2400 and 15 just below it. At 1999 a new player gets 30 and any other player 20,
    // while a new player at 2000 still gets 15.
    const std::tuple<double, bool, int> cases[] = {
        {2400, false, 10}, {2399.9, false, 15}, {2000, true, 15}, {1999, true, 30}, {1999, false, 20}};
    for (const auto& [rating, isNew, k] : cases) {
        TBrik b;
        b.Rating = rating;
        b.NewPlayer = isNew;
        EXPECT_EQ(b.ELO_Category(), k) << rating;
    }
    TBrik a = MakeBrik(1, "a"), b = MakeBrik(2, "b");
    TPair draw(nullptr);
    draw.First = &a;
    draw.Second = &b;
    draw.Score1 = draw.Score2 = 0.5;
    // CoeffA follows Score1: 0.5 for a draw and 1 for a win, when CoeffB is 0.
    EXPECT_DOUBLE_EQ(draw.CoeffA(), 0.5);
    draw.Score1 = 1;
    EXPECT_DOUBLE_EQ(draw.CoeffA(), 1);
    EXPECT_DOUBLE_EQ(draw.CoeffB(), 0);
    // Players are matched by ID, and here "2" matches the participant with catalog number 2. An
    // empty ID matches neither player, and GetSopernik returns the other player, or null for an ID
    // not in the pair.
    EXPECT_TRUE(draw.ContainedPlayer("2"));
    EXPECT_FALSE(draw.ContainedPlayer(""));
    EXPECT_EQ(draw.GetSopernik("2"), &a);
    EXPECT_EQ(draw.GetSopernik("9"), nullptr);
}

TEST(Records, SendFixedPairHandsThePairOver)
{
    TFakeHandle handle;
    TBrik a = MakeBrik(1, "a"), b = MakeBrik(2, "b");
    // True sends the pair to the prohibited list and false to the forced one, and a null second
    // player is accepted. Each pair carries the tour, the players, the handle and no result.
    SendFixedPair(&handle, 4, &a, &b, true);
    SendFixedPair(&handle, 5, &a, nullptr, false);
    ASSERT_EQ(handle.Prohibited.size(), 1u);
    ASSERT_EQ(handle.Forced.size(), 1u);
    EXPECT_EQ(handle.Prohibited[0]->Tour, 4);
    EXPECT_EQ(handle.Prohibited[0]->Second, &b);
    EXPECT_EQ(handle.Forced[0]->AppHandle, &handle);
    EXPECT_EQ(handle.Forced[0]->FScore, -1);
}
