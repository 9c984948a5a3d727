#pragma once
// A result sent from a table: the rules it must pass before it waits for the director. The
// board's code must be right; an address that has sent five wrong codes waits a minute; a
// board with a result, a closed round or a round whose results are not taken from the hall
// refuse it. It is never entered here: the director accepts it.
#include "hall/hallbook.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <functional>

class TTournamentDocument;
class TTurnir;

struct THallSubmission
{
    int Board = 0;
    int Result = -1;
    QString Code;
    QString From;
};

enum class THallVerdict {
    Queued,
    AlreadyWaiting,
    WrongCode,
    LockedOut,
    NotOpen,
    NoBoard,
    Finished,
    RoundClosed,
    BadResult,
    Unwritten
};

struct THallReply
{
    THallVerdict Verdict = THallVerdict::Queued;
    QString Message;
};

class THallIntake
{
public:
    THallIntake(const TTurnir& turnir, THallBook& book) : FTurnir(turnir), FBook(book) {}

    THallReply Submit(const THallSubmission& submission,
                      const QDateTime& now = QDateTime::currentDateTimeUtc());

    static constexpr int WrongCodes = 5;
    static constexpr int WaitSeconds = 60;

private:
    struct TTries
    {
        int Wrong = 0;
        QDateTime Until;
    };

    const TTurnir& FTurnir;
    THallBook& FBook;
    QHash<QString, TTries> FTries;
};

// The round's standings are written: it takes no more results.
bool RoundClosed(const TTurnir& turnir, int round);

enum class THallAcceptance {
    Accepted, // entered through the document; the board's other waiting results rejected
    Stale,    // the board has its result or its round is closed: the result is rejected
    Held,     // in conflict with another result of its board, and not confirmed
    Gone      // no such waiting result
};
// The director accepts the waiting result id: entered as a typed result is, undoable and in the
// journal. One in conflict is accepted only when confirm says so.
THallAcceptance AcceptHallResult(THallBook& book, TTournamentDocument& document, int id,
                                 const std::function<bool(const THallEntry&)>& confirm);
