/*
 * Tests the tournament name frame and the type frame on their own, writing values through setters
 * or widgets and reading them back to check clamping, fallbacks and defaults. TurnirNameFrameTest
 * makes Russian the default locale for each test, so dates read and print as day.month.year, for
 * example 10.04.2018. The type-frame test types keys with QTest::keyClicks to check which
 * characters the round field accepts.
 */
#include "app/turnirnameframe.h"
#include "app/typeframe.h"
#include "tournament/turnir.h"

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace {

class TurnirNameFrameTest : public ::testing::Test
{
protected:
    // QLocale::setDefault is process-wide, so the destructor puts back the C locale and later
    // tests do not inherit Russian.
    TurnirNameFrameTest() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
    ~TurnirNameFrameTest() override { QLocale::setDefault(QLocale::c()); }
};

TEST_F(TurnirNameFrameTest, TheTeamCountIsOneWhileTeamModeIsNotChosen)
{
    TTurnirNameFRM frame;
    // Setting the spin box alone still reads as 1. SetTeamCount(3) switches the mode to 2 and the
    // team group on, and SetTeamCount(1) goes back to mode 0.
    frame.seTeamCount->setValue(5);
    EXPECT_EQ(frame.GetTeamCount(), 1);
    frame.SetTeamCount(3);
    EXPECT_EQ(frame.GetTurnirMode(), 2);
    EXPECT_EQ(frame.GetTeamCount(), 3);
    EXPECT_TRUE(frame.gbTeam->isEnabled());
    EXPECT_FALSE(frame.gbInd->isEnabled());
    frame.SetTeamCount(1);
    EXPECT_EQ(frame.GetTurnirMode(), 0);
    EXPECT_FALSE(frame.rgTeam->isEnabled()) << "team mode is not offered to the user";
}

TEST_F(TurnirNameFrameTest, ModesAsLoaded)
{
    TTurnirNameFRM frame;
    // Each pair is a mode as set and the mode read back. Only 0 and 1 are kept; 2, 7 and -1 read
    // as 0, even though SetTeamCount can produce mode 2. gbPair is enabled only in mode 1.
    const int cases[][2] = {{0, 0}, {1, 1}, {2, 0}, {7, 0}, {-1, 0}};
    for (const auto& c : cases) {
        frame.SetTurnirMode(c[0]);
        EXPECT_EQ(frame.GetTurnirMode(), c[1]) << c[0];
        EXPECT_EQ(frame.gbPair->isEnabled(), c[1] == 1);
    }
}

TEST_F(TurnirNameFrameTest, DatesReadAsTheLocalesShortDateOrToday)
{
    TTurnirNameFRM frame;
    frame.SetTurnirDate("02.12.2018");
    EXPECT_EQ(frame.GetTurnirDate(), "02.12.2018");
    // Text that does not parse, and empty text, both fall back to today's date.
    frame.SetTurnirDate("не дата");
    EXPECT_EQ(frame.ledTurnirDate->date(), QDate::currentDate());
    frame.SetTurnirDate("");
    EXPECT_EQ(frame.ledTurnirDate->date(), QDate::currentDate());
}

TEST_F(TurnirNameFrameTest, ClearRestoresTheDefaultTextsAndKeepsTheCounts)
{
    TTurnirNameFRM frame;
    EXPECT_EQ(frame.GetTableCount(), 10);
    frame.SetTableCount(25);
    frame.SetTurnirMode(1);
    frame.SetTurnirName("Кубок");
    // Clear restores the texts and mode 0 but keeps the table count of 25; a new frame starts at
    // 10.
    frame.Clear();
    EXPECT_EQ(frame.GetTurnirName(), "Название турнира");
    EXPECT_EQ(frame.GetArbiter(), "Фамилия И.О.");
    EXPECT_EQ(frame.GetPlace(), "Место проведения");
    EXPECT_EQ(frame.GetTurnirMode(), 0);
    EXPECT_EQ(frame.GetTableCount(), 25);
    // Values above the maximum are clamped, so 500 reads back as 300.
    frame.SetTableCount(500);
    EXPECT_EQ(frame.GetTableCount(), 300);
}

TEST_F(TurnirNameFrameTest, TheFrameEditsTheTournamentsSetup)
{
    TTurnirSetup setup;
    setup.Name = "Кубок";
    setup.Arbiter = "Петров П.П.";
    setup.Place = "Тула";
    // QTime() is a null time, so after the round trip only the date part is compared.
    setup.Date = QDateTime(QDate(2018, 4, 10), QTime());
    setup.TableCount = 14;
    setup.TurnirMode = 1;
    TTurnirNameFRM frame;
    frame.LoadFrom(setup);
    EXPECT_EQ(frame.GetTurnirDate(), "10.04.2018");
    TTurnirSetup copy;
    frame.StoreTo(copy);
    EXPECT_EQ(copy.Name, "Кубок");
    EXPECT_EQ(copy.Arbiter, "Петров П.П.");
    EXPECT_EQ(copy.Place, "Тула");
    EXPECT_EQ(copy.Date.date(), QDate(2018, 4, 10));
    EXPECT_EQ(copy.TableCount, 14);
    EXPECT_EQ(copy.TurnirMode, 1);
    EXPECT_EQ(copy.TeamCount, 1);
}

TEST(TypeFrameTest, RoundCountAndChoices)
{
    TTypeFRM frame;
    EXPECT_EQ(frame.GetMakePairs(), 0);
    EXPECT_EQ(frame.GetTurnirType(), 0);
    const struct
    {
        QString Text;
        int Rounds;
    } rounds[] = {{"9", 9}, {" 11 ", 11}, {"abc", 2}, {"", 2}};
    for (const auto& c : rounds) {
        frame.Edit1->setText(c.Text);
        EXPECT_EQ(frame.GetTourCount(), c.Rounds) << c.Text.toStdString();
    }
    // What the director types: digits only, so a slip of the finger is no silent 2 rounds.
    const struct
    {
        QString Typed, Shown;
    } typed[] = {{"9", "9"}, {"1o", "1"}, {"-5", "5"}, {"abc", ""}, {"1234", "123"}};
    for (const auto& c : typed) {
        frame.Edit1->clear();
        QTest::keyClicks(frame.Edit1, c.Typed);
        EXPECT_EQ(frame.Edit1->text(), c.Shown) << c.Typed.toStdString();
    }
    // 1 and 2 are kept, while 3 and -1 read back as 0.
    const int choices[][2] = {{2, 2}, {3, 0}, {-1, 0}, {1, 1}};
    for (const auto& c : choices) {
        frame.SetMakePairs(c[0]);
        EXPECT_EQ(frame.GetMakePairs(), c[1]) << c[0];
    }
    frame.SetTurnirType(1);
    EXPECT_EQ(frame.GetTurnirType(), 1);
    // Type 2 falls back to 0, so only 0 and 1 are kept.
    frame.SetTurnirType(2);
    EXPECT_EQ(frame.GetTurnirType(), 0);
    frame.SetTurnirType(1);
    frame.SetMakePairs(2);
    // Clear resets both the type and the pairing choice to 0.
    frame.Clear();
    EXPECT_EQ(frame.GetMakePairs(), 0);
    EXPECT_EQ(frame.GetTurnirType(), 0);
}

} // namespace
