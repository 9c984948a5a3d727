/*
 * Shows the tournament's standings in a tree view, with drawn flags and absent players marked,
 * plus a tool bar, a context menu and dialogs for the selected record. TStandingsModel adds flag
 * pictures and colours on top of TListModel, and TStandingsDelegate keeps the text colour on the
 * selected row. DrawFlag paints flags into small pixmaps, and FlagPicture caches them. Because the
 * list announces changes as resets, the view remembers the selected record before a reset and
 * selects it again afterwards. Actions read the selection through SelectedPlayer when they run,
 * and OnIdle sets the tool buttons whenever the event loop is about to wait.
 */
#include "standingsview.h"

#include "app/griddelegate.h"
#include "app/listmodel.h"
#include "app/playereditdialog.h"
#include "app/playerreport.h"
#include "model/dialogservice.h"
#include "standings/playerreport.h"
#include "tournament/turnir.h"

#include <QAbstractEventDispatcher>
#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

// The standings list with flags in the first column and the absent row under the cursor green.
class TStandingsModel : public TListModel
{
public:
    // FList is the list the base model shows, kept with its own type for RowAs.
    TStandingsModel(TShowPlayers* list, QObject* parent) : TListModel(list, parent), FList(list) {}

    QVariant data(const QModelIndex& index, int role) const override
    {
        // The row is checked against the list's own count before its record is read.
        if (index.isValid() && index.row() < FList->RowCount()) {
            const TPlayer* player = FList->RowAs<TPlayer>(index.row());
            // Only column 0 of a record with a participant gets a flag; a null picture gives no
            // decoration.
            if (role == Qt::DecorationRole && index.column() == 0 && player->Player) {
                const QPixmap flag = FlagPicture(TShowPlayers::FlagIndex(player->Player->Federation));
                return flag.isNull() ? QVariant() : QVariant(flag);
            }
            // Status 1 marks an absent player; only the row at FocusedRow turns green, and the
            // others keep the grey from Style.
            if (role == Qt::ForegroundRole && player->Status == 1 && index.row() == FocusedRow)
                return QColor(0, 128, 0);
        }
        return TListModel::data(index, role);
    }

    // An absent player's row is grey.
    TRowStyle Style(const TBaseClass* record, int) const override
    {
        TRowStyle style;
        if (static_cast<const TPlayer*>(record)->Status == 1)
            style.Text = QColor(160, 160, 164);
        return style;
    }

    // The view's current row, set by its currentRowChanged handler; -1 for none.
    int FocusedRow = -1;

private:
    TShowPlayers* FList;
};

namespace {

// The focused row is also the selected one: its own text colour (green for an absent
// player) must survive the selection's highlight.
class TStandingsDelegate : public TGridDelegate
{
public:
    using TGridDelegate::TGridDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // After the base fills the option, HighlightedText takes the cell's foreground colour when
        // it has a valid one, so a selected row keeps its green or grey text.
        TGridDelegate::initStyleOption(option, index);
        const QVariant color = index.data(Qt::ForegroundRole);
        if (color.canConvert<QColor>() && color.value<QColor>().isValid())
            option->palette.setColor(QPalette::HighlightedText, color.value<QColor>());
    }
};

// Horizontal bands of a flag, top to bottom, with their relative heights.
void DrawBands(QPainter& painter, const QRect& rect, const std::vector<std::pair<QColor, int>>& bands)
{
    int total = 0;
    for (const auto& band : bands)
        total += band.second;
    int y = rect.top();
    int done = 0;
    for (const auto& [color, weight] : bands) {
        done += weight;
        // Each bottom edge comes from the running weight rather than from summed band heights, so
        // rounding never adds up and the last band ends exactly on the bottom. For 11 pixels and
        // weights 1, 1, 1 the bottoms are 3, 7 and 11, giving bands of 3, 4 and 4 pixels; for 2,
        // 1, 2 they are 4, 6 and 11, giving 4, 2 and 5.
        const int bottom = rect.top() + rect.height() * done / total;
        painter.fillRect(QRect(rect.left(), y, rect.width(), bottom - y), color);
        y = bottom;
    }
}

