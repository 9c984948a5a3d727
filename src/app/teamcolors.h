#pragma once
// The colours of the cells of "Команда" in the participants' list.
#include <QColor>

struct TTeamColors
{
    QColor Background;
    QColor Text;
};

// Numbers above 15 take the colours of number % 16.
TTeamColors TeamColors(int team);
