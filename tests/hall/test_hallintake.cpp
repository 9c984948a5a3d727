// The rule a result from a table passes: the board's code, the lockout of an address that
// guesses, conflicts, a finished board and a closed round.
#include "hall/hallintake.h"
#include "support/tournamentbuilder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class HallIntake : public ::testing::Test
{
protected:
    QTemporaryDir Temp;
    TTurnir Turnir;
    TTournamentBuilder Build{Turnir};
    THallBook Book{Temp.path() + "/cup.rtf"};
    THallIntake Intake{Turnir, Book};
    const QDateTime Now = QDateTime(QDate(2026, 12, 14), QTime(12, 0), Qt::UTC);

    // Round 1 of four players on boards 1 and 2, its results taken from the hall.
    void SetUp() override
    {
        for (const char* name : {"Иванов", "Петров", "Сидоров", "Волков"})
            Build.AddPlayer(name);
        Build.AddPair(1, 1, 2, -1, 1);
        Build.AddPair(1, 3, 4, -1, 2);
        Turnir.SetCurrentTour(1);
        ASSERT_TRUE(Book.SetOpen(1, {1, 2}, true));
    }

    THallVerdict Send(int board, int result, const QString& code, const QString& from = "10.0.0.5",
                      int secondsLater = 0)
    {
        return Intake.Submit({board, result, code, from}, Now.addSecs(secondsLater)).Verdict;
    }
};

TEST_F(HallIntake, CodesAreFourLettersOfTheAlphabetDifferentPerBoardAndRound)
{
    const QString one = Book.Code(1, 1), two = Book.Code(1, 2);
    for (const QString& code : {one, two}) {
        ASSERT_EQ(code.size(), HallCodeLength);
        for (const QChar c : code)
            EXPECT_TRUE(HallCodeAlphabet.contains(c)) << code.toStdString();
    }
    // Twenty letters to the fourth: two boards alike or a round's codes made again alike by
    // chance is one in 160000; three times in a row is no chance.
    int same = 0;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Book.SetOpen(1, {1, 2}, true));
        same += Book.Code(1, 1) == one;
    }
    EXPECT_LT(same, 3);
    for (const char* lookalike : {"0", "O", "1", "I", "L", "5", "S", "2", "Z", "8", "B", "6", "G"})
        EXPECT_FALSE(HallCodeAlphabet.contains(lookalike)) << lookalike;
}

TEST_F(HallIntake, TheRightCodeQueuesTheResultAndAWrongOneDoesNot)
{
    EXPECT_EQ(Send(1, 0, "ZZZZ"), THallVerdict::WrongCode);
    EXPECT_TRUE(Book.Waiting().empty());
    EXPECT_EQ(Send(1, 0, Book.Code(1, 1).toLower()), THallVerdict::Queued);
    THallBook other(Temp.path() + "/cup.rtf");
    ASSERT_TRUE(other.Read());
    ASSERT_EQ(other.Waiting().size(), 1u);
    EXPECT_EQ(other.Waiting()[0].Board, 1);
    EXPECT_EQ(other.Waiting()[0].ResultText, Turnir.Pairs().StScore().value(0));
    EXPECT_EQ(other.Waiting()[0].From, "10.0.0.5");
    // The same result again waits once.
    EXPECT_EQ(Send(1, 0, Book.Code(1, 1)), THallVerdict::AlreadyWaiting);
    // Another board's code is wrong for this one.
    EXPECT_EQ(Send(2, 0, Book.Code(1, 1)), THallVerdict::WrongCode);
}

TEST_F(HallIntake, ACyrillicLetterTypedForItsLatinTwinIsTheSameCode)
{
    EXPECT_EQ(TypedCode(" ахкм "), "AXKM");
    EXPECT_EQ(TypedCode("7ТРЕ"), "7TPE");
}

TEST_F(HallIntake, FiveWrongCodesLockTheAddressOutForAMinute)
{
    for (int i = 0; i < THallIntake::WrongCodes; ++i)
        EXPECT_EQ(Send(1, 0, "ZZZZ"), THallVerdict::WrongCode);
    // Even the right code waits, from that address alone.
    EXPECT_EQ(Send(1, 0, Book.Code(1, 1), "10.0.0.5", 59), THallVerdict::LockedOut);
    EXPECT_EQ(Send(2, 0, Book.Code(1, 2), "10.0.0.6", 1), THallVerdict::Queued);
    EXPECT_EQ(Send(1, 0, Book.Code(1, 1), "10.0.0.5", 60), THallVerdict::Queued);
}

TEST_F(HallIntake, TwoDifferentResultsOfABoardAreAConflict)
{
    ASSERT_EQ(Send(1, 0, Book.Code(1, 1), "10.0.0.5"), THallVerdict::Queued);
    ASSERT_EQ(Send(1, 2, Book.Code(1, 1), "10.0.0.6"), THallVerdict::Queued);
    ASSERT_EQ(Send(2, 0, Book.Code(1, 2), "10.0.0.7"), THallVerdict::Queued);
    const std::vector<THallEntry> waiting = Book.Waiting();
    ASSERT_EQ(waiting.size(), 3u);
    EXPECT_TRUE(Book.InConflict(waiting[0]));
    EXPECT_TRUE(Book.InConflict(waiting[1]));
    EXPECT_FALSE(Book.InConflict(waiting[2]));
    // Rejecting one ends the conflict of the other.
    ASSERT_TRUE(Book.Decide(waiting[1].Id, THallEntry::TState::Rejected));
    EXPECT_FALSE(Book.InConflict(Book.Waiting()[0]));
}

TEST_F(HallIntake, RefusesAFinishedBoardAClosedRoundAndARoundNotTaken)
{
    const QString code = Book.Code(1, 1);
    EXPECT_EQ(Send(3, 0, code), THallVerdict::NoBoard);
    EXPECT_EQ(Send(1, 99, code), THallVerdict::BadResult);
    TPair* game = nullptr;
    for (TPair* pair : TGroupRecords<TPair>(Turnir.Pairs(), 1))
        if (pair->TableNum == 1)
            game = pair;
    ASSERT_NE(game, nullptr);
    game->SetScore(0);
    EXPECT_EQ(Send(1, 0, code), THallVerdict::Finished);
    ASSERT_TRUE(Book.SetOpen(1, {}, false));
    EXPECT_EQ(Send(2, 0, code), THallVerdict::NotOpen);
    Build.AddStanding(1, 1, 1);
    EXPECT_EQ(Send(2, 0, code), THallVerdict::RoundClosed);
    EXPECT_TRUE(Book.Waiting().empty());
}

} // namespace
