/*
 * Tests TListModel as a Qt item model over a TListView. It covers rows and captions, sorting with
 * ColumnClick, filtering by the names list's Bar, and column widths fitted to their texts with the
 * heaviest relative width taking the rest. It also covers the current record surviving row
 * changes, checkboxes in column 0, and row backgrounds between grey grid lines. The fixture fills
 * a TNamesList and shows it in a 400-pixel tree view. The later tests build their own lists and
 * views and measure widths and pixels on screen.
 */
#include "app/listmodel.h"
#include "support/nameslist.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QTreeView>

namespace {

// Three players in a tree view whose viewport is 400 pixels wide.
class ListModelTest : public ::testing::Test
{
protected:
    ListModelTest()
    {
        // The relative widths make column 2, the ratings, the heaviest, so it takes the rest of
        // the width. The players are added as Б 1500, В 1700 and А 1600, in that row order.
        List.SetWidths({1, 1, 2});
        for (const auto& [name, rating] : {std::pair{"Б", 1500}, {"В", 1700}, {"А", 1600}})
            Add(name, rating);
        AttachList(&View, &Model);
        // With no frame and no vertical scroll bar, the viewport gets the whole 400 pixels.
        View.setFrameShape(QFrame::NoFrame);
        View.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        View.resize(400, 300);
        View.show();
    }
    ~ListModelTest() override { View.hide(); }

    // Each new player is numbered one past the current count, so the first three are numbered 1, 2
    // and 3.
    TBrik* Add(const QString& fio, double rating) { return Names.Add(List.Count() + 1, fio, rating); }
    QString Text(int row, int column) const
    {
        return Model.data(Model.index(row, column), Qt::DisplayRole).toString();
    }
    const TBaseClass* Current() const
    {
        // Comparing records instead of row numbers shows that the selection followed the record
        // through sorting and filtering.
        const QModelIndex index = View.currentIndex();
        return index.isValid() ? List.Row(index.row()) : nullptr;
    }

    TNamesList Names;
    // List and Bar are references into Names, and Model is built on List, so Names must be
    // declared first.
    TListView& List = Names.List;
    double& Bar = Names.Bar;
    TListModel Model{&List};
    QTreeView View;
};

} // namespace

TEST_F(ListModelTest, ShowsTheRowsAndCaptionsOfTheList)
{
    ASSERT_EQ(Model.rowCount(), 3);
    ASSERT_EQ(Model.columnCount(), 3);
    EXPECT_EQ(Model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "ФИО");
    EXPECT_EQ(Text(0, 0), "1");
    EXPECT_EQ(Text(2, 1), "А");
    EXPECT_EQ(Text(1, 2), "1700");
    EXPECT_FALSE(Model.data(Model.index(0, 0), Qt::CheckStateRole).isValid()); // not checkable

    // Sorting by name puts А first. A Bar of 1550 then drops Б, rated 1500, once RefreshAll runs.
    List.ColumnClick(1);
    EXPECT_EQ(Text(0, 1), "А");
    Bar = 1550;
    List.RefreshAll();
    EXPECT_EQ(Model.rowCount(), 2);
    EXPECT_EQ(Text(1, 1), "В");
}

// Columns are as wide as what they hold and their captions; the column of the largest relative
// width (the names in the program's lists) takes the rest. A column of width 0 is hidden.
TEST_F(ListModelTest, ColumnsAreAsWideAsTheirTextsAndTheHeaviestTakesTheRest)
{
    ASSERT_EQ(View.viewport()->width(), 400);
    const int number = View.columnWidth(0), name = View.columnWidth(1);
    for (int c : {0, 1}) {
        EXPECT_GE(View.columnWidth(c), View.header()->sectionSizeHint(c)) << c;
        EXPECT_LT(View.columnWidth(c), 100) << c << ": no wider than it needs";
    }
    // Column 2 gets what is left of the 400 pixels after columns 0 and 1.
    EXPECT_EQ(View.columnWidth(2), 400 - number - name);
    View.resize(800, 300);
    // Widening the view to 800 leaves column 0 unchanged and gives all the gain to column 2.
    EXPECT_EQ(View.columnWidth(0), number);
    EXPECT_EQ(View.columnWidth(2), 800 - number - name);
    Add("Александрова-Константинопольская Ксения", 1650);
    EXPECT_GT(View.columnWidth(1), name) << "a longer name widens its column";
    // A relative width of 0 hides column 1, and columns 0 and 2 then fill the 800 pixels between
    // them.
    List.SetWidths({1, 0, 1});
    EXPECT_TRUE(View.isColumnHidden(1));
    EXPECT_EQ(View.columnWidth(0) + View.columnWidth(2), 800);
}

TEST_F(ListModelTest, SelectedRecordStaysSelectedWhenRowsChange)
{
    View.setCurrentIndex(Model.index(1, 0)); // "В"
    const TBaseClass* selected = Current();
    ASSERT_EQ(static_cast<const TBrik*>(selected)->FIO, "В");

    List.ColumnClick(1); // А, Б, В
    EXPECT_EQ(Current(), selected);
    Add("Аа", 1800); // a row more
    EXPECT_EQ(Current(), selected);
    // A Bar of 1650 drops А (1600) and Б (1500), but В (1700) stays current.
    Bar = 1650; // В and Аа stay
    List.RefreshAll();
    EXPECT_EQ(Current(), selected);
    List.ColumnClick(1); // В, Аа
    EXPECT_EQ(Current(), selected);
}

