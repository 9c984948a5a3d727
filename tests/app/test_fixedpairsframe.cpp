// The fixed-pairs tab: its two lists, the selection after adding, a conflict and a delete.
#include "app/fixedpairsframe.h"
#include "app/selectpairsdialog.h"
#include "pairing/pairingfixture.h"

#include <QHeaderView>
#include <QImage>
#include <QPushButton>
#include <QTreeView>

namespace {

class FixedPairsFrame : public ::testing::Test
{
protected:
    // P is initialised before Frame because it is declared first. The five players come back
    // numbered 1 to 5 and named A, B and so on, as the cells below show. The size gives the views
    // room to lay out their rows.
    FixedPairsFrame() : P(T.AddLettered(5)), Frame(T.Turnir) { Frame.resize(600, 400); }

    // Gives -1 both for no selection and for several selected rows, so either case fails a row
    // comparison.
    int SelectedRow(QTreeView* view) const
    {
        const QModelIndexList rows = view->selectionModel()->selectedRows();
        return rows.size() == 1 ? rows[0].row() : -1;
    }

    TPairingTournament T;
    std::vector<TBrik*> P;
    TFixedPairsFRM Frame;
};

TEST_F(FixedPairsFrame, ListsShowRoundNumbersAndNames)
{
    T.Forbid(3, P[0], P[1]);
    // A forced pair with nullptr as its second player leaves the second-number cell of that row
    // empty.
    T.Force(2, P[2], nullptr);
    QAbstractItemModel* model = Frame.ProhibitView()->model();
    QStringList captions, cells;
    for (int c = 0; c < model->columnCount(); ++c) {
        captions.append(model->headerData(c, Qt::Horizontal).toString());
        cells.append(model->index(0, c).data().toString());
    }
    EXPECT_EQ(captions, QStringList({"Тур", "Ном.1", "ФИО", "Ном.2", "ФИО"}));
    EXPECT_EQ(cells, QStringList({"3", "1", "A", "2", "B"}));
    EXPECT_EQ(Frame.ForcedView()->model()->index(0, 3).data().toString(), "");
    // The prohibit list's relative widths are 4, 4, 9, 6 and 9, one for each of the five columns.
    EXPECT_EQ(T.Turnir.ProhibitPairs().ColumnsWidth(), std::vector<int>({4, 4, 9, 6, 9}));
}

TEST_F(FixedPairsFrame, AddedEntryIsSelectedAndAConflictSelectsTheExistingOne)
{
    // With no entries, OnIdle leaves the delete button disabled.
    Frame.OnIdle();
    EXPECT_FALSE(Frame.DelProhibitButton()->isEnabled());
    T.Forbid(1, P[0], P[1]);
    T.Forbid(1, P[2], P[3]);
    EXPECT_EQ(SelectedRow(Frame.ProhibitView()), 1);
    EXPECT_TRUE(Frame.DelProhibitButton()->isEnabled());
    // The same pair in reverse order in the same round adds nothing and selects the existing row
    // 0.
    T.Forbid(1, P[1], P[0]);
    EXPECT_EQ(T.Turnir.ProhibitPairs().Count(), 2);
    EXPECT_EQ(SelectedRow(Frame.ProhibitView()), 0);
    T.Force(2, P[4], P[0]);
    // P[4] is already forced against P[0] in round 2, so this prohibition is refused. The forced
    // entry is selected instead, and the prohibit count stays 2.
    T.Forbid(2, P[3], P[4]);
    EXPECT_EQ(SelectedRow(Frame.ForcedView()), 0);
    EXPECT_EQ(T.Turnir.ProhibitPairs().Count(), 2);
}

TEST_F(FixedPairsFrame, DeleteSelectsTheEntryNowAtThatPlaceOrTheLast)
{
    T.Force(1, P[0], P[1]);
    T.Force(1, P[2], P[3]);
    T.Force(2, P[0], P[1]);
    QTreeView* view = Frame.ForcedView();
    view->selectionModel()->setCurrentIndex(view->model()->index(1, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Deleting row 1 moves the round-2 entry up to row 1, which becomes selected. The next delete
    // removes that last row, so the selection falls back to row 0.
    Frame.tbDelForcedClick();
    ASSERT_EQ(T.Turnir.ForcedPairs().Count(), 2);
    EXPECT_EQ(T.Turnir.ForcedPairs().RowText(1, 0), "2");
    EXPECT_EQ(SelectedRow(view), 1);
    Frame.tbDelForcedClick();
    EXPECT_EQ(SelectedRow(view), 0);
    Frame.tbDelForcedClick();
    EXPECT_EQ(T.Turnir.ForcedPairs().Count(), 0);
    EXPECT_FALSE(Frame.DelForcedButton()->isEnabled());
}

TEST_F(FixedPairsFrame, ConflictingEntryIsScrolledIntoView)
{
    Frame.show();
    QTreeView* view = Frame.ProhibitView();
    // Sixty entries overflow the viewport. After scrolling to the top, row 59 lies outside it.
    for (int tour = 1; tour <= 60; ++tour)
        T.Forbid(tour, P[0], P[1]);
    view->scrollToTop();
    const auto shown = [&] {
        return view->viewport()->rect().intersects(view->visualRect(view->model()->index(59, 0)));
    };
    ASSERT_FALSE(shown());
    // The reversed pair in round 60 conflicts with row 59, which is selected and scrolled into
    // view.
    T.Forbid(60, P[1], P[0]);
    EXPECT_EQ(SelectedRow(view), 59);
    EXPECT_TRUE(shown());
}

// The selected entry's text stands out from the highlight, with or without the focus.
TEST_F(FixedPairsFrame, SelectedEntryStaysReadable)
{
    T.Forbid(1, P[0], P[1]);
    QTreeView* view = Frame.ProhibitView();
    Frame.show();
    const QModelIndex name = view->model()->index(0, 2);
    ASSERT_EQ(SelectedRow(view), 0);
    const QImage image = view->viewport()->grab().toImage();
    // The cell is shrunk by 2 pixels so its borders are not sampled. The background is read at the
    // right end, away from the left-aligned name.
    const QRect cell = view->visualRect(name).adjusted(2, 2, -2, -2);
    const QColor background = image.pixelColor(cell.right(), cell.center().y());
    int contrasting = 0;
    for (int x = cell.left(); x <= cell.right(); ++x)
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            const QColor c = image.pixelColor(x, y);
            // A pixel counts as contrasting when its summed RGB difference from the background
            // exceeds 200. More than 10 such pixels means the name is drawn visibly against the
            // highlight.
            contrasting += std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                               std::abs(c.blue() - background.blue()) >
                           200;
        }
    EXPECT_GT(contrasting, 10);
}

TEST_F(FixedPairsFrame, TheNumberOfTeamsSizesTheDialogsPlayerList)
{
    TListView& players = Frame.SelectPairs()->Players();
    const std::vector<int> single = players.ColumnsWidth();
    // Three teams change the widths of the selection dialog's player list, and going back to one
    // team restores them exactly.
    T.Turnir.WMTeamCount(3);
    EXPECT_NE(players.ColumnsWidth(), single);
    T.Turnir.WMTeamCount(1);
    EXPECT_EQ(players.ColumnsWidth(), single);
}

} // namespace
