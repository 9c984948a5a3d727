#pragma once
// The pairs list: every pair of every round (the collection) and the pairs of the round it
// shows (the rows), ordered by table with free pairs last, with the result texts of the
// chosen scoring system. The queries of the round lifecycle and the catalog read it.
#include "model/listview.h"

class TShowPairs : public TListView
{
    Q_OBJECT
public:
    explicit TShowPairs(QObject* parent = nullptr);

    // The round whose pairs are the rows; 0 shows none.
    int ShownRound() const { return FShownRound; }
    void ShowRound(int round);
    // "Только незавершенные": the finished pairs of the round are left out. The rows are
    // refreshed when the filter changes.
    bool UnfinishedOnly() const { return FUnfinishedOnly; }
    void SetUnfinishedOnly(bool on);

    // The texts of the current result list: position i is result index i.
    const QStringList& StScore() const { return FStScore; }
    void WMScoreChange(const QStringList& texts);
    // The result text of a pair, empty without a result or for an index outside the list.
    QString ScoreText(const TPair* pair) const;

    // Shown: the pairs of the shown round, without the finished ones while only the
    // unfinished are shown.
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

    int FShownRound = 0;
    bool FUnfinishedOnly = false;
    QStringList FStScore;
};

// The table as the pairs view shows it: "нет" for none.
QString TableText(int table);