TEST_F(ListModelTest, CheckBoxesReportTheUsersClick)
{
    Model.Checkable = true;
    List.SetRowChecked(2, true);
    EXPECT_EQ(Model.data(Model.index(2, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_TRUE(Model.flags(Model.index(0, 0)) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(Model.flags(Model.index(0, 1)) & Qt::ItemIsUserCheckable);
    QList<std::pair<int, bool>> clicks;
    QObject::connect(&Model, &TListModel::RowCheckChanged, [&](int row, bool on) {
        clicks.append({row, on});
    });
    // Only column 0 is checkable. A check there emits RowCheckChanged with the row and the new
    // state and returns true, while column 1 refuses the check and emits nothing.
    EXPECT_TRUE(Model.setData(Model.index(0, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_FALSE(Model.setData(Model.index(0, 1), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(clicks, (QList<std::pair<int, bool>>{{0, true}}));
}

namespace {

// The second row yellow, as the player report's totals are.
class TYellowRowModel : public TListModel
{
public:
    using TListModel::TListModel;
    TRowStyle Style(const TBaseClass* record, int) const override
    {
        TRowStyle style;
        // The row is found from the record through IndexOfData, so the colour stays with the
        // record's position in the list.
        if (List()->IndexOfData(record) == 1)
            style.Background = Qt::yellow;
        return style;
    }
};

} // namespace

TEST(ListLooksTest, CellsShowTheBackgroundTheirModelGivesBetweenGridLines)
{
    TNamesList names;
    for (const char* name : {"А", "Б", "В"})
        names.Add(names.List.Count() + 1, name, 1500);
    QTreeView view;
    AttachList(&view, new TYellowRowModel(&names.List, &view));
    view.resize(400, 200);
    view.show();
    const QImage image = view.viewport()->grab().toImage();
    const auto colourIn = [&](int row, int column, bool edge) {
        const QRect cell = view.visualRect(view.model()->index(row, column));
        // Short names leave the cell's right end free of text.
        return image.pixelColor(edge ? cell.right() : cell.right() - 3, cell.center().y());
    };
    EXPECT_EQ(colourIn(1, 1, false), QColor(Qt::yellow));
    EXPECT_EQ(colourIn(2, 1, false), view.palette().color(QPalette::Base));
    EXPECT_EQ(colourIn(1, 0, true), QColor(0xd0, 0xd0, 0xd0));
    view.hide();
}

namespace {

struct TShownColumns
{
    int Total = 0;
    bool CaptionsWhole = true;
};

// Adds up the widths of the shown columns and records whether every one is at least as wide as its
// caption's size hint.
TShownColumns Shown(const QTreeView& view)
{
    TShownColumns shown;
    for (int c = 0; c < view.model()->columnCount(); ++c) {
        if (view.isColumnHidden(c))
            continue;
        shown.Total += view.columnWidth(c);
        shown.CaptionsWhole = shown.CaptionsWhole && view.columnWidth(c) >= view.header()->sectionSizeHint(c);
    }
    return shown;
}

// The widths of the pairs list: short captions beside wide name columns.
TEST(ListColumnsTest, ColumnsFillTheVisibleAreaWithEveryCaptionWhole)
{
    TListView list({"Стол", "ФИО", "Очки", "Результат", "ФИО", "Очки", "Статус"});
    list.SetWidths({3, 10, 3, 7, 10, 3, 7});
    // For each width, the relative widths must be rounded so that the shown columns add up to
    // exactly the viewport width. A single pixel over would bring up a scroll bar.
    for (const int width : {470, 555, 640, 1031}) {
        QTreeView view;
        AttachList(&view, new TListModel(&list, &view));
        view.resize(width, 200);
        view.show();
        QApplication::processEvents();
        const TShownColumns shown = Shown(view);
        EXPECT_EQ(shown.Total, view.viewport()->width()) << width << ": no scroll bar for rounding";
        EXPECT_TRUE(shown.CaptionsWhole) << width;
        EXPECT_FALSE(view.horizontalScrollBar()->isVisible()) << width;
    }
}

TEST(ListColumnsTest, TooNarrowForEveryCaptionEveryColumnKeepsItsCaptionAndAScrollBarShowsTheRest)
{
    TListView list({"Номер", "Команда", "ФИО", "Разряд", "Рейтинг", "Федерация"});
    list.SetWidths({3, 0, 10, 3, 3, 3});
    QTreeView view;
    AttachList(&view, new TListModel(&list, &view));
    view.resize(220, 200);
    view.show();
    QApplication::processEvents();
    EXPECT_TRUE(view.isColumnHidden(1)) << "width 0 hides the column";
    for (const int c : {0, 2, 3, 4, 5})
        EXPECT_EQ(view.columnWidth(c), view.header()->sectionSizeHint(c)) << c;
    EXPECT_GT(Shown(view).Total, view.viewport()->width());
}

} // namespace
