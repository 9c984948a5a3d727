// rondella-cli hall-results: the results sent from the tables that wait for the director.
#include "cli/commands.h"

#include "cli/session.h"
#include "hall/hallbook.h"
#include "hall/hallintake.h"
#include "hall/hallpages.h"
#include "reports/wallreports.h"

namespace {

// Walks the round's pairs in wall order and names the first one on that board; an empty string
// comes back when no pair of the round has the board.
QString GameText(const TTurnir& turnir, int round, int board)
{
    for (const TPair* pair : WallOrder(turnir, round))
        if (HallBoard(*pair) == board)
            return pair->FIO1() + " – " + pair->FIO2();
    return QString();
}

int HallResults(const TCommandLine& line)
{
    TSession session(line);
    if (!session.Load())
        return ExitData;
    const TTurnir& turnir = session.Turnir;
    THallBook book(session.FileName);
    // Round 0 stands for a tournament that has no pairs yet, which --open and --close both refuse.
    const int round = HallRound(turnir);
    if (line.IsSet("open") || line.IsSet("close")) {
        if (round == 0)
            return session.Fail("the tournament has no pairs");
        if (line.IsSet("open") && RoundClosed(turnir, round))
            return session.Fail(QString("round %1 is closed").arg(round));
        // Pairs whose HallBoard is 0 get no board, so they are neither opened nor closed and print
        // no code.
        QList<int> boards;
        for (const TPair* pair : WallOrder(turnir, round))
            if (HallBoard(*pair))
                boards.append(HallBoard(*pair));
        // When both --open and --close are given, IsSet("open") makes this an opening. The same
        // board list serves both, so closing also prints a code for each board.
        if (!book.SetOpen(round, boards, line.IsSet("open")))
            return session.Fail("cannot write " + book.FileName());
        for (int board : boards)
            Out() << "Тур " << round << ", доска " << board << ": " << book.Code(round, board) << "\n";
        return ExitOk;
    }
    // Without --open or --close the book is only read and its waiting entries listed; nothing is
    // written.
    if (!book.Read())
        return session.Fail("cannot read " + book.FileName());
    // GameText looks the game up in the entry's own round, which can differ from the current one.
    for (const THallEntry& entry : book.Waiting())
        Out() << entry.Id << "\tТур " << entry.Round << ", доска " << entry.Board << ": "
              << GameText(turnir, entry.Round, entry.Board) << "\t" << entry.ResultText << "\t" << entry.From
              << "\t" << entry.Time.toLocalTime().toString("HH:mm:ss")
              << (book.InConflict(entry) ? "\tконфликт" : "") << "\n";
    return ExitOk;
}

} // namespace

const TCommand HallResultsCommand{
    "hall-results",
    "FILE",
    "the results sent from the tables that wait for the director\n"
    "a line each: its number, round, board and game, the result, the phone's address, the time, and\n"
    "\"конфликт\" when the board has another result waiting; the window accepts them",
    {Switch("open", "\"Результаты из зала\" for the current round: prints a new code for each board"),
     Switch("close", "takes results from the tables no more in the current round")},
    HallResults};
