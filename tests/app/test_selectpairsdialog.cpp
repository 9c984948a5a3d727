// "Выбор пары игроков": the check count, the selected pair and composing entries.
#include "app/selectpairsdialog.h"
#include "pairing/pairingfixture.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

class SelectPairs : public ::testing::Test
{
protected:
    // Members initialize in order T, P, Dialog, so the four lettered participants exist before the
    // dialog is built. TourCount is set before Prepare(true), and afterwards the round list shows
    // five rows; Prepare(true) composes prohibited pairs and Prepare(false) forced ones.
    SelectPairs() : P(T.AddLettered(4)), Dialog(T.Turnir)
    {
        T.Turnir.Setup.TourCount = 5;
        Dialog.Prepare(true);
    }
    // Calls the dialog's check handler directly with the row and its new state instead of clicking
    // the list.
    void Check(int row, bool checked = true) { Dialog.lvItemChecked(row, checked); }
    // An empty side shows as an empty string next to the separator, for example "1 A --- ".
    QString Selected() const { return Dialog.Player1Edit()->text() + " --- " + Dialog.Player2Edit()->text(); }
    // Reads the check marks from the dialog's Players() table, so a test sees the rows the dialog
    // left checked.
    QList<int> CheckedRows()
    {
        QList<int> rows;
        for (int row = 0; row < Dialog.Players().RowCount(); ++row)
            if (Dialog.Players().RowChecked(row))
                rows.append(row);
        return rows;
    }

    TPairingTournament T;
    std::vector<TBrik*> P;
    TSelectPairsFM Dialog;
};

TEST_F(SelectPairs, OpensWithEveryParticipantUncheckedAndNoRound)
{
    EXPECT_EQ(Dialog.windowTitle(), "Выбор пары игроков");
    ASSERT_EQ(Dialog.Players().RowCount(), 4);
    EXPECT_EQ(Dialog.Players().RowText(1, 0), "2");
    EXPECT_EQ(Dialog.Players().RowText(1, 1), "B");
    EXPECT_TRUE(CheckedRows().isEmpty());
    EXPECT_EQ(Dialog.Tours()->count(), 5);
    EXPECT_EQ(Dialog.Tours()->item(4)->text(), "5");
    EXPECT_TRUE(Dialog.Tours()->selectedItems().isEmpty());
    EXPECT_FALSE(Dialog.CompositeButton()->isEnabled());
}

TEST_F(SelectPairs, ThirdPlayerStartsANewSelection)
{
    Check(0);
    EXPECT_EQ(Selected(), "1 A --- ");
    Check(1);
    EXPECT_EQ(Selected(), "1 A --- 2 B");
    Check(2);
    EXPECT_EQ(Selected(), "3 C --- ");
    // Only the third player stays checked, so the count drops from 2 to 1.
    EXPECT_EQ(Dialog.CheckedCount(), 1);
    EXPECT_EQ(CheckedRows(), QList<int>({2}));
}

TEST_F(SelectPairs, UncheckingPlayerOneLeavesPlayerTwoAsPlayerOne)
{
    Check(0);
    Check(1);
    Check(0, false);
    EXPECT_EQ(Selected(), "2 B --- ");
    Check(1, false);
    EXPECT_EQ(Selected(), " --- ");
    EXPECT_EQ(Dialog.CheckedCount(), 0);
    // Checking 3 and 4 and then unchecking 4 leaves 3 as player one with an empty second slot.
    Check(2);
    Check(3);
    Check(3, false);
    EXPECT_EQ(Selected(), "3 C --- ");
}

TEST_F(SelectPairs, ComposesEntriesOfTheSelectedRoundAndStaysOpen)
{
    Check(0);
    Check(2);
    // A checked pair without a selected round leaves the button disabled; OnIdle re-evaluates it
    // after each change.
    Dialog.OnIdle();
    EXPECT_FALSE(Dialog.CompositeButton()->isEnabled());
    Dialog.Tours()->setCurrentRow(2);
    Dialog.OnIdle();
    ASSERT_TRUE(Dialog.CompositeButton()->isEnabled());
    Dialog.CompositeButton()->click();
    // Switching to row 3 and clicking again, with no OnIdle in between, adds a second entry. Row 2
    // gave Tour 3 and row 3 gives Tour 4, so the round is the row plus one.
    Dialog.Tours()->setCurrentRow(3);
    Dialog.CompositeButton()->click();
    ASSERT_EQ(T.Turnir.ProhibitPairs().Count(), 2);
    const TPair* entry = T.Turnir.ProhibitPairs().ItemAs<TPair>(0);
    EXPECT_EQ(entry->Tour, 3);
    // The entry names the tournament's participants, not the dialog's copies.
    EXPECT_EQ(entry->First, P[0]);
    EXPECT_EQ(entry->Second, P[2]);
    EXPECT_EQ(T.Turnir.ProhibitPairs().ItemAs<TPair>(1)->Tour, 4);
    // In the prohibited kind nothing reaches the forced list.
    EXPECT_EQ(T.Turnir.ForcedPairs().Count(), 0);
}

TEST_F(SelectPairs, ForcedKindWithOnePlayerComposesAForcedBye)
{
    // Prepare(false) switches the dialog to the forced kind. With only player one checked, the
    // composed entry has a null Second.
    Dialog.Prepare(false);
    Check(3);
    Dialog.Tours()->setCurrentRow(0);
    Dialog.OnIdle();
    Dialog.CompositeButton()->click();
    ASSERT_EQ(T.Turnir.ForcedPairs().Count(), 1);
    EXPECT_EQ(T.Turnir.ForcedPairs().ItemAs<TPair>(0)->First, P[3]);
    EXPECT_EQ(T.Turnir.ForcedPairs().ItemAs<TPair>(0)->Second, nullptr);
}

TEST_F(SelectPairs, ClosingUnchecksEveryRow)
{
    Check(0);
    Check(1);
    // reject() clears every check mark, the count, Player1 and both edit fields.
    Dialog.reject();
    EXPECT_TRUE(CheckedRows().isEmpty());
    EXPECT_EQ(Dialog.CheckedCount(), 0);
    EXPECT_EQ(Dialog.Player1(), nullptr);
    EXPECT_EQ(Selected(), " --- ");
}

} // namespace
