// rondella-cli absent, forbid and force: what the next pairings must respect.
#include "cli/commands.h"
#include "cli/session.h"

namespace {

int FixedPair(const QString& command, const QStringList& args, bool forbidden)
{
    const QString usage = QString("usage: rondella-cli %1 FILE A [B] --round R\n"
                                  "  %2 participants A and B (start numbers) in round R; without B, %3\n")
                              .arg(command, forbidden ? "forbids the pair of" : "forces the pair of",
                                   forbidden ? "forbids A the bye" : "gives A the bye");
    TArguments arguments(args, {"--round"});
    int round = 0;
    arguments.Integer("--round", round, 1, 1000);
    if (arguments.Error.isEmpty() && !arguments.Has("--round"))
        arguments.Error = "--round is needed";
    const int count = int(arguments.Words.size());
    if (arguments.Help() || !arguments.Error.isEmpty() || count < 2 || count > 3)
        return Usage(command, usage, arguments);

    TSession session(command, arguments.Words[0]);
    if (!session.Load())
        return ExitData;
    TTurnir& turnir = session.Turnir;
    if (round > turnir.Setup.TourCount)
        return session.Fail(QString("the tournament has %1 rounds").arg(turnir.Setup.TourCount));
    TBrik* first = ParticipantOf(turnir, arguments.Words[1]);
    TBrik* second = count == 3 ? ParticipantOf(turnir, arguments.Words[2]) : nullptr;
    if (!first)
        return session.Fail("no participant " + arguments.Words[1]);
    if (count == 3 && !second)
        return session.Fail("no participant " + arguments.Words[2]);
    if (first == second)
        return session.Fail("a player cannot play himself");
    TListView& list = forbidden ? turnir.ProhibitPairs() : turnir.ForcedPairs();
    const int before = list.Count();
    SendFixedPair(&turnir, round, first, second, forbidden);
    if (list.Count() == before)
        return session.Fail("the entry clashes with an entry of round " + QString::number(round) +
                            "; nothing saved");
    return session.Save() ? ExitOk : ExitData;
}

} // namespace

int Forbid(const QStringList& args)
{
    return FixedPair("forbid", args, true);
}

int Force(const QStringList& args)
{
    return FixedPair("force", args, false);
}

int Absent(const QStringList& args)
{
    const QString usage =
        "usage: rondella-cli absent FILE NUMBER [--off]\n"
        "  sets (--off: clears) \"Отсутствует\" on the participant's record of the last closed\n"
        "  round: the next pairing gives him a free pair\n";
    const TArguments arguments(args, {}, {"--off"});
    if (arguments.Help() || !arguments.Error.isEmpty() || arguments.Words.size() != 2)
        return Usage("absent", usage, arguments);
    TSession session("absent", arguments.Words[0]);
    if (!session.Load())
        return ExitData;
    TTurnir& turnir = session.Turnir;
    const int round = LastClosedRound(turnir);
    if (round < 0)
        return session.Fail("the tournament has not started");
    TBrik* player = ParticipantOf(turnir, arguments.Words[1]);
    if (!player)
        return session.Fail("no participant " + arguments.Words[1]);
    TPlayer* record = turnir.Standings().GetPlayerByTour(player, round);
    if (!record)
        return session.Fail(
            QString("participant %1 has no record of round %2").arg(arguments.Words[1]).arg(round));
    const int status = arguments.Has("--off") ? 0 : 1;
    if (record->Status != status)
        turnir.StandingsOps().ToggleAbsent(*record);
    return session.Save() ? ExitOk : ExitData;
}
