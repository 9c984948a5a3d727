#pragma once
// A small tournament played to its end for the report tests: five participants, three
// rounds at two tables, with byes, a draw and an absent player's free round.
#include "standings/standingsfixture.h"

class TReportsTournament : public TStandingsTournament
{
public:
    TReportsTournament() : TStandingsTournament(3)
    {
        Turnir.Setup.Name = "Кубок Ладоги";
        Turnir.TurnirName.Value = "Кубок Ладоги";
        Turnir.SetTableCount(3);
        Ivanov = Add("Иванов Иван", 1600);
        Petrova = Add("Петрова Анна", 1550);
        Sidorov = Add("Сидоров Пётр", 1500);
        Kuznetsova = Add("Кузнецова Ольга", 1450);
        Orlov = Add("Орлов Олег", 1400);
        Start();
        AtTable(Game(1, Ivanov, Petrova, Win40), 1);
        AtTable(Game(1, Sidorov, Kuznetsova, Draw33), 2);
        Bye(1, Orlov);
        Close(1);
        AtTable(Game(2, Orlov, Ivanov, Loss14), 1);
        AtTable(Game(2, Petrova, Sidorov, Win42), 2);
        Bye(2, Kuznetsova);
        Close(2);
        AtTable(Game(3, Ivanov, Sidorov, Draw33), 1);
        AtTable(Game(3, Kuznetsova, Petrova, Loss24), 2);
        Free(3, Orlov);
        Close(3);
    }

    static void AtTable(TPair* pair, int table) { pair->TableNum = table; }

    TBrik* Ivanov;
    TBrik* Petrova;
    TBrik* Sidorov;
    TBrik* Kuznetsova;
    TBrik* Orlov;
};
