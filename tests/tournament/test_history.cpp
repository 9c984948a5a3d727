// The history of a tournament: every change taken back and done again exactly, so that the
// file saved is the one a director who never made the undone changes would have saved.
#include "model/textfile.h"
#include "support/filebytes.h"
#include "support/locale.h"
#include "support/tournamentbuilder.h"
#include "tournament/journal.h"
#include "tournament/roundlifecycle.h"
#include "tournament/tournamentdocument.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

namespace {

void Enter(TTurnir& t, int players)
{
    t.Setup.Date = QDateTime(QDate(2026, 12, 14), QTime());
    t.Setup.Name = "Кубок";
    t.Setup.TourCount = 5;
    t.TypeOK();
    t.TurnirNameOK();
    TTournamentBuilder b(t);
    for (int i = 1; i <= players; ++i)
        b.AddPlayer(QString("Игрок %1").arg(i), 1400 + 7 * i);
    t.PlayersOK();
}

TPair* PairOf(TTurnir& t, int tour, int number)
{
    for (TPair* pair : TGroupRecords<TPair>(t.Pairs(), tour))
        if (pair->Number == number)
            return pair;
    return nullptr;
}

// One command with the values it was given, so that it can be done again on another tournament.
struct TOp
{
    enum TKind { Start, Pair, Result, TestResults, Close, Cancel, Absent, Forbid } Kind;
    int Tour = 0, Number = 0, Index = 0;
    bool Reevaluate = false;
    unsigned Seed = 0;
};

// Does the command; a round command shows the current round's tab first, as the window shows
// it then (showing a tab numbers the places of its standings).
void Apply(TTurnir& t, const TOp& op)
{
    TRoundLifecycle rounds(t);
    const bool onTheRound = op.Kind == TOp::Pair || op.Kind == TOp::TestResults || op.Kind == TOp::Close;
    if (onTheRound && t.CurrentTour() > 0)
        rounds.SetTour(t.CurrentTour() - 1);
    switch (op.Kind) {
    case TOp::Start:
        rounds.StartTurnir();
        break;
    case TOp::Pair:
        rounds.MakePairs();
        break;
    case TOp::Result:
        if (TPair* pair = PairOf(t, op.Tour, op.Number)) {
            pair->SetScore(op.Index);
            rounds.ResultChanged(*pair, op.Reevaluate);
        }
        break;
    case TOp::TestResults: {
        std::mt19937 random(op.Seed);
        rounds.TestScores(TTestMode::Random, random);
        break;
    }
    case TOp::Close:
        rounds.CloseTour();
        break;
    case TOp::Cancel:
        rounds.DelLastTour();
        break;
    case TOp::Absent:
        if (TPlayer* record = t.Standings().GetPlayerByTour(t.Players().RowAs<TBrik>(op.Number), op.Tour))
            t.StandingsOps().ToggleAbsent(*record);
        break;
    case TOp::Forbid: {
        auto pair = std::make_unique<TPair>(&t);
        pair->Tour = op.Tour;
        pair->SetFirstPlayer(t.Players().RowAs<TBrik>(op.Number)->CatalogNumber);
        pair->SetSecondPlayer(t.Players().RowAs<TBrik>(op.Index)->CatalogNumber);
        t.WMAddProhibitPair(std::move(pair));
        break;
    }
    }
}

// A command that can be given now, drawn at random; drawing changes nothing.
std::optional<TOp> Draw(const TTurnir& t, std::mt19937& random)
{
    const auto below = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const int n = t.CurrentTour();
    const TGroupRecords<TPair> round(t.Pairs(), n);
    const bool paired = round.size() > 0;
    bool filled = true;
    for (const TPair* pair : round)
        filled = filled && pair->Filled();
    switch (below(8)) {
    case 0:
        return n == 0 ? std::optional<TOp>(TOp{TOp::Start}) : std::nullopt;
    case 1:
        return n > 0 && !paired ? std::optional<TOp>(TOp{TOp::Pair}) : std::nullopt;
    case 2: {
        // A game of any round paired so far; a closed round is re-evaluated. (Left as they are,
        // its places would wait for the next showing of its tab, which numbers them anew.)
        const int tour = n > 0 ? 1 + below(n) : 0;
        std::vector<const TPair*> games;
        for (const TPair* pair : TGroupRecords<TPair>(t.Pairs(), tour))
            if (pair->Second)
                games.push_back(pair);
        if (games.empty())
            return std::nullopt;
        const TPair* pair = games[below(int(games.size()))];
        const int results = int(t.Pairs().StScore().size());
        return TOp{TOp::Result, tour, pair->Number, below(results + 1) - 1, true};
    }
    case 3:
        return TOp{TOp::TestResults, 0, 0, 0, false, unsigned(random())};
    case 4:
        return paired && filled && t.TourFinished.Value == 0 ? std::optional<TOp>(TOp{TOp::Close})
                                                             : std::nullopt;
    case 5:
        return n > 1 && below(3) == 0 ? std::optional<TOp>(TOp{TOp::Cancel}) : std::nullopt;
    case 6:
        return n > 0 ? std::optional<TOp>(TOp{TOp::Absent, n - 1, below(t.Players().RowCount())})
                     : std::nullopt;
    default:
        return TOp{TOp::Forbid, n + 1, below(t.Players().RowCount()), below(t.Players().RowCount())};
    }
}

class History : public ::testing::Test
{
protected:
    TLocaleGuard Locale{QLocale::Russian};
    QTemporaryDir Dir;
};

// At every step of random commands with undos and redos between them, the tournament is the one
// a replay of the commands done, without the undone ones, makes; its saved file is that one's.
TEST_F(History, UndoAndRedoOfRandomCommandsAreExact)
{
    for (const unsigned seed : {1u, 2u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        TTurnir t;
        Enter(t, 40);
        TTournamentDocument document(t, Dir.path());
        ASSERT_EQ(document.Save(Dir.filePath("t.sav")).Kind, TSaveKind::Saved);

        std::vector<TOp> done; // the commands the history holds, the first `at` of them done
        std::vector<QString> texts{t.FileText()};
        int commands = 0, undos = 0, redos = 0;
        for (int step = 0; commands < 200 && step < 2000; ++step) {
            const int at = document.History().index();
            const int choice = std::uniform_int_distribution<int>(0, 9)(random);
            if (choice <= 1 && document.History().canUndo()) {
                document.History().undo();
                ++undos;
            } else if (choice <= 3 && document.History().canRedo()) {
                document.History().redo();
                ++redos;
            } else if (const std::optional<TOp> op = Draw(t, random)) {
                const int count = document.History().count();
                if (op->Kind == TOp::Result) {
                    document.SetResult(*PairOf(t, op->Tour, op->Number), op->Index, op->Reevaluate);
                } else {
                    t.Change("команда", [&] { Apply(t, *op); });
                }
                if (document.History().count() == count && document.History().index() == at)
                    continue; // it changed nothing: nothing to take back
                ++commands;
                ASSERT_EQ(document.History().index(), at + 1);
                done.resize(at);
                done.push_back(*op);
                // The replay: a new tournament given the commands done, and nothing else.
                TTurnir replay;
                Enter(replay, 40);
                for (const TOp& d : done)
                    Apply(replay, d);
                texts.resize(at + 1);
                texts.push_back(replay.FileText());
            }
            const int now = document.History().index();
            ASSERT_EQ(t.FileText(), texts[now]) << "step " << step;
        }
        EXPECT_EQ(commands, 200);
        EXPECT_GE(undos, 30);
        EXPECT_GE(redos, 15);

        // The file saved: byte for byte the replay's.
        TTurnir replay;
        Enter(replay, 40);
        for (int k = 0; k < document.History().index(); ++k)
            Apply(replay, done[k]);
        ASSERT_TRUE(replay.SaveTurnir(Dir.filePath("replay.sav")));
        ASSERT_EQ(document.Save(Dir.filePath("t.sav")).Kind, TSaveKind::Saved);
        EXPECT_EQ(Bytes(Dir.filePath("t.sav")), Bytes(Dir.filePath("replay.sav")));

        // Back to the start: the file as it was first saved, and nothing to save.
        document.History().setIndex(0);
        EXPECT_EQ(t.FileText(), texts[0]);
    }
}

// Undoing back to the saved state leaves nothing to save; the journal has a line for every
// change, undo and redo.
TEST_F(History, TheChangedMarkFollowsTheHistoryAndTheJournalListsEveryStep)
{
    TTurnir t;
    Enter(t, 6);
    TTournamentDocument document(t, Dir.path());
    t.Change("Начать турнир", [&] { TRoundLifecycle(t).StartTurnir(); });
    ASSERT_EQ(document.Save(Dir.filePath("t.sav")).Kind, TSaveKind::Saved);
    EXPECT_FALSE(document.IsModified());

    TRoundLifecycle rounds(t);
    rounds.SetTour(0);
    EXPECT_TRUE(document.Change("Создать пары", [&] { return rounds.MakePairs(); }));
    TPair* pair = *TGroupRecords<TPair>(t.Pairs(), 1).begin();
    const QString result = document.ResultText(*pair, -1, 1);
    document.SetResult(*pair, 1, false);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(document.History().undoText(), result);
    document.History().undo();
    document.History().undo();
    EXPECT_FALSE(document.IsModified());
    document.History().redo();
    EXPECT_TRUE(document.IsModified());

    const QStringList journal = TJournal::Read(Dir.filePath("t.sav"));
    ASSERT_EQ(journal.size(), 6) << journal.join('\n').toStdString();
    const QStringList expected = {"Начать турнир",       "Создать пары",           result,
                                  "Отменено: " + result, "Отменено: Создать пары", "Повторено: Создать пары"};
    for (int k = 0; k < journal.size(); ++k) {
        EXPECT_EQ(journal[k].section(' ', 0, 1).size(), 19) << journal[k].toStdString();
        EXPECT_EQ(journal[k].section(' ', 2), expected[k]);
    }
    EXPECT_TRUE(result.startsWith("Тур 1, стол ")) << result.toStdString();
    EXPECT_TRUE(result.endsWith(" — → " + t.Pairs().StScore()[1])) << result.toStdString();
}

} // namespace
