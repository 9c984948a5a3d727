/*
 * Tests the score-system frame TScoreFRM over a live TTurnir. The chooser, the
 * available-priorities tree, the active list with its up/down buttons and the first-round checkbox
 * all read and write Turnir.Score(). Each test drives a widget, calls OnIdle where button state
 * depends on the current selection, and then checks both the widgets and the score model. The last
 * test saves and reloads the tournament to show that the checkbox follows a loaded file.
 */
#include "app/scoreframe.h"
#include "modalhelper.h"
#include "tournament/turnir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

class ScoreFrame : public ::testing::Test
{
protected:
    // Declared before Frame because members initialize in declaration order, and Frame's
    // initializer passes both Turnir and &Home to the constructor. The fixture never deletes Frame
    // itself.
    TTurnir Turnir;
    QWidget Home;
    TScoreFRM* Frame = new TScoreFRM(Turnir, &Home);

    // Reads captions from the score model rather than from lvSorted, so the tests see what the
    // frame wrote into Turnir, not only what it displays.
    QStringList Active() const
    {
        QStringList captions;
        for (const TSorted* p : Turnir.Score().ActivePriorities())
            captions.append(p->Caption);
        return captions;
    }
    // OnIdle runs after the current index moves because the up/down checks are made only after it
    // has run.
    void SelectActive(int row)
    {
        Frame->lvSorted()->setCurrentIndex(Frame->lvSorted()->model()->index(row, 0));
        Frame->OnIdle();
    }
};

} // namespace

TEST_F(ScoreFrame, ChooserShowsTheChosenSystemsRows)
{
    QComboBox* chooser = Frame->cbScore();
    ASSERT_EQ(chooser->count(), 6);
    EXPECT_EQ(chooser->itemText(5), "Московская");
    EXPECT_EQ(chooser->currentIndex(), 0);
    EXPECT_EQ(Frame->lvRows()->model()->rowCount(), 4);

    // setCurrentIndex alone does not emit activated, so the test emits it by hand, as a user's
    // pick would.
    chooser->setCurrentIndex(5);
    emit chooser->activated(5);
    EXPECT_EQ(Turnir.Score().SystemName(), "Московская");
    EXPECT_EQ(Frame->lvRows()->model()->rowCount(), 5);
    EXPECT_EQ(Turnir.Score().Current().size(), 10u);
    const QAbstractItemModel* rows = Frame->lvRows()->model();
    // Row 4 is the last of the five rows and begins with the chosen system's name; the expected
    // strings are compared column by column.
    const QStringList row23{"Московская", "3", "2", "2", "1"};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(rows->index(4, c).data().toString(), row23[c]) << c;
    EXPECT_EQ(rows->headerData(0, Qt::Horizontal).toString(), "Система");

    // A system chosen by a tournament file shows in the chooser.
    Turnir.WMGetScore(3);
    EXPECT_EQ(chooser->currentIndex(), 3);
}

TEST_F(ScoreFrame, CheckingAvailablePrioritiesFiltersTheActiveList)
{
    QTreeWidget* available = Frame->lvAvailable();
    ASSERT_EQ(available->topLevelItemCount(), 5);
    // Item 1 of the five is "ИК" and starts checked. Unchecking it drops it from the active list
    // and leaves 8 rows in lvSorted; checking it again restores exactly the former order.
    QTreeWidgetItem* ik = available->topLevelItem(1);
    EXPECT_EQ(ik->text(0), "ИК");
    EXPECT_EQ(ik->checkState(0), Qt::Checked);
    const QStringList initial = Active();

    ik->setCheckState(0, Qt::Unchecked);
    EXPECT_FALSE(Active().contains("ИК"));
    EXPECT_EQ(Frame->lvSorted()->model()->rowCount(), 8);
    ik->setCheckState(0, Qt::Checked);
    EXPECT_EQ(Active(), initial);
}

TEST_F(ScoreFrame, UpAndDownFollowTheSelection)
{
    SelectActive(0);
    EXPECT_FALSE(Frame->tbUp()->isEnabled());
    EXPECT_TRUE(Frame->tbDown()->isEnabled());
    const int last = Frame->lvSorted()->model()->rowCount() - 1;
    SelectActive(last);
    EXPECT_TRUE(Frame->tbUp()->isEnabled());
    EXPECT_FALSE(Frame->tbDown()->isEnabled());

    SelectActive(0);
    // Down on row 0 swaps the first two priorities, and the current index follows the moved item
    // to row 1. OnIdle then refreshes the buttons so that Up is enabled before it is clicked.
    Frame->tbDown()->click();
    EXPECT_EQ(Active().mid(0, 2), QStringList({"КБ", "Очки"}));
    EXPECT_EQ(Frame->lvSorted()->currentIndex().row(), 1); // still on "Очки"
    Frame->OnIdle();
    Frame->tbUp()->click();
    EXPECT_EQ(Active().mid(0, 2), QStringList({"Очки", "КБ"}));

    // With nothing selected, neither button is enabled.
    Frame->lvSorted()->clearSelection();
    Frame->OnIdle();
    EXPECT_FALSE(Frame->tbUp()->isEnabled());
    EXPECT_FALSE(Frame->tbDown()->isEnabled());
}

TEST_F(ScoreFrame, FirstRoundFlag)
{
    EXPECT_EQ(Frame->cbFirstTour()->text(), "Не применять к первому туру");
    EXPECT_TRUE(Frame->cbFirstTour()->isChecked());
    Frame->cbFirstTour()->setChecked(false);
    EXPECT_EQ(Turnir.Score().GetSortedOnFirstTour(), 0);

    // A loaded tournament shows its own flag.
    QTemporaryDir dir;
    // The flag is saved unchecked, then the box is checked, so the reload must move it back to the
    // saved state.
    const QString file = dir.filePath("flag.sav");
    ASSERT_TRUE(Turnir.SaveTurnir(file));
    Frame->cbFirstTour()->setChecked(true);
    ASSERT_TRUE(Turnir.LoadTurnir(file));
    EXPECT_EQ(Turnir.Score().GetSortedOnFirstTour(), 0);
    EXPECT_FALSE(Frame->cbFirstTour()->isChecked());
}
