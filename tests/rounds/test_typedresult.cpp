/*
 * Checks TTypedResult, which turns key presses into a line of a result list. Each Feed says
 * whether the keys so far pick one line, may still lead to one, or match none, and Finish settles
 * a pending prefix as Enter does. Keys go one by one into a fresh object. A Chosen or NoMatch step
 * empties it for the next entry, while a Pending step keeps the keys.
 */
#include "rounds/typedresult.h"

#include <gtest/gtest.h>

namespace {

const QStringList Standard = {"4-0", "4-1", "4-2", "3-3", "2-4", "1-4", "0-4"};
const QStringList Moscow = {"4-0", "4-1", "4-2", "4-3", "3-2", "2-3", "3-4", "2-4", "1-4", "0-4"};
// A system of the user's own, with sets above 9.
const QStringList Long = {"11-0", "10-1", "1-1", "1-10", "0-11"};

// Keys are fed in order. Last and Index describe the final step, with -1 when no line is picked.
struct TCase
{
    const QStringList* Texts;
    QString Keys;
    TTypedState Last;
    int Index;
};

TEST(TypedResult, KeysNameTheLineFromTheFirstPlayersSide)
{
    // Digits are accepted bare or with '-' or ':' between them, and + and - pick the first and
    // last lines. "43" fails because Стандарт has no 4-3. In Long, "101" means 10-1, and "11"
    // waits because both 11-0 and 1-1 begin with it.
    const TCase cases[] = {
        {&Standard, "41", TTypedState::Chosen, 1},   {&Standard, "4-1", TTypedState::Chosen, 1},
        {&Standard, "4:1", TTypedState::Chosen, 1},  {&Standard, "14", TTypedState::Chosen, 5},
        {&Standard, "33", TTypedState::Chosen, 3},   {&Standard, "+", TTypedState::Chosen, 0},
        {&Standard, "-", TTypedState::Chosen, 6},    {&Moscow, "-", TTypedState::Chosen, 9},
        {&Moscow, "32", TTypedState::Chosen, 4},     {&Moscow, "23", TTypedState::Chosen, 5},
        {&Standard, "4", TTypedState::Pending, -1},  {&Standard, "4-", TTypedState::Pending, -1},
        {&Standard, "43", TTypedState::NoMatch, -1}, {&Standard, "5", TTypedState::NoMatch, -1},
        {&Standard, "4+", TTypedState::NoMatch, -1}, {&Standard, "a", TTypedState::NoMatch, -1},
        {&Standard, ":", TTypedState::NoMatch, -1},  {&Standard, "4--", TTypedState::NoMatch, -1},
        {&Long, "101", TTypedState::Chosen, 1},      {&Long, "1-10", TTypedState::Chosen, 3},
        {&Long, "11", TTypedState::Pending, -1},     {&Long, "1-1", TTypedState::Pending, -1},
    };
    for (const TCase& c : cases) {
        TTypedResult typed;
        TTypedStep step;
        for (QChar key : c.Keys)
            step = typed.Feed(*c.Texts, key);
        EXPECT_EQ(step.State, c.Last) << c.Keys.toStdString();
        EXPECT_EQ(step.Index, c.Index) << c.Keys.toStdString();
        EXPECT_EQ(typed.Empty(), c.Last != TTypedState::Pending) << c.Keys.toStdString();
    }
}

TEST(TypedResult, AWrongKeyStartsAgainAndEnterTakesAShorterLine)
{
    TTypedResult typed;
    EXPECT_EQ(typed.Feed(Standard, '4').State, TTypedState::Pending);
    // The failing step reports both keys in Typed and then drops them, so 2 and 4 read as 2-4,
    // index 4.
    const TTypedStep wrong = typed.Feed(Standard, '3');
    EXPECT_EQ(wrong.State, TTypedState::NoMatch);
    EXPECT_EQ(wrong.Typed, "43");
    EXPECT_EQ(typed.Feed(Standard, '2').State, TTypedState::Pending) << "a new start";
    EXPECT_EQ(typed.Feed(Standard, '4').Index, 4);

    // "1-1" is a line, and "11-0" begins with the same keys: Enter decides.
    for (QChar key : QString("11"))
        typed.Feed(Long, key);
    const TTypedStep shorter = typed.Finish(Long);
    EXPECT_EQ(shorter.State, TTypedState::Chosen);
    EXPECT_EQ(shorter.Index, 2);
    typed.Feed(Standard, '4');
    EXPECT_EQ(typed.Finish(Standard).State, TTypedState::NoMatch) << "\"4\" names no line";
    EXPECT_TRUE(typed.Empty());
    EXPECT_EQ(typed.Feed({}, '+').State, TTypedState::NoMatch) << "no system, no technical win";
}

} // namespace