QPixmap DrawFlag(int flagIndex)
{
    // Every flag is 16 by 11 pixels on a white ground.
    QPixmap pixmap(16, 11);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    const QRect all = pixmap.rect();
    switch (flagIndex) {
    case 181:
        DrawBands(painter, all, {{Qt::white, 1}, {QColor(0, 57, 166), 1}, {QColor(213, 43, 30), 1}});
        break;
    case 129:
        DrawBands(painter, all, {{QColor(158, 48, 57), 2}, {Qt::white, 1}, {QColor(158, 48, 57), 2}});
        break;
    case 61:
        DrawBands(painter, all, {{QColor(0, 114, 206), 1}, {Qt::black, 1}, {Qt::white, 1}});
        break;
    case 54:
        DrawBands(painter, all, {{Qt::black, 1}, {QColor(221, 0, 0), 1}, {QColor(255, 206, 0), 1}});
        break;
    case 218:
        DrawBands(painter, all, {{QColor(0, 87, 183), 1}, {QColor(255, 215, 0), 1}});
        break;
    case 221: {
        std::vector<std::pair<QColor, int>> stripes;
        // Seven equal stripes, the even ones coloured and the odd ones white, under a 7 by 6 block
        // in the top-left corner.
        for (int i = 0; i < 7; ++i)
            stripes.push_back({i % 2 == 0 ? QColor(178, 34, 52) : QColor(Qt::white), 1});
        DrawBands(painter, all, stripes);
        painter.fillRect(QRect(0, 0, 7, 6), QColor(60, 59, 110));
        break;
    }
    case 33:
        // Weights 2 and 1 over 11 pixels give bands of 7 and 4; a 3-pixel white strip then covers
        // the left edge, dotted at x = 1 on each even row, six dots in all.
        DrawBands(painter, all, {{QColor(200, 49, 62), 2}, {QColor(77, 153, 71), 1}});
        painter.fillRect(QRect(0, 0, 3, 11), Qt::white);
        for (int y = 0; y < 11; y += 2)
            painter.fillRect(QRect(1, y, 1, 1), QColor(200, 49, 62));
        break;
    case 119: {
        // Sky blue with the golden sun in the middle and the ornament along the staff.
        const QColor gold(254, 197, 0);
        painter.fillRect(all, QColor(0, 175, 202));
        // Antialiasing is on only for the round disc and is turned off again so that the
        // rectangles after it keep sharp pixel edges.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(gold);
        painter.drawEllipse(QRectF(6, 2, 5, 5));
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(QRect(6, 8, 5, 1), gold);
        for (int y = 1; y < 10; y += 2)
            painter.fillRect(QRect(1, y, 2, 1), gold);
        // The brush is cleared so the outline drawn after the switch does not fill the flag with
        // gold.
        painter.setBrush(Qt::NoBrush);
        break;
    }
    default:
        // An index with no drawing returns a null pixmap, which FlagPicture caches like any other.
        return QPixmap();
    }
    painter.setPen(QColor(128, 128, 128));
    // A one-pixel outline covers width + 1 pixels, so shrinking the rectangle by one on the right
    // and bottom puts the grey border on the pixmap's last column and row.
    painter.drawRect(all.adjusted(0, 0, -1, -1));
    return pixmap;
}

// Single quotes around the text, quotes inside doubled.
QString Quoted(const QString& text)
{
    // For a'b the result is 'a''b'.
    return '\'' + QString(text).replace("'", "''") + '\'';
}

} // namespace

QPixmap FlagPicture(int flagIndex)
{
    // Each index is drawn once; later calls, indexes without a flag included, return the cached
    // pixmap.
    static QHash<int, QPixmap> cache;
    const auto it = cache.constFind(flagIndex);
    if (it != cache.constEnd())
        return *it;
    const QPixmap flag = DrawFlag(flagIndex);
    cache.insert(flagIndex, flag);
    return flag;
}

TStandingsView::TStandingsView(TTurnir& turnir, TDialogService& dialogs, QWidget* parent)
    : QWidget(parent), FTurnir(turnir), FDialogs(dialogs)
{
    auto* tools = new QToolBar(this);
    FToolBar = tools;
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    FReportAction = tools->addAction("Отчет об игроке");
    FNewIKAction = tools->addAction("Рассчитать новый ИК");

    FView = new QTreeView(this);
    FModel = new TStandingsModel(&turnir.Standings(), this);
    AttachList(FView, FModel);
    FView->setItemDelegate(new TStandingsDelegate(FView));
    FView->setContextMenuPolicy(Qt::CustomContextMenu);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tools);
    layout->addWidget(FView, 1);

    connect(FReportAction, &QAction::triggered, this, &TStandingsView::pmPlayerClick);
    connect(FNewIKAction, &QAction::triggered, this, &TStandingsView::tbNewIKClick);
    connect(FView, &QTreeView::customContextMenuRequested, this, &TStandingsView::ShowContextMenu);
    connect(FView, &QTreeView::doubleClicked, this, &TStandingsView::lvDblClick);
    connect(FView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                // The old and the new row are both repainted across all columns, so the green of
                // an absent player moves with the focus.
                FModel->FocusedRow = current.isValid() ? current.row() : -1;
                for (const QModelIndex& index : {current, previous})
                    if (index.isValid())
                        emit FModel->dataChanged(FModel->index(index.row(), 0),
                                                 FModel->index(index.row(), FModel->columnCount() - 1));
            });
    // The list announces every change as a reset: the selected record stays selected.
    connect(FModel, &QAbstractItemModel::modelAboutToBeReset, this,
            [this] { FKeptPlayer = SelectedPlayer(); });
    connect(FModel, &QAbstractItemModel::modelReset, this, [this] {
        // Rows from before the reset no longer hold, so FocusedRow is cleared; selecting the kept
        // record again sets it through currentRowChanged.
        FModel->FocusedRow = -1;
        const int row = FKeptPlayer ? FTurnir.Standings().IndexOfData(FKeptPlayer) : -1;
        FKeptPlayer = nullptr;
        if (row >= 0)
            FView->setCurrentIndex(FModel->index(row, 0));
    });
    // pmPlayerClick only emits PlayerClick; the view answers its own signal with the report, and
    // other receivers may also connect to it.
    connect(this, &TStandingsView::PlayerClick, this, &TStandingsView::ShowPlayerReport);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &TStandingsView::OnIdle);
    OnIdle();
}

