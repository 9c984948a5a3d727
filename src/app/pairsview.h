#pragma once
// The pairs of the selected round, where results are entered: typed at the keyboard, through
// the context menu of results and of "Запретить/Фиксировать пару на текущий тур", and in the
// pair editor on a double click.
#include "app/resultkeys.h"

#include <QWidget>

class QKeyEvent;
class QMenu;
class QTreeView;
class TDialogService;
class TListModel;
class TPair;
class TTournamentDocument;
class TTurnir;

class TPairsView : public QWidget
{
    Q_OBJECT
public:
    TPairsView(TTournamentDocument& document, TDialogService& dialogs, QWidget* parent = nullptr);

    TPair* SelectedPair() const;
    // The menu over the selected pair: "Нет результата" and the results (the pair's checked),
    // a separator, forbidding and forcing the pair; false (an empty menu) without a selection.
    bool FillContextMenu(QMenu& menu);
    // A result item: result index -1 clears the result.
    void pmScoreClick(int index);
    void pmProhibitClick();
    void pmForcedClick();
    // Opens the pair editor over the selected row, all of it on the screen.
    void lvDblClick();
    // New pairs, or a tournament just opened: the first pair without a result selected (else
    // the first pair), the list ready for typed results.
    void EnterResults();

    QTreeView* lv() const { return FView; }

signals:
    // What the typed keys did, for the status bar; empty when there is nothing to say.
    void StatusMessage(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A key of typed result entry on the selected pair; false when the key is not one.
    bool ResultKeyPress(const QKeyEvent& event);
    // Selects the first pair without a result from the row on, round to the top; the
    // selection stays when there is none.
    void SelectOpenPair(int from);
    void ShowContextMenu(const QPoint& pos);
    void RedrawPair();
    // Whether a changed result of a closed round re-evaluates its standings: asked.
    bool Reevaluate(const TPair& pair);

    TTournamentDocument& FDocument;
    TTurnir& FTurnir;
    TDialogService& FDialogs;
    TListModel* FModel;
    QTreeView* FView;
    TResultKeys FKeys;
};
