/*
 * Shows the participants list with a tool bar for deleting, moving and shuffling them, and colours
 * the team column by team. Each of these changes goes through Changed, which passes it to the
 * Change callback when one is set, so it becomes a history step, and otherwise runs it directly.
 * OnIdle re-reads from the participants which commands apply to the current row and enables the
 * tool bar to match. A double click triggers "Изменить" only when OnIdle left that action enabled.
 */
#include "playersframe.h"

#include "app/listmodel.h"
#include "app/teamcolors.h"
#include "model/participants.h"

#include <QAction>
#include <QHeaderView>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

constexpr int TeamColumn = 1;

// The cells of "Команда" in their team's colours.
class TParticipantsModel : public TListModel
{
public:
    TParticipantsModel(TParticipants& participants, QObject* parent)
        : TListModel(&participants.List(), parent), FParticipants(participants)
    {
    }

    TRowStyle Style(const TBaseClass* record, int column) const override
    {
        // Only the team column is styled; the other columns get a default style.
        if (column != TeamColumn)
            return {};
        // With no teams the team cell is plain black on white instead of a team colour.
        if (FParticipants.TeamCount() <= 0)
            return {Qt::black, Qt::white};
        const TTeamColors colors = TeamColors(static_cast<const TBrik*>(record)->Team);
        return {colors.Text, colors.Background};
    }

private:
    const TParticipants& FParticipants;
};

} // namespace

TPlayersFRM::TPlayersFRM(TParticipants& participants, QWidget* parent)
    : TFrame(parent), FParticipants(participants)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    ToolBar = new QToolBar(this);
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tbAdd = ToolBar->addAction("Добавить");
    tbEdit = ToolBar->addAction("Изменить");
    tbDel = ToolBar->addAction("Удалить", this, &TPlayersFRM::tbDelClick);
    tbUp = ToolBar->addAction("Вверх", this, &TPlayersFRM::tbUpClick);
    tbDown = ToolBar->addAction("Вниз", this, &TPlayersFRM::tbDownClick);
    tbShuffle = ToolBar->addAction("Перемешать", this, &TPlayersFRM::tbShuffleClick);
    layout->addWidget(ToolBar);

    lv = new QTreeView(this);
    FModel = new TParticipantsModel(participants, this);
    AttachList(lv, FModel);
    lv->header()->setSortIndicatorShown(false);
    // Header clicks go to the participants instead of the view's own sorting, so the sort
    // indicator is hidden.
    connect(lv->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { FParticipants.ColumnClick(column); });
    connect(lv, &QTreeView::doubleClicked, this, [this] {
        if (tbEdit->isEnabled())
            tbEdit->trigger();
    });
    layout->addWidget(lv);
}

int TPlayersFRM::GetPlayersCount() const
{
    return FParticipants.GetPlayersCount();
}

void TPlayersFRM::SetTeamCount(int n)
{
    FParticipants.SetTeamCount(n);
}

int TPlayersFRM::CurrentRow() const
{
    const QModelIndex current = lv->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void TPlayersFRM::SelectRow(int row)
{
    // Rows out of range, -1 among them, are ignored and the current row stays where it was.
    if (row < 0 || row >= FModel->rowCount())
        return;
    lv->setCurrentIndex(FModel->index(row, 0));
}

TBrik* TPlayersFRM::SelectedBrik() const
{
    const QModelIndexList rows = lv->selectionModel()->selectedRows();
    // A selected row past the list's count gives no participant.
    if (rows.isEmpty() || rows.first().row() >= FParticipants.List().RowCount())
        return nullptr;
    return FParticipants.List().RowAs<TBrik>(rows.first().row());
}

void TPlayersFRM::OnIdle()
{
    // The second argument tells whether a row is actually selected, apart from which row is
    // current.
    const TParticipantCommands commands = FParticipants.Commands(CurrentRow(), SelectedBrik() != nullptr);
    tbAdd->setEnabled(commands.Add);
    tbEdit->setEnabled(commands.Edit);
    tbDel->setEnabled(commands.Delete);
    tbUp->setEnabled(commands.Up);
    tbDown->setEnabled(commands.Down);
    tbShuffle->setEnabled(commands.Shuffle);
}

void TPlayersFRM::tbDelClick()
{
    TBrik* brik = SelectedBrik();
    if (!brik)
        return;
    Changed("Удалить участника " + brik->FIO, [&] {
        // When BrikDelete reports that the catalog removed the player itself, only the numbers are
        // rebuilt here; otherwise the participant is deleted from the list directly.
        if (BrikDelete && BrikDelete(brik))
            FParticipants.Renumber();
        else
            FParticipants.Delete(brik);
        // Emitted inside the change, so listeners see the new count within the same step.
        emit PlayersChanged();
    });
}

void TPlayersFRM::Changed(const QString& what, const std::function<void()>& change)
{
    if (Change)
        Change(what, change);
    else
        change();
}

void TPlayersFRM::tbUpClick()
{
    // MoveUp returns the row the participant ends on, and selecting it keeps the cursor on the
    // moved participant for the next press.
    Changed("Переместить участника", [this] { SelectRow(FParticipants.MoveUp(CurrentRow())); });
}

void TPlayersFRM::tbDownClick()
{
    Changed("Переместить участника", [this] { SelectRow(FParticipants.MoveDown(CurrentRow())); });
}

void TPlayersFRM::tbShuffleClick()
{
    Changed("Перемешать участников", [this] { FParticipants.Shuffle(); });
}
