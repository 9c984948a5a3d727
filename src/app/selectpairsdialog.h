#pragma once
// "Выбор пары игроков": checking one or two participants and a round composes a forbidden or a
// forced entry. The dialog is made once and reused; it stays open to compose several entries.
#include "model/listview.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeView;
class TListModel;
class TTurnir;

class TSelectPairsFM : public QDialog
{
    Q_OBJECT
public:
    explicit TSelectPairsFM(TTurnir& turnir, QWidget* parent = nullptr);

    // Fills the player list (every row unchecked) and the rounds 1 .. the round count, none
    // selected, for the forbidden list (true) or the forced one.
    void Prepare(bool selectProhibit);
    void SetTourCount(int count);
    // The number of teams only sizes the player list's columns.
    void SetTeamCount(int count);

    // A row of the player list was checked or unchecked.
    void lvItemChecked(int row, bool checked);
    void bbCompositeClick();
    // Enables "Составить" while player 1 is shown and a round is selected.
    void OnIdle();

    TBrik* Player1() const { return FPlayer1; }
    TBrik* Player2() const { return FPlayer2; }
    int CheckedCount() const { return FCheckedCount; }
    bool SelectProhibit() const { return FSelectProhibit; }

    TListView& Players() { return FPlayers; }
    QListWidget* Tours() const { return FTours; }
    QLineEdit* Player1Edit() const { return FPlayer1Edit; }
    QLineEdit* Player2Edit() const { return FPlayer2Edit; }
    QPushButton* CompositeButton() const { return FComposite; }

protected:
    void done(int result) override;

private:
    void SetPlayer1(TBrik* player);
    void SetPlayer2(TBrik* player);
    void SetChecked(TBrik* player, bool checked);
    TBrik* Participant(const TBrik* copy) const;

    TTurnir& FTurnir;
    TListView FPlayers;
    TListModel* FModel;
    QTreeView* FView;
    QListWidget* FTours;
    QLineEdit* FPlayer1Edit;
    QLineEdit* FPlayer2Edit;
    QPushButton* FComposite;
    TBrik* FPlayer1 = nullptr;
    TBrik* FPlayer2 = nullptr;
    int FCheckedCount = 0;
    bool FSelectProhibit = true;
    bool FHandlerOn = true;
};
