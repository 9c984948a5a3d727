#pragma once
// The pairs list: every pair of every round (the collection) and the pairs of the round tab
// shown (the rows), ordered by table with free pairs last, with the result texts of the
// chosen scoring system. The queries of the round lifecycle and the catalog read it.
#include "model/listview.h"

class TAppHandle;

class TShowPairs : public TListView
{
    Q_OBJECT
public:
    explicit TShowPairs(QObject* parent = nullptr);

    // The owner that answers which tab is shown and whether "Только незавершенные" is on.
    void SetAppHandle(TAppHandle* handle) { FAppHandle = handle; }

    // The texts of the current result list: position i is result index i.
    const QStringList& StScore() const { return FStScore; }
    void WMScoreChange(const QStringList& texts);
    // The result text of a pair, empty without a result or for an index outside the list.
    QString ScoreText(const TPair* pair) const;

    // Shown: the pairs of the selected tab's round, without the finished ones while
    // "Только незавершенные" is checked.
    bool PairsFilter(const TBaseClass* record) const;
    // Active pairs by table, then active pairs without a table (byes), free pairs last; the
    // rest keeps its order.
    int PairsCompare(const TPair* Item1, const TPair* Item2) const;
    // At least one pair shown and every shown pair finished (a result, or a free pair).
    bool PairsFilled() const;

    // Removes every pair of round ATour and later.
    void DelTour(int ATour);
    // Active pairs of every round that the player plays in, by catalog number.
    int GetCountTurnirPairs(const TBrik* player) const;
    // The first pair of the collection of that round with the player in it (by catalog number).
    TPair* GetPairByTourPlayer(const TBrik* player, int ATour) const;

private:
    QStringList RowTexts(const TPair* pair) const;

    TAppHandle* FAppHandle = nullptr;
    QStringList FStScore;
};

// The table as the pairs view shows it: "нет" for none.
QString TableText(int table);
