#include "app/listmodel.h"
#include "model/listview.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeView>

namespace {

struct TShownColumns
{
    int Total = 0;
    bool CaptionsWhole = true;
};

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
TEST(ListModelTest, ColumnsFillTheVisibleAreaWithEveryCaptionWhole)
{
    TListView list({"Стол", "ФИО", "Очки", "Результат", "ФИО", "Очки", "Статус"});
    list.SetWidths({3, 10, 3, 7, 10, 3, 7});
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

TEST(ListModelTest, TooNarrowForEveryCaptionTheListsOwnWidthsStay)
{
    TListView list({"Номер", "Команда", "ФИО", "Разряд", "Рейтинг", "Федерация"});
    list.SetWidths({3, 0, 10, 3, 3, 3});
    QTreeView view;
    AttachList(&view, new TListModel(&list, &view));
    view.resize(220, 200);
    view.show();
    QApplication::processEvents();
    EXPECT_TRUE(view.isColumnHidden(1)) << "width 0 hides the column";
    for (const int c : {0, 3, 4, 5})
        EXPECT_EQ(view.columnWidth(c), list.ColumnWidth(c)) << c;
    EXPECT_LE(Shown(view).Total, view.viewport()->width()) << "rounding is taken from the widest";
}

} // namespace
