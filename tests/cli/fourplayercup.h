#pragma once
// The finished tournament that the command tests read: four players, two rounds.
#include "standings/standingsfixture.h"

inline bool SaveFourPlayerCup(TStandingsTournament& t, const QString& file)
{
    TBrik* a = t.Add("Антонов", 1500);
    TBrik* b = t.Add("Борисов", 1600);
    TBrik* c = t.Add("Васильев", 1700);
    TBrik* d = t.Add("Григорьев", 1400);
    t.Start();
    t.Game(1, a, b, TStandingsTournament::Win41);
    t.Game(1, c, d, TStandingsTournament::Draw33);
    t.Close(1);
    t.Game(2, a, c, TStandingsTournament::Win40);
    t.Game(2, b, d, TStandingsTournament::Loss24);
    t.Close(2);
    return t.Turnir.SaveTurnir(file);
}
