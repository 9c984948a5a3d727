#pragma once
// The pairs of the selected round, where results are entered: the context menu of results and
// of "Запретить/Фиксировать пару на текущий тур", and the pair editor on a double click.
#include <QWidget>

class QMenu;
class QTreeView;
class TDialogService;
class TListModel;
class TPair;
class TTurnir;

class TPairsView : public QWidget
{
    Q_OBJECT
public:
    TPairsView(TTurnir& turnir, TDialogService& dialogs, QWidget* parent = nullptr);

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

    QTreeView* lv() const { return FView; }

private:
    void ShowContextMenu(const QPoint& pos);
    void RedrawPair();
    // Brings the standings in line with a changed result, asking first in a closed round.
    void ResultChanged(TPair& pair);

    TTurnir& FTurnir;
    TDialogService& FDialogs;
    TListModel* FModel;
    QTreeView* FView;
};
