/*
 * Checks the player-report dialog against a three-player, two-round tournament. The report built
 * by MakePlayerReport for one record fills two rating lines, two match counts and a nine-column
 * table with one row per round plus a totals row. The totals row is bold and coloured, and hiding
 * and showing the dialog again keeps a single totals row. The English locale gives numbers a
 * decimal point, as in "1.5".
 */
#include "app/playerreport.h"
#include "standings/playerreport.h"
#include "standings/rating.h"
#include "standings/standingsfixture.h"

#include <QPushButton>
#include <QTreeView>
#include <gtest/gtest.h>

TEST(PlayerReportDialog, ShowsTheLinesTotalsAndColours)
{
    TLocaleGuard locale(QLocale::English);
    TStandingsTournament t;
    TBrik* a = t.Add("Антонов", 1500);
    TBrik* b = t.Add("Борисов", 1501);
    TBrik* c = t.Add("Васильев", 1502);
    t.Start();
    // The first player draws round 1 and wins round 2, while the third and then the second player
    // sit out.
    t.Game(1, a, b, TStandingsTournament::Draw33);
    t.Free(1, c);
    t.Close(1);
    t.Game(2, a, c, TStandingsTournament::Win42);
    t.Bye(2, b);
    t.Close(2);

    TPlayerReportFM dialog(t.Turnir.StandingsOps().MakePlayerReport(*t.Record(a, 2)));
    EXPECT_EQ(dialog.windowTitle(), "Отчет по турниру об игроке Антонов");
    dialog.show();
    // Opponents 1501 and 1502 average 1501.5, which rounds to 1502.
    const int newIK = 1500 + RatingDelta(1500, 1502, 1.5, 2, 1, 20);
    // The expected new rating goes through RatingDelta itself rather than a fixed number, so only
    // the arguments are under test.
    EXPECT_EQ(dialog.Lines(), QStringList({"Рейтинг = 1500", "Новый ИК = " + QString::number(newIK),
                                           "Всего матчей: 2", "Учтено матчей: 2"}));
    const QAbstractItemModel* model = dialog.lv()->model();
    ASSERT_EQ(model->rowCount(), 3);
    ASSERT_EQ(model->columnCount(), 9);
    const QStringList headers{
        "Тур", "Соперник", "Рейтинг соперника", "Результат", "Очки", "Очки соперника", "КБ", "ЗБ", "РС"};
    for (int c = 0; c < 9; ++c)
        EXPECT_EQ(model->headerData(c, Qt::Horizontal).toString(), headers[c]);
    // The result column shows the set scores of the Draw33 and Win42 games.
    EXPECT_EQ(model->index(0, 3).data().toString(), "3-3");
    EXPECT_EQ(model->index(1, 3).data().toString(), "4-2");
    EXPECT_EQ(model->index(2, 0).data().toString(), "Итого");
    // The totals row puts the rounded opponents' average where a round row has its opponent's
    // rating.
    EXPECT_EQ(model->index(2, 2).data().toString(), "1502");
    // A draw plus a win give 1.5 points in total.
    EXPECT_EQ(model->index(2, 4).data().toString(), "1.5");
    // The totals row leaves the opponent's points empty.
    EXPECT_EQ(model->index(2, 5).data().toString(), "");
    EXPECT_TRUE(model->index(2, 1).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(model->index(2, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 0));
    // An ordinary round row has a white background, so yellow marks only the totals.
    EXPECT_EQ(model->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 255));

    // Showing again adds no second totals line.
    dialog.hide();
    dialog.show();
    // Read through the model pointer taken before hiding; a second show must not append another
    // "Итого" row.
    EXPECT_EQ(model->rowCount(), 3);
    dialog.btnClose()->click();
    // The close button rejects the dialog rather than accepting it.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}
