#pragma once
// The standings page: the standings of the selected round with flags and absent players
// marked, the context menu, the points dialog on a double click, and the tool buttons
// "Отчет об игроке" and "Рассчитать новый ИК".
#include <QWidget>
#include <functional>

class QAction;
class QMenu;
class QToolBar;
class QToolButton;
class QTreeView;
class TBrik;
class TDialogService;
class TPlayer;
class TStandingsModel;
class TTurnir;

class TStandingsView : public QWidget
{
    Q_OBJECT
public:
    TStandingsView(TTurnir& turnir, TDialogService& dialogs, QWidget* parent = nullptr);

    // The player dialog for "Редактировать"; the item is offered once it is set. True when
    // the player was changed.
    std::function<bool(TBrik&)> EditPlayer;

    TPlayer* SelectedPlayer() const;
    // The context menu over the selected row; false (and an empty menu) without a selection.
    bool FillContextMenu(QMenu& menu);

    void pmPlayerClick();
    void pmAbsentClick();
    void pmBrikClick();
    void pmCopyToCBClick();
    void lvDblClick();
    void tbNewIKClick();
    // Opens the report of a record, modally.
    void ShowPlayerReport(TPlayer* APlayer);
    void OnIdle();

    QTreeView* lv() const { return FView; }
    QAction* tbPlayerReport() const { return FReportAction; }
    QAction* tbNewIK() const { return FNewIKAction; }
    // The standings' tool bar, where the main window adds its own commands.
    QToolBar* ToolBar() const { return FToolBar; }

signals:
    // The view asks for the report of a record.
    void PlayerClick(TPlayer* APlayer);

private:
    void ShowContextMenu(const QPoint& pos);

    TTurnir& FTurnir;
    TDialogService& FDialogs;
    TStandingsModel* FModel;
    QTreeView* FView;
    QToolBar* FToolBar;
    QAction* FReportAction;
    QAction* FNewIKAction;
    const TPlayer* FKeptPlayer = nullptr; // only compared, never read
};

// The picture of a flag index of the standings (TShowPlayers::FlagIndex); null for none.
QPixmap FlagPicture(int flagIndex);
