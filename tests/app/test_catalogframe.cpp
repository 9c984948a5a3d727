#include "app/brikeditdialog.h"
#include "app/catalogframe.h"
#include "catalog/catalog.h"
#include "model/turnir.h"
#include "support/recordingdialogs.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest.h>

TEST(BrikEditDialog, ValidatesAndTakesOverOnlyOnOk)
{
    TBrik player;
    player.CatalogNumber = 7;
    player.FIO = "Иванов";
    player.Rating = 1500.5;
    player.NewPlayer = true;
    TBrikEditFM dialog;
    dialog.SetPlayer(&player);
    EXPECT_TRUE(dialog.bbOK->isEnabled());
    EXPECT_FALSE(dialog.cbNewPlayer->isChecked()); // not taken from the player
    dialog.ledFIO->clear();
    EXPECT_FALSE(dialog.bbOK->isEnabled());
    dialog.ledFIO->setText("Иванов И.");
    dialog.ledRating->setText("15x");
    EXPECT_FALSE(dialog.bbOK->isEnabled());
    dialog.ledRating->setText("1610.25");
    EXPECT_TRUE(dialog.bbOK->isEnabled());
    EXPECT_EQ(player.FIO, "Иванов"); // nothing taken before "OK"
    dialog.cbNewPlayer->click();
    EXPECT_EQ(dialog.ledRating->text(), "1200");
    dialog.bbOK->click();
    EXPECT_EQ(player.FIO, "Иванов И.");
    EXPECT_DOUBLE_EQ(player.Rating, 1200);
    EXPECT_TRUE(player.NewPlayer); // only the catalog file sets it
}

class CatalogFrame : public ::testing::Test
{
protected:
    TRecordingDialogs Dialogs;
    TTurnir Turnir{&Dialogs};
    TCatalog& Cat = Turnir.Catalog();
    TCatalogFRM Frame{Cat};

    void SetUp() override
    {
        for (const char* name : {"Иванов", "Петров", "Сидоров"}) {
            auto entry = Cat.NewEntry();
            entry->FIO = QString::fromUtf8(name);
            Cat.List().AddData(std::move(entry));
        }
        Cat.List().RefreshAll();
        Frame.EditPlayer = [](TBrik* entry, bool) {
            entry->FIO = "Новиков";
            return true;
        };
    }
    void SelectRow(int row) { Frame.lv->setCurrentIndex(Frame.lv->model()->index(row, 0)); }
};

TEST_F(CatalogFrame, CommandsFollowTheSelectionAndChanges)
{
    Frame.OnIdle();
    EXPECT_TRUE(Frame.tbSelect->isEnabled());
    EXPECT_FALSE(Frame.tbEdit->isEnabled());
    EXPECT_FALSE(Frame.tbSave->isEnabled());
    SelectRow(1);
    Frame.tbAddClick();
    Frame.OnIdle();
    EXPECT_TRUE(Frame.tbEdit->isEnabled());
    EXPECT_TRUE(Frame.tbSave->isEnabled());
    ASSERT_NE(Frame.Selected(), nullptr);
    EXPECT_EQ(Frame.Selected()->FIO, "Новиков");
    EXPECT_EQ(Frame.Selected()->CatalogNumber, 4);
}

TEST_F(CatalogFrame, CheckBoxesEnterPlayersAndRefusalsRestoreThem)
{
    QAbstractItemModel* model = Frame.lv->model();
    model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(Turnir.Players().Count(), 1);
    EXPECT_EQ(model->data(model->index(0, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_TRUE(model->data(model->index(0, 1), Qt::FontRole).value<QFont>().bold());

    // A participant with a game cannot leave: the box comes back.
    auto pair = std::make_unique<TPair>(&Turnir);
    pair->First = Turnir.Players().ItemAs<TBrik>(0);
    Turnir.Pairs().AddData(std::move(pair));
    model->setData(model->index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(model->data(model->index(0, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(Dialogs.Messages.back().Text, "Невозможно удалить игрока т.к. уже есть с ним игры");
}

TEST_F(CatalogFrame, CheckSelectedClearsTheFilterFirst)
{
    Frame.edFIO->setText("Петр");
    ASSERT_EQ(Cat.List().RowCount(), 1);
    SelectRow(0);
    Frame.miCheckSelected->trigger();
    EXPECT_EQ(Frame.edFIO->text(), "");
    EXPECT_EQ(Cat.List().RowCount(), 3);
    ASSERT_EQ(Turnir.Players().Count(), 1);
    EXPECT_EQ(Turnir.Players().ItemAs<TBrik>(0)->FIO, "Петров");
}

TEST_F(CatalogFrame, DeletingSelectsTheRowThatTakesItsPlace)
{
    SelectRow(2);
    Frame.tbDelClick();
    EXPECT_EQ(Cat.List().Count(), 2);
    ASSERT_NE(Frame.Selected(), nullptr);
    EXPECT_EQ(Frame.Selected()->FIO, "Петров"); // the last row was deleted
    Dialogs.Answers = {TAnswer::Cancel};
    Frame.tbDelClick();
    EXPECT_EQ(Cat.List().Count(), 2);
}
