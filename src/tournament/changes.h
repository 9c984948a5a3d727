#pragma once
// The steps of a tournament's history. Each knows how to take itself back and do itself again
// exactly: the file saved afterwards is byte for byte the one of that point in the history.
#include <QByteArray>
#include <QDateTime>
#include <QUndoCommand>

class TPair;
class TTournamentDocument;

// The command's text: the time and what was done for the history panel, what was done alone
// for the menu ("Отменить: …").
QString StepText(const QDateTime& time, const QString& what);

// A step taken back or done again, and said so in the journal. The change is done already when
// the step is made: its first redo does nothing.
class THistoryStep : public QUndoCommand
{
public:
    THistoryStep(TTournamentDocument& document, const QString& what);
    void undo() override;
    void redo() override;

protected:
    // The tournament as before the change, or as after it.
    virtual void Take(bool after) = 0;

    TTournamentDocument& FDocument;

private:
    bool FDone = true;
};

// Any change, kept as the tournament's text before and after it.
class TSnapshotChange : public THistoryStep
{
public:
    TSnapshotChange(TTournamentDocument& document, const QString& what, const QString& before,
                    const QString& after);

private:
    void Take(bool after) override;

    // Compressed: a 1,000-player tournament is a megabyte of text, a tenth of that packed.
    QByteArray FBefore, FAfter;
};

// A result in a round still open: the pair's result index before and after. The pair is found
// by round and number, since a step taken back may have made the records anew.
class TResultChange : public THistoryStep
{
public:
    TResultChange(TTournamentDocument& document, const TPair& pair, int before, int after);

private:
    void Take(bool after) override;

    int FTour, FNumber, FBefore, FAfter;
};
