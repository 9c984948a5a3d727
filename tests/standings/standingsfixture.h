#pragma once
// A tournament built in a few lines: participants, games with results by round, and the
// closing of a round as the round lifecycle does it (records of the round, then their
// evaluation). Shared by the standings, command-line and widget tests.
#include "standings/standings.h"
#include "support/locale.h"
#include "support/recordingdialogs.h"
#include "support/tournamentbuilder.h"
#include "tournament/turnir.h"

#include <QLocale>
#include <QStringList>
#include <ostream>
#include <utility>
#include <vector>

class TStandingsTournament
{
public:
    // Result indexes of "Стандарт".
    static constexpr int Win40 = 0, Win41 = 1, Win42 = 2, Draw33 = 3, Loss24 = 4, Loss14 = 5, Loss04 = 6;

    explicit TStandingsTournament(int tourCount = 3) : Turnir(&Dialogs)
    {
        Turnir.Setup.TourCount = tourCount;
        Turnir.TourCount.Value = tourCount;
    }

    TBrik* Add(const QString& fio, double rating = 1500, const QString& federation = "RUS",
               bool newPlayer = false)
    {
        return Build.AddPlayer(fio, rating, federation, newPlayer);
    }

    // "Начать турнир": round-0 records in the participants' order, round 1 open.
    void Start()
    {
        for (int i = 0; i < Turnir.Players().Count(); ++i)
            Build.AddStanding(0, Turnir.Players().ItemAs<TBrik>(i));
        Turnir.SetCurrentTour(1);
        ShowTab(0);
    }

    TPair* Game(int round, TBrik* first, TBrik* second, int result)
    {
        return Build.AddPair(round, first, second, result);
    }
    // A bye: the technical win.
    TPair* Bye(int round, TBrik* player) { return Game(round, player, nullptr, 0); }
    // An absent player's round.
    TPair* Free(int round, TBrik* player) { return Build.AddPair(round, player, nullptr, -1, 0, 1); }

    // "Закончить тур": a record per player of the round's pairs, then every one evaluated;
    // the next round opens (unless it was the last) and the tab of these standings shows.
    void Close(int round)
    {
        std::vector<TPlayer*> made;
        for (const TPair* pair : Pairs(round)) {
            made.push_back(RecordAfter(round, pair->First, pair->Status == 1 ? 0 : pair->Score1));
            if (pair->Second)
                made.push_back(RecordAfter(round, pair->Second, pair->Score2));
        }
        Turnir.StandingsOps().Evaluation().CalculateRecords(made);
        if (round < Turnir.Setup.TourCount)
            Turnir.SetCurrentTour(round + 1);
        ShowTab(round);
    }

    // The tab change: standings sorted and numbered, "Новый ИК" shown on the final tab.
    void ShowTab(int tab)
    {
        Turnir.SelectTab(tab);
        Turnir.StandingsOps().SortAndNumerate();
        Turnir.Standings().SetNewIK(tab == Turnir.CurrentTour());
    }

    TPlayer* Record(const TBrik* player, int tour)
    {
        return Turnir.Standings().GetPlayerByTour(player, tour);
    }

    // The start numbers shown, top to bottom.
    QStringList Order() const
    {
        const QString players = Turnir.Standings().GetPlayers();
        return players.isEmpty() ? QStringList() : players.split("\r\n");
    }

    TRecordingDialogs Dialogs;
    TTurnir Turnir;

private:
    std::vector<const TPair*> Pairs(int round) const
    {
        std::vector<const TPair*> pairs;
        for (const TPair* pair : TRecords<TPair>(Turnir.Pairs()))
            if (pair->Tour == round)
                pairs.push_back(pair);
        return pairs;
    }

    TPlayer* RecordAfter(int round, TBrik* player, double score)
    {
        const TPlayer* before = Record(player, round - 1);
        return Build.AddStanding(round, player, score, before ? before->Points() : 0,
                                 before ? before->Status : 0);
    }

    TTournamentBuilder Build{Turnir};
};

