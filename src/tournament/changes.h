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

// Any change, kept as the tournament's text before and after it.
class TSnapshotChange : public QUndoCommand
{
public:
    // The change is done already: the first redo does nothing.
    TSnapshotChange(TTournamentDocument& document, const QString& what, const QString& before,
                    const QString& after);
    void undo() override;
    void redo() override;

private:
    TTournamentDocument& FDocument;
    // Compressed: a 1,000-player tournament is a megabyte of text, a tenth of that packed.
    QByteArray FBefore, FAfter;
    bool FDone = true;
};

// A result in a round still open: the pair's result index before and after. The pair is found
// by round and number, since a step taken back may have made the records anew.
class TResultChange : public QUndoCommand
{
public:
    TResultChange(TTournamentDocument& document, const TPair& pair, int before, int after);
    void undo() override;
    void redo() override;

private:
    void Set(int index);

    TTournamentDocument& FDocument;
    int FTour, FNumber, FBefore, FAfter;
    bool FDone = true;
};
