// The messages records and stored values send to the owner of the tournament.
#include "model/logfile.h"
#include "model/textfile.h"
#include "standings/standingsfixture.h"
#include "support/tournamentbuilder.h"
#include "tournament/turnir.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(TurnirMessages, PlayerLookupsByStartNumber)
{
    TTurnir t;
    TBrik stranger;
    // The record and the pair start out pointing at a TBrik that is not a participant, so a lookup
    // that changes nothing leaves that pointer visible.
    TPlayer record(&t, 0, &stranger);
    TPair pair(&t);
    pair.First = &stranger;
    // While there are no participants a reference stays as it was.
    record.SetPlayer(1);
    pair.SetFirstPlayer(1);
    EXPECT_EQ(record.Player, &stranger);
    EXPECT_EQ(pair.First, &stranger);

    // After two entrants, start number 1 is Иванов and 2 is Петров; the lookups below are checked
    // against those pointers.
    TTournamentBuilder b(t);
    TBrik* first = b.AddPlayer("Иванов");
    TBrik* second = b.AddPlayer("Петров");
    record.SetPlayer(2);
    pair.SetFirstPlayer(2);
    pair.SetSecondPlayer(1);
    EXPECT_EQ(record.Player, second);
    EXPECT_EQ(pair.First, second);
    EXPECT_EQ(pair.Second, first);
    // A successful lookup by start number leaves the FNumber fields at 0.
    EXPECT_EQ(record.FNumber, 0);
    EXPECT_EQ(pair.FNumber1, 0);
    EXPECT_EQ(pair.FNumber2, 0);
    // A number no participant has gives none; 0 changes nothing.
    record.SetPlayer(9);
    pair.SetSecondPlayer(9);
    pair.SetFirstPlayer(0);
    EXPECT_EQ(record.Player, nullptr);
    EXPECT_EQ(pair.Second, nullptr);
    EXPECT_EQ(pair.First, second);
}

TEST(TurnirMessages, NumberedMessagesOfTheStoredValues)
{
    TTurnir t;
    // One message stores the round count in three places: the value, the setup and the header.
    t.Perform(Msg::WMTourCount, 9);
    EXPECT_EQ(t.TourCount.Value, 9);
    EXPECT_EQ(t.Setup.TourCount, 9);
    EXPECT_EQ(t.Header().Rounds, 9);
    t.Perform(Msg::WMTableCount, 14);
    EXPECT_EQ(t.Header().Tables, 14);
    t.Perform(Msg::WMGetScore, 5);
    EXPECT_EQ(t.Score().SystemName(), "Московская");
    EXPECT_EQ(t.Score().Current().size(), 10u);
    // An index outside the systems selects the first one.
    t.Perform(Msg::WMGetScore, 17);
    EXPECT_EQ(t.Score().SystemName(), "Стандарт");
    // Number 0 (a value without message) and unknown numbers do nothing.
    const THeader before = t.Header();
    EXPECT_EQ(t.Perform(0, 3), 0);
    EXPECT_EQ(t.Perform(Msg::WM_USER + 99, 3), 0);
    EXPECT_EQ(t.Header().Rounds, before.Rounds);
    EXPECT_EQ(t.Header().Tables, before.Tables);
    EXPECT_EQ(t.TourCount.Value, 9);
}

TEST(TurnirMessages, WriteToLogAppendsALineToTheLogOfTheWorkingFolder)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    // The log goes to the working folder, so the test moves into a temporary one and moves back
    // before any assertion can end it early.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    TTurnir t;
    t.WMWriteToLog("TFixedPair.запись");
    t.WMWriteToLog("вторая");
    QString text;
    const bool read = ReadTextFile(LogFileName(), text);
    QDir::setCurrent(previous);
    ASSERT_TRUE(read);
    // Lines are split at CRLF; two written lines give three parts, and the last is empty after the
    // final terminator.
    const QStringList lines = text.split("\r\n");
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith("TFixedPair.запись"));
    EXPECT_TRUE(lines[1].endsWith(":вторая")); // after a finished line: a time stamp
    EXPECT_EQ(lines[2], "");
}

TEST(TurnirMessages, ALateEntrantsStandingsRowShowsItsPlaceAndNumberAtOnce)
{
    TStandingsTournament t{3};
    TBrik* a = t.Add("Антонов");
    TBrik* b = t.Add("Борисов");
    t.Start();
    t.Game(1, a, b, TStandingsTournament::Win40);
    t.Close(1);
    TBrik entry;
    entry.FIO = "Васильев";
    entry.Rating = 1500;
    // The entry is added after round 1 has been closed; CheckCatalog returns 0 for it.
    ASSERT_EQ(t.Turnir.CheckCatalog(&entry, 1), 0);
    const TShowPlayers& standings = t.Turnir.Standings();
    ASSERT_EQ(standings.RowCount(), 3);
    int row = 0;
    // The row is found by name because its position depends on how the standings are sorted.
    while (row < 3 && standings.RowAs<TPlayer>(row)->Player->FIO != "Васильев")
        ++row;
    ASSERT_LT(row, 3);
    // Column 0 must already hold the place (row plus one) and column 1 the start number 3, without
    // a separate renumbering call.
    EXPECT_EQ(standings.RowText(row, 0), QString::number(row + 1)) << "place";
    EXPECT_EQ(standings.RowText(row, 1), "3") << "start number";
}
