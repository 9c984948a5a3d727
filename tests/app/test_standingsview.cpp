/*
 * Tests the standings view over a two-player tournament: A and B play one game in round 1 with the
 * Win40 result, and the round is closed. The view shows Turnir's standings through its tree model.
 * Tests check model data and roles, the context menu from FillContextMenu, and tool buttons
 * refreshed by OnIdle. Modal dialogs are answered by handlers registered with WhenModalShows
 * before the action that opens them. Changes made from the view are read back from the
 * tournament's records, which shows they reach the data and not only the display.
 */
#include "app/playereditdialog.h"
#include "app/playerreport.h"
#include "app/standingsview.h"
#include "modalhelper.h"
#include "standings/playerreport.h"
#include "standings/standingsfixture.h"

#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

class StandingsView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The apostrophe checks quoting in the menu caption, where it appears doubled. "XYZ" is a
        // federation that gets no flag.
        A = T.Add("Д'Артаньян", 1500, "RUS");
        B = T.Add("Борисов", 1500, "XYZ");
        T.Start();
        T.Game(1, A, B, TStandingsTournament::Win40);
        T.Close(1);
    }
    // Only moves the current index; it does not call OnIdle.
    void Select(int row) { View.lv()->setCurrentIndex(View.lv()->model()->index(row, 0)); }
    // Builds a fresh menu on each call and writes "-" for separators, so a whole menu can be
    // compared as one list.
    QStringList MenuTexts()
    {
        QMenu menu;
        View.FillContextMenu(menu);
        QStringList texts;
        for (const QAction* action : menu.actions())
            texts.append(action->isSeparator() ? "-" : action->text());
        return texts;
    }
    // The caller owns the menu, which keeps the returned action alive while it is triggered; the
    // result is nullptr when no action has that text.
    QAction* MenuAction(QMenu& menu, const QString& text)
    {
        View.FillContextMenu(menu);
        for (QAction* action : menu.actions())
            if (action->text() == text)
                return action;
        return nullptr;
    }

    TLocaleGuard Locale{QLocale::English};
    TStandingsTournament T{1};
    TBrik* A = nullptr;
    TBrik* B = nullptr;
    // Declared after T, so T.Turnir and T.Dialogs exist when the view is built.
    TStandingsView View{T.Turnir, T.Dialogs};
};

} // namespace

TEST_F(StandingsView, ShowsTheColumnsAndFlags)
{
    const QAbstractItemModel* model = View.lv()->model();
    ASSERT_EQ(model->columnCount(), 12);
    EXPECT_EQ(model->headerData(10, Qt::Horizontal).toString(), "Разн.сетов");
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->index(0, 2).data().toString(), "Д'Артаньян");
    EXPECT_FALSE(model->index(0, 0).data(Qt::DecorationRole).value<QPixmap>().isNull());
    // Row 1's "XYZ" gets no decoration at all rather than an empty picture. Each listed federation
    // maps to a picture, and index -1 maps to a null one.
    EXPECT_FALSE(model->index(1, 0).data(Qt::DecorationRole).isValid());
    for (const char* federation : {"RUS", "LAT", "EST", "GER", "USA", "UKR", "BLR", "KAZ"})
        EXPECT_FALSE(FlagPicture(TShowPlayers::FlagIndex(federation)).isNull()) << federation;
    EXPECT_TRUE(FlagPicture(-1).isNull());
    // The final standings show the new ratings.
    EXPECT_FALSE(View.lv()->isColumnHidden(7));
}

