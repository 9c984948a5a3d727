// rondella-cli absent, forbid and force: what the next pairings must respect.
#include "cli/commands.h"
#include "cli/session.h"

namespace {

// A participant by start number, or none.
TBrik* ParticipantOf(TTurnir& turnir, const QString& number)
{
    // A start number that does not parse as an integer gives null without asking the player list;
    // otherwise whatever the list holds under that ID is returned as a TBrik.
    bool ok = false;
    const int n = number.toInt(&ok);
    return ok ? static_cast<TBrik*>(turnir.Players().DataOfID(n)) : nullptr;
}

int FixedPair(const TCommandLine& line, bool forbidden)
{
    const QStringList words = line.Words();
    // The command declares this option required with the range 1 to 1000, so only its upper bound
    // against the tournament's round count is checked here.
    const int round = line.Number("round", 0);
    TSession session(line);
    if (!session.Load())
        return ExitData;
    TTurnir& turnir = session.Turnir;
    if (round > turnir.Setup.TourCount)
        return session.Fail(QString("the tournament has %1 rounds").arg(turnir.Setup.TourCount));
    TBrik* first = ParticipantOf(turnir, words[1]);
    // With only A given, second stays null, which stands for the bye in the forbid and force
    // descriptions.
    TBrik* second = words.size() == 3 ? ParticipantOf(turnir, words[2]) : nullptr;
    if (!first)
        return session.Fail("no participant " + words[1]);
    if (words.size() == 3 && !second)
        return session.Fail("no participant " + words[2]);
    // Reached only when both participants were found or B was not given, so this catches the same
    // start number given twice.
    if (first == second)
        return session.Fail("a player cannot play himself");
    TListView& list = forbidden ? turnir.ProhibitPairs() : turnir.ForcedPairs();
    // SendFixedPair reports nothing back, so the list's size before and after is how a refused
    // entry is told: an unchanged count means it clashed, and this path returns before Save,
    // leaving the file unsaved.
    const int before = list.Count();
    turnir.Change(forbidden ? "Запретить пару" : "Фиксировать пару",
                  [&] { SendFixedPair(&turnir, round, first, second, forbidden); });
    if (list.Count() == before)
        return session.Fail("the entry clashes with an entry of round " + QString::number(round) +
                            "; nothing saved");
    return session.Save() ? ExitOk : ExitData;
}

int Forbid(const TCommandLine& line)
{
    return FixedPair(line, true);
}

int Force(const TCommandLine& line)
{
    return FixedPair(line, false);
}

int Absent(const TCommandLine& line)
{
    const QString number = line.Words()[1];
    TSession session(line);
    if (!session.Load())
        return ExitData;
    TTurnir& turnir = session.Turnir;
    // A negative value means no round has been closed yet, so no record exists to mark.
    const int round = LastClosedRound(turnir);
    if (round < 0)
        return session.Fail("the tournament has not started");
    TBrik* player = ParticipantOf(turnir, number);
    if (!player)
        return session.Fail("no participant " + number);
    // The mark goes on the record of the last closed round, not the current one, because the next
    // pairing reads it from there.
    TPlayer* record = turnir.Standings().GetPlayerByTour(player, round);
    if (!record)
        return session.Fail(QString("participant %1 has no record of round %2").arg(number).arg(round));
    // --off asks for status 0, otherwise 1. ToggleAbsent flips the status, so it runs only when
    // the record differs; repeating the same command changes nothing but still saves.
    const int status = line.IsSet("off") ? 0 : 1;
    if (record->Status != status)
        turnir.Change("Отсутствует: " + player->FIO, [&] { turnir.StandingsOps().ToggleAbsent(*record); });
    return session.Save() ? ExitOk : ExitData;
}

const TOption FixedRound = Number("round", "R", 1, 1000, "the round").Required();

} // namespace

const TCommand ForbidCommand{
    "forbid",
    "FILE A [B]",
    "a forbidden pair\n"
    "forbids the pair of participants A and B (start numbers) in round R; without B, forbids A\n"
    "the bye",
    {FixedRound, BreakLockSwitch()},
    Forbid};

const TCommand ForceCommand{
    "force",
    "FILE A [B]",
    "a forced pair\n"
    "forces the pair of participants A and B (start numbers) in round R; without B, gives A the bye",
    {FixedRound, BreakLockSwitch()},
    Force};

const TCommand AbsentCommand{
    "absent",
    "FILE NUMBER",
    "a participant absent from the next round\n"
    "\"Отсутствует\" on the participant's record of the last closed round: the next pairing gives\n"
    "him a free pair",
    {Switch("off", "clears it"), BreakLockSwitch()},
    Absent};