TPlayer* TStandingsView::SelectedPlayer() const
{
    const QModelIndexList rows = FView->selectionModel()->selectedRows();
    // Only the first selected row counts; a row past the list's end gives null.
    if (rows.isEmpty() || rows.first().row() >= FTurnir.Standings().RowCount())
        return nullptr;
    return FTurnir.Standings().RowAs<TPlayer>(rows.first().row());
}

bool TStandingsView::FillContextMenu(QMenu& menu)
{
    // Cleared first, so a reused menu holds only this record's items.
    menu.clear();
    TPlayer* player = SelectedPlayer();
    if (!player)
        return false;
    const QString name = player->Player ? player->Player->FIO : QString();
    // A record without a participant gets an empty name, shown as ''.
    menu.addAction("Отчет об игре " + Quoted(name), this, &TStandingsView::pmPlayerClick);
    QAction* absent = menu.addAction("Отсутствует", this, &TStandingsView::pmAbsentClick);
    absent->setCheckable(true);
    // The check mark shows the current absent status; triggering the item toggles it through
    // pmAbsentClick.
    absent->setChecked(player->Status == 1);
    if (EditPlayer && player->Player)
        menu.addAction("Редактировать", this, &TStandingsView::pmBrikClick);
    menu.addSeparator();
    menu.addAction("Скопировать содержимое в буфер обмена для вставки в Excel", this,
                   &TStandingsView::pmCopyToCBClick);
    return true;
}

void TStandingsView::ShowContextMenu(const QPoint& pos)
{
    if (!FView->indexAt(pos).isValid())
        return; // no menu over empty space
    QMenu menu(this);
    if (FillContextMenu(menu))
        menu.exec(FView->viewport()->mapToGlobal(pos));
}

void TStandingsView::pmPlayerClick()
{
    if (TPlayer* player = SelectedPlayer())
        emit PlayerClick(player);
}

void TStandingsView::pmAbsentClick()
{
    // ToggleAbsent runs inside FTurnir.Change under a caption naming the participant.
    if (TPlayer* player = SelectedPlayer())
        FTurnir.Change("Отсутствует: " + (player->Player ? player->Player->FIO : QString()),
                       [&] { FTurnir.StandingsOps().ToggleAbsent(*player); });
}

void TStandingsView::pmBrikClick()
{
    TPlayer* player = SelectedPlayer();
    // The guards repeat the conditions under which FillContextMenu offers Редактировать.
    if (!player || !player->Player || !EditPlayer)
        return;
    // The participant stands in every round, in the pairs and in the participants list.
    FTurnir.Change("Редактировать " + player->Player->FIO, [&] {
        // WMBrikChange runs only when the edit dialog reports a change.
        if (EditPlayer(*player->Player))
            FTurnir.WMBrikChange();
    });
}

void TStandingsView::pmCopyToCBClick()
{
    QGuiApplication::clipboard()->setText(FTurnir.Standings().ClipboardText());
}

void TStandingsView::lvDblClick()
{
    TPlayer* player = SelectedPlayer();
    if (!player)
        return;
    TPlayerEditFM dialog(*player, FDialogs, this);
    const QRect row = FView->visualRect(FView->currentIndex());
    dialog.move(FView->viewport()->mapToGlobal(QPoint(0, row.top())));
    // The dialog opens at the viewport's left edge, level with the current row. On acceptance
    // RefreshAll resets the model, and the reset handlers select the same record again.
    if (dialog.exec() == QDialog::Accepted)
        FTurnir.Standings().RefreshAll();
}

void TStandingsView::tbNewIKClick()
{
    FTurnir.StandingsOps().CalculateNewIK();
    // The message is shown after each call; the button itself is enabled only while NewIKEnabled
    // holds.
    FDialogs.ShowMessage("Новый ИК рассчитан");
}

void TStandingsView::ShowPlayerReport(TPlayer* APlayer)
{
    if (!APlayer)
        return;
    // The report is built from the record at the moment it is asked for and shown modally, so this
    // returns only when the report is closed.
    TPlayerReportFM report(FTurnir.StandingsOps().MakePlayerReport(*APlayer), this);
    report.exec();
}

void TStandingsView::OnIdle()
{
    FReportAction->setEnabled(SelectedPlayer() != nullptr);
    FNewIKAction->setEnabled(FTurnir.StandingsOps().NewIKEnabled());
}
