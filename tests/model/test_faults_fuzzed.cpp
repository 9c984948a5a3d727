// Faults the fuzzers found in reading and writing the tournament file.
#include "model/textfile.h"
#include "tournament/turnir.h"
#include "support/locale.h"
#include "support/recordingdialogs.h"
#include "support/tournamentbuilder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Participant, round and status of every standings record (places are made again on loading).
QStringList Standings(const TTurnir& t)
{
    QStringList lines;
    for (const TPlayer* p : TRecords<TPlayer>(t.Standings()))
        lines << QString("%1 %2 %3 %4")
                     .arg(p->PlayerNumber)
                     .arg(p->Player ? p->Player->FIO : "-")
                     .arg(p->Tour)
                     .arg(p->Status);
    return lines;
}

QStringList Pairs(const TTurnir& t)
{
    QStringList lines;
    for (const TPair* p : TRecords<TPair>(t.Pairs()))
        lines << p->GetID() + "=" + p->WriteString();
    return lines;
}

} // namespace

// A late entry's standings records all have the key 0, as has the first record of round 0;
// pairs may share a number too. Every record is saved and loaded, none replaces another.
TEST(TournamentFileFaults, RecordsThatShareAKeyAllSurviveASave)
{
    QTemporaryDir dir;
    TRecordingDialogs dialogs;
    TTurnir saved(&dialogs);
    TTournamentBuilder builder(saved);
    builder.AddPlayer("Иванов");
    builder.AddPlayer("Петров");
    builder.AddStanding(0, 1);
    builder.AddStanding(0, 2)->PlayerNumber = 0;
    builder.AddStanding(1, 2, 0, 0, 1)->PlayerNumber = 0;
    builder.AddStanding(1, 1);
    builder.AddPair(1, 1, 0);
    builder.AddFreePair(1, 2)->Number = 0;
    saved.SetCurrentTour(2);
    ASSERT_TRUE(saved.SaveTurnir(dir.filePath("t.sav")));

    TTurnir loaded(&dialogs);
    ASSERT_TRUE(loaded.LoadTurnir(dir.filePath("t.sav")));
    EXPECT_EQ(Standings(loaded), QStringList({"0 Иванов 0 0", "0 Петров 0 0", "0 Петров 1 1", "3 Иванов 1 0"}));
    EXPECT_EQ(Pairs(loaded), Pairs(saved));
    EXPECT_EQ(Pairs(loaded).size(), 2);
    EXPECT_TRUE(dialogs.Messages.isEmpty());
}

// Each load moved a date before 1950 a century on, as if its year had two digits.
TEST(TournamentFileFaults, AYearWrittenInFullLoadsAsItIs)
{
    struct TCase
    {
        QLocale::Language Language;
        const char* Text;
        QDate Date;
    };
    const TCase cases[] = {{QLocale::Russian, "05.12.1949", QDate(1949, 12, 5)},
                           {QLocale::Russian, "05.12.0126", QDate(126, 12, 5)},
                           {QLocale::Russian, "05.12.26", QDate(2026, 12, 5)},
                           {QLocale::English, "12/5/26", QDate(2026, 12, 5)}};
    QTemporaryDir dir;
    for (const TCase& c : cases) {
        TLocaleGuard locale(c.Language);
        const QString file = dir.filePath("t.sav");
        ASSERT_TRUE(WriteTextFile(file, QString("[Values]\r\nДата турнира=") + c.Text + "\r\n"));
        TTurnir t;
        t.LoadTurnir(file);
        EXPECT_EQ(t.Setup.Date.date(), c.Date) << c.Text;
        ASSERT_TRUE(t.SaveTurnir(file));
        TTurnir again;
        again.LoadTurnir(file);
        EXPECT_EQ(again.Setup.Date.date(), c.Date) << c.Text;
    }
}