TEST_F(StandingsView, AbsentRowsGreyOrGreenUnderTheCursor)
{
    // Status 1 marks the round-1 record absent, and RefreshItems makes the standings pick up the
    // change.
    T.Record(B, 1)->Status = 1;
    T.Turnir.Standings().RefreshItems();
    const QAbstractItemModel* model = View.lv()->model();
    // An absent row draws in grey (160,160,164) and turns green (0,128,0) only while it is
    // current; other rows leave the foreground role unset.
    EXPECT_EQ(model->index(1, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(160, 160, 164));
    EXPECT_FALSE(model->index(0, 2).data(Qt::ForegroundRole).isValid());
    Select(1);
    EXPECT_EQ(model->index(1, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 128, 0));
    Select(0);
    EXPECT_EQ(model->index(1, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(160, 160, 164));

    // The green is painted over the selection's highlight of the focused row.
    Select(1);
    // The resize lays the rows out before the grab. The scan stops at the first exactly green
    // pixel inside the cell, which shows the colour survives the highlight.
    View.resize(900, 300);
    const QImage image = View.lv()->viewport()->grab().toImage();
    const QRect row = View.lv()->visualRect(model->index(1, 2));
    bool green = false;
    for (int y = row.top(); y <= row.bottom() && !green; ++y)
        for (int x = row.left(); x <= row.right() && !green; ++x)
            green = QColor(image.pixel(x, y)) == QColor(0, 128, 0);
    EXPECT_TRUE(green);
}

TEST_F(StandingsView, ContextMenuOfTheSelectedRow)
{
    // With no selection the menu has no entries.
    EXPECT_TRUE(MenuTexts().isEmpty());
    Select(0);
    EXPECT_EQ(MenuTexts(), QStringList({"Отчет об игре 'Д''Артаньян'", "Отсутствует", "-",
                                        "Скопировать содержимое в буфер обмена для вставки в Excel"}));
    TBrik* edited = nullptr;
    // "Редактировать" appears as the third entry only once EditPlayer is set. The callback
    // receives the selected record and returns true, after which both the standings model and
    // Players() show the new name.
    View.EditPlayer = [&](TBrik& brik) {
        edited = &brik;
        brik.FIO = "Атос";
        return true;
    };
    EXPECT_EQ(MenuTexts()[2], "Редактировать");
    QMenu menu;
    MenuAction(menu, "Редактировать")->trigger();
    EXPECT_EQ(edited, A);
    EXPECT_EQ(View.lv()->model()->index(0, 2).data().toString(), "Атос");
    // The participants list shows the participant as edited too.
    EXPECT_EQ(T.Turnir.Players().RowText(0, 2), "Атос");
}

TEST_F(StandingsView, AbsentItemToggles)
{
    Select(1);
    QMenu menu;
    QAction* absent = MenuAction(menu, "Отсутствует");
    ASSERT_NE(absent, nullptr);
    EXPECT_FALSE(absent->isChecked());
    // Triggering sets Status 1 on B's round-1 record, and column 11 shows the status text. A
    // freshly built menu then shows the item checked.
    absent->trigger();
    EXPECT_EQ(T.Record(B, 1)->Status, 1);
    EXPECT_EQ(View.lv()->model()->index(1, 11).data().toString(), "Отсутствует");
    QMenu again;
    EXPECT_TRUE(MenuAction(again, "Отсутствует")->isChecked());
}

TEST_F(StandingsView, CopiesForASpreadsheet)
{
    Select(0);
    QMenu menu;
    MenuAction(menu, "Скопировать содержимое в буфер обмена для вставки в Excel")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), T.Turnir.Standings().ClipboardText());
    // Tab-separated text whose first column header is the place.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("Место\t"));
}

TEST_F(StandingsView, ToolButtonsFollowSelectionAndTab)
{
    View.lv()->clearSelection();
    View.OnIdle();
    EXPECT_EQ(View.tbPlayerReport()->text(), "Отчет об игроке");
    EXPECT_FALSE(View.tbPlayerReport()->isEnabled());
    // tbNewIK is enabled on the final tab, shown at start, and ShowTab(0) disables it.
    EXPECT_TRUE(View.tbNewIK()->isEnabled()); // the final tab
    Select(0);
    View.OnIdle();
    EXPECT_TRUE(View.tbPlayerReport()->isEnabled());
    T.ShowTab(0);
    View.OnIdle();
    EXPECT_FALSE(View.tbNewIK()->isEnabled());
}

TEST_F(StandingsView, NewRatingsComputedAndAnnounced)
{
    // Ratings are cleared to 0, so the trigger has to compute them. The winner, rated 1500 against
    // 1500, gets 1510 (column 7), and one message announces it.
    A->NewRating = B->NewRating = 0;
    View.OnIdle();
    View.tbNewIK()->trigger();
    EXPECT_EQ(A->NewRating, 1510);
    EXPECT_EQ(View.lv()->model()->index(0, 7).data().toString(), "1510");
    ASSERT_EQ(T.Dialogs.Messages.size(), 1);
    EXPECT_EQ(T.Dialogs.Messages[0].Text, "Новый ИК рассчитан");
}

TEST_F(StandingsView, ReportOfTheSelectedPlayer)
{
    Select(1);
    TPlayer* asked = nullptr;
    // The report is modal, so its handler is registered before the trigger. PlayerClick carries
    // the selected player's round-1 record.
    QObject::connect(&View, &TStandingsView::PlayerClick, [&](TPlayer* p) { asked = p; });
    QString caption;
    QStringList lines;
    WhenModalShows([&](QWidget* modal) {
        auto* report = qobject_cast<TPlayerReportFM*>(modal);
        ASSERT_NE(report, nullptr);
        caption = report->windowTitle();
        lines = report->Lines();
        report->btnClose()->click();
    });
    View.OnIdle();
    View.tbPlayerReport()->trigger();
    EXPECT_EQ(asked, T.Record(B, 1));
    EXPECT_EQ(caption, "Отчет по турниру об игроке Борисов");
    // The loser, also rated 1500, gets 1490, with one match played and one counted.
    EXPECT_EQ(lines,
              QStringList({"Рейтинг = 1500", "Новый ИК = 1490", "Всего матчей: 1", "Учтено матчей: 1"}));
}

TEST_F(StandingsView, DoubleClickEditsThePointsAndResorts)
{
    Select(1);
    // The modal's first line edit receives "2,5" with a decimal comma, and bbOkClick accepts it as
    // 2.5 points.
    WhenModalShows([](QWidget* modal) {
        modal->findChild<QLineEdit*>()->setText("2,5");
        static_cast<TPlayerEditFM*>(modal)->bbOkClick();
    });
    View.lvDblClick();
    EXPECT_EQ(T.Record(B, 1)->FPoints, 2.5);
    // Re-sorted, but the places stay until the next numbering.
    EXPECT_EQ(View.lv()->model()->index(0, 2).data().toString(), "Борисов");
    // B is now in row 0, but its place still reads "2".
    EXPECT_EQ(View.lv()->model()->index(0, 0).data().toString(), "2");
}
