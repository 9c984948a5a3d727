/*
 * Checks a result sent from a table's phone against the tournament and the hall book and, when it
 * passes, adds it to the book as waiting. AcceptHallResult later applies a waiting entry to the
 * tournament through the document and decides the board's other waiting entries. Each check
 * answers with a verdict and the message shown to the phone. Wrong codes are counted per sender
 * address in FTries.
 */
#include "hallintake.h"

#include "hall/hallpages.h"
#include "tournament/tournamentdocument.h"
#include "tournament/turnir.h"

namespace {

THallReply Reply(THallVerdict verdict)
{
    switch (verdict) {
    case THallVerdict::Queued:
        return {verdict, QStringLiteral("Результат передан судье")};
    case THallVerdict::AlreadyWaiting:
        return {verdict, QStringLiteral("Этот результат уже ждет судью")};
    case THallVerdict::WrongCode:
        return {verdict, QStringLiteral("Неверный код доски")};
    case THallVerdict::LockedOut:
        return {verdict, QStringLiteral("Слишком много неверных кодов: подождите минуту")};
    case THallVerdict::NotOpen:
        return {verdict, QStringLiteral("Результаты этого тура из зала не принимаются")};
    case THallVerdict::NoBoard:
        return {verdict, QStringLiteral("На этой доске в туре никто не играет")};
    case THallVerdict::Finished:
        return {verdict, QStringLiteral("Результат этой доски уже записан")};
    case THallVerdict::RoundClosed:
        return {verdict, QStringLiteral("Тур уже закончен")};
    case THallVerdict::BadResult:
        return {verdict, QStringLiteral("Выберите результат из списка")};
    case THallVerdict::Unwritten:
        return {verdict, QStringLiteral("Результат не удалось сохранить: обратитесь к судье")};
    }
    // A verdict the switch does not name gets an empty text.
    return {verdict, QString()};
}

} // namespace

bool RoundClosed(const TTurnir& turnir, int round)
{
    // Any standings record at or past the round closes it: records up to tour 3 close rounds 3 and
    // below.
    for (const TPlayer* record : TRecords<TPlayer>(turnir.Standings()))
        if (record->Tour >= round)
            return true;
    return false;
}

THallReply THallIntake::Submit(const THallSubmission& submission, const QDateTime& now)
{
    TTries& tries = FTries[submission.From];
    // A lockout that has passed clears the count of wrong codes. A right code leaves the count as
    // it is.
    if (tries.Until.isValid()) {
        if (now < tries.Until)
            return Reply(THallVerdict::LockedOut);
        tries = {};
    }
    const TPair* game = HallGame(FTurnir, submission.Board);
    if (!game)
        return Reply(THallVerdict::NoBoard);
    if (RoundClosed(FTurnir, game->Tour))
        return Reply(THallVerdict::RoundClosed);
    // The book is read again first, so codes set since by the window, the server or rondella-cli
    // count.
    if (!FBook.Read() || !FBook.IsOpen(game->Tour))
        return Reply(THallVerdict::NotOpen);
    if (game->HasResult())
        return Reply(THallVerdict::Finished);
    const QString expected = FBook.Code(game->Tour, submission.Board);
    // A board with no code counts as a wrong code. After WrongCodes wrong tries the sender waits
    // WaitSeconds.
    if (expected.isEmpty() || TypedCode(submission.Code) != expected) {
        if (++tries.Wrong >= WrongCodes)
            tries.Until = now.addSecs(WaitSeconds);
        return Reply(THallVerdict::WrongCode);
    }
    const QStringList& results = FTurnir.Pairs().StScore();
    if (submission.Result < 0 || submission.Result >= results.size())
        return Reply(THallVerdict::BadResult);
    // Only the same result already waiting is refused. Another result for the board is added and
    // then shows as a conflict.
    for (const THallEntry& e : FBook.Waiting())
        if (e.Round == game->Tour && e.Board == submission.Board && e.Result == submission.Result)
            return Reply(THallVerdict::AlreadyWaiting);
    const THallEntry entry{.Round = game->Tour,
                           .Board = submission.Board,
                           .Result = submission.Result,
                           .ResultText = results[submission.Result],
                           .From = submission.From,
                           .Time = now};
    return Reply(FBook.Add(entry) ? THallVerdict::Queued : THallVerdict::Unwritten);
}

THallAcceptance AcceptHallResult(THallBook& book, TTournamentDocument& document, int id,
                                 const std::function<bool(const THallEntry&)>& confirm)
{
    const auto found = std::find_if(book.Entries().begin(), book.Entries().end(),
                                    [id](const THallEntry& e) { return e.Id == id; });
    // Looks only at the book as it is held now; a missing or already decided entry is Gone.
    if (found == book.Entries().end() || found->State != THallEntry::TState::Waiting)
        return THallAcceptance::Gone;
    const THallEntry entry = *found;
    TTurnir& turnir = document.Turnir();
    TPair* game = const_cast<TPair*>(HallGame(turnir, entry.Board));
    // The entry is rejected as Stale when its game has moved to another round, the round is closed
    // or the result is already set.
    if (!game || game->Tour != entry.Round || RoundClosed(turnir, entry.Round) || game->HasResult()) {
        book.Decide(id, THallEntry::TState::Rejected);
        return THallAcceptance::Stale;
    }
    // Only a conflicting entry asks confirm. If confirm refuses, nothing changes and the entry
    // keeps waiting.
    if (book.InConflict(entry) && !confirm(entry))
        return THallAcceptance::Held;
    document.SetResult(*game, entry.Result, false);
    turnir.Pairs().RefreshItems();
    book.Decide(id, THallEntry::TState::Accepted);
    // Waiting returns a copy, so deciding the board's other entries inside the loop does not
    // change what is looped over.
    for (const THallEntry& other : book.Waiting())
        if (other.Round == entry.Round && other.Board == entry.Board)
            book.Decide(other.Id, THallEntry::TState::Rejected);
    return THallAcceptance::Accepted;
}
