/*
 * Lets the user choose one or two participants and a round, and sends them to the tournament as a
 * fixed pair. The player list holds copies of the tournament's participants, made in Prepare.
 * Checking rows goes through lvItemChecked, which keeps the count of checked rows and which copies
 * are player 1 and player 2. Participant maps a copy back to the tournament's record by catalog
 * number before bbCompositeClick sends it. FHandlerOn switches the check handler off while the
 * dialog changes checks itself, and closing unchecks all rows so the dialog is left with no
 * players.
 */
#include "selectpairsdialog.h"

#include "app/listmodel.h"
#include "model/numbertext.h"
#include "tournament/turnir.h"

#include <QAbstractEventDispatcher>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

TSelectPairsFM::TSelectPairsFM(TTurnir& turnir, QWidget* parent)
    : QDialog(parent), FTurnir(turnir), FPlayers({"Номер", "ФИО", "Разряд", "Рейтинг"})
{
    setWindowTitle("Выбор пары игроков");
    // A row's record is cast to TBrik because Prepare adds only TBrik copies; the strings are the
    // name, the level text and the rating.
    FPlayers.OnData = [](const TBaseClass* data) {
        const auto* brik = static_cast<const TBrik*>(data);
        return QStringList{brik->FIO, brik->GetLevelText(), FloatText(brik->Rating)};
    };
    // One team's column widths until the caller sets the count.
    SetTeamCount(1);

    FView = new QTreeView(this);
    FModel = new TListModel(&FPlayers, FView);
    FModel->Checkable = true;
    AttachList(FView, FModel);
    // Clicks on a row's check box arrive as RowCheckChanged and are handled by lvItemChecked.
    connect(FModel, &TListModel::RowCheckChanged, this, &TSelectPairsFM::lvItemChecked);

    FTours = new QListWidget(this);
    FTours->setMaximumWidth(80);
    auto* toursBox = new QGroupBox("Тур", this);
    (new QVBoxLayout(toursBox))->addWidget(FTours);

    FPlayer1Edit = new QLineEdit(this);
    FPlayer2Edit = new QLineEdit(this);
    FPlayer1Edit->setReadOnly(true);
    FPlayer2Edit->setReadOnly(true);
    auto* pairBox = new QGroupBox("Выбранная пара", this);
    auto* pairLayout = new QHBoxLayout(pairBox);
    pairLayout->addWidget(FPlayer1Edit);
    pairLayout->addWidget(new QLabel("---", pairBox));
    pairLayout->addWidget(FPlayer2Edit);

    FComposite = new QPushButton("Составить", this);
    auto* close = new QPushButton("Закрыть", this);
    connect(FComposite, &QPushButton::clicked, this, &TSelectPairsFM::bbCompositeClick);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* lists = new QHBoxLayout;
    lists->addWidget(FView, 1);
    lists->addWidget(toursBox);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FComposite);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addWidget(pairBox);
    layout->addLayout(buttons);
    resize(560, 480);

    // OnIdle on every aboutToBlock keeps Составить's enabled state current; the connection is made
    // only when a dispatcher exists.
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &TSelectPairsFM::OnIdle);
    OnIdle();
}

void TSelectPairsFM::SetTeamCount(int count)
{
    // With several teams the names carry the team and need more room.
    FPlayers.SetWidths(count > 1 ? std::vector<int>{3, 14, 3, 3} : std::vector<int>{3, 10, 3, 3});
}

void TSelectPairsFM::SetTourCount(int count)
{
    FTours->clear();
    // The items are the round numbers 1 .. count, so row r stands for round r + 1; a count of 0
    // leaves the list empty.
    for (int tour = 1; tour <= count; ++tour)
        FTours->addItem(QString::number(tour));
    // No round starts selected, so Составить stays off until the user picks one.
    FTours->setCurrentRow(-1);
    FTours->clearSelection();
}

