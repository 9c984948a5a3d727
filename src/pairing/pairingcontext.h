#pragma once
// What the pairing of one round reads and writes of a tournament, and nothing more: the
// standings after the round before, the pairs of every round (the history, and where the new
// pairs go), the fixed pairs, the tables and the pairing report.
#include <QStringList>
#include <functional>

class TAppHandle;
class TListView;
class TPairingReport;

struct TPairingContext
{
    // The round to pair.
    int Tour = 0;
    // Shows the records of round Tour - 1 in the standings order, top to bottom; other
    // rounds' records may be among the rows and are passed over.
    const TListView* Standings = nullptr;
    TListView* Pairs = nullptr;
    TListView* ProhibitPairs = nullptr;
    TListView* ForcedPairs = nullptr;
    // 0 first-second, 1 first-last, 2 first-middle.
    int PairSystem = 0;
    int TableCount = 0;
    // Called when a round needs more tables than the header has, with the count it needs.
    std::function<void(int)> WidenTables;
    TPairingReport* Report = nullptr;
    // Answers the new pairs' messages and takes the log.
    TAppHandle* AppHandle = nullptr;
};