void TSelectPairsFM::Prepare(bool selectProhibit)
{
    // The handler is off while the list is refilled, so nothing done here is counted as a check.
    FHandlerOn = false;
    SetPlayer1(nullptr);
    SetPlayer2(nullptr);
    FCheckedCount = 0;
    FPlayers.Clear();
    // make_unique copies each participant, so the list owns its own records and the tournament's
    // stay untouched.
    for (const TBrik* participant : TRecords<TBrik>(FTurnir.Players()))
        FPlayers.AddData(std::make_unique<TBrik>(*participant));
    FHandlerOn = true;
    FSelectProhibit = selectProhibit;
    SetTourCount(FTurnir.Setup.TourCount);
    OnIdle();
}

TBrik* TSelectPairsFM::Participant(const TBrik* copy) const
{
    // The copy's CatalogNumber finds the tournament's own record, which is what SendFixedPair
    // receives; a null copy gives null.
    return copy ? static_cast<TBrik*>(FTurnir.Players().DataOfID(copy->CatalogNumber)) : nullptr;
}

void TSelectPairsFM::SetPlayer1(TBrik* player)
{
    FPlayer1 = player;
    FPlayer1Edit->setText(player ? player->GetID() + " " + player->FIO : QString());
}

void TSelectPairsFM::SetPlayer2(TBrik* player)
{
    FPlayer2 = player;
    FPlayer2Edit->setText(player ? player->GetID() + " " + player->FIO : QString());
}

void TSelectPairsFM::SetChecked(TBrik* player, bool checked)
{
    // A player with no row in the list is skipped.
    const int row = FPlayers.IndexOfData(player);
    if (row >= 0)
        FPlayers.SetRowChecked(row, checked);
}

void TSelectPairsFM::lvItemChecked(int row, bool checked)
{
    // Returns when the row already has that state, so a repeated notice for one click does not
    // change the count twice.
    if (!FHandlerOn || row < 0 || row >= FPlayers.RowCount() || FPlayers.RowChecked(row) == checked)
        return;
    FPlayers.SetRowChecked(row, checked);
    auto* player = FPlayers.RowAs<TBrik>(row);
    FCheckedCount += checked ? 1 : -1;
    switch (FCheckedCount) {
    case 0:
        SetPlayer1(nullptr);
        SetPlayer2(nullptr);
        break;
    // With A as player 1 and B as player 2, unchecking A makes B player 1 and unchecking B keeps
    // A; checking a first row makes it player 1.
    case 1:
        if (player == FPlayer1)
            SetPlayer1(FPlayer2);
        else if (player != FPlayer2)
            SetPlayer1(player);
        SetPlayer2(nullptr);
        break;
    case 2:
        SetPlayer2(player);
        break;
    // With A and B checked, checking C unchecks B and A, sets the count to 1 and makes C player 1.
    default:
        // A third player starts a new selection with that player.
        FHandlerOn = false;
        // Any call back into lvItemChecked from these unchecks is ignored while FHandlerOn is
        // false, so the count is set by hand below.
        SetChecked(FPlayer2, false);
        SetChecked(FPlayer1, false);
        FCheckedCount = 1;
        SetPlayer1(player);
        SetPlayer2(nullptr);
        FHandlerOn = true;
        break;
    }
    OnIdle();
}

void TSelectPairsFM::bbCompositeClick()
{
    const int row = FTours->currentRow();
    // Needs player 1 and a round that is both current and selected; player 2 may be none and is
    // then sent as null.
    if (!FPlayer1 || row < 0 || !FTours->currentItem()->isSelected())
        return;
    // Rows count from 0, so row + 1 is the round number; FSelectProhibit chooses the forbidden or
    // the forced list.
    SendFixedPair(&FTurnir, row + 1, Participant(FPlayer1), Participant(FPlayer2), FSelectProhibit);
}

void TSelectPairsFM::OnIdle()
{
    const QListWidgetItem* tour = FTours->currentItem();
    // Player 1 is read from its edit text, which is empty only while player 1 is none.
    FComposite->setEnabled(!FPlayer1Edit->text().isEmpty() && tour && tour->isSelected());
}

void TSelectPairsFM::done(int result)
{
    // Closing unchecks every row, which brings the count back to 0 and both players to none.
    for (int row = 0; row < FPlayers.RowCount(); ++row)
        if (FPlayers.RowChecked(row))
            lvItemChecked(row, false);
    QDialog::done(result);
}
