/*
 * Tests of the player edit dialog and of the catalog frame, driven through their widgets and click
 * handlers against a real tournament whose catalog the frame shows. Each fixture test moves the
 * working folder to a temporary one and moves it back afterwards. It fills the catalog with three
 * entries and replaces the frame's edit step with one that renames the entry and accepts it.
 * Message boxes and file dialogs are doubles that write to one shared log and answer from scripted
 * lists, so a test sets its answers before the action that asks.
 */
#include "app/brikeditdialog.h"
#include "app/catalogframe.h"
#include "appdoubles.h"
#include "catalog/catalog.h"
#include "model/textfile.h"
#include "support/tournamentbuilder.h"
#include "tournament/turnir.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest.h>

// The dialog edits its own copy of the fields. The player changes only on the OK click, and OK
// stays enabled only while the name is non-empty and the rating reads as a number.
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
    // Checking "new player" overwrites the typed 1610.25 with 1200, and 1200 is the rating that OK
    // stores.
    dialog.cbNewPlayer->click();
    EXPECT_EQ(dialog.ledRating->text(), "1200");
    dialog.bbOK->click();
    EXPECT_EQ(player.FIO, "Иванов И.");
    EXPECT_DOUBLE_EQ(player.Rating, 1200);
    EXPECT_TRUE(player.NewPlayer); // only the catalog file sets it
}

// Each of the four names holds a brace or a tab. For every one of them the same problem text
// shows, OK is disabled, and a click on it leaves the stored name alone.
TEST(BrikEditDialog, ANameThatCannotBeStoredIsRefusedWhereItIsTyped)
{
    TBrik player;
    player.FIO = "Петров";
    player.Rating = 1500;
    TBrikEditFM dialog;
    dialog.SetPlayer(&player);
    EXPECT_TRUE(dialog.lbProblem->isHidden());
    for (const QString name : {"}{Петров}{", "{{Сидоров}}", "Ив\tанов", "Петров}"}) {
        dialog.ledFIO->setText(name);
        EXPECT_FALSE(dialog.bbOK->isEnabled()) << name.toStdString();
        EXPECT_FALSE(dialog.lbProblem->isHidden()) << name.toStdString();
        EXPECT_EQ(dialog.lbProblem->text(), "Фигурные скобки и табуляция в ФИО не сохраняются")
            << name.toStdString();
        dialog.bbOK->click();
        EXPECT_EQ(player.FIO, "Петров") << name.toStdString();
    }
    // Once the text can be stored again, the label hides and OK comes back.
    dialog.ledFIO->setText("Петров П.");
    EXPECT_TRUE(dialog.bbOK->isEnabled());
    EXPECT_TRUE(dialog.lbProblem->isHidden());
}

// The expectations fix the link between stored codes and choices: Level 4 is "КМС" and 5 is "МС",
// Sex 1 is "Жен." and 0 is "Муж.", League 1 is "Первая" and 0 is "Высшая".
TEST(BrikEditDialog, ShowsTheCodesAsChoicesAndTakesThemOver)
{
    TBrik player;
    player.CatalogNumber = 7;
    player.FIO = "Петрова А.";
    player.Level = 4;
    player.Sex = 1;
    player.League = 1;
    player.Federation = "KAZ";
    TBrikEditFM dialog;
    dialog.SetPlayer(&player);
    const auto radio = [&dialog](const QString& text) {
        for (QRadioButton* button : dialog.findChildren<QRadioButton*>())
            if (button->text() == text)
                return button;
        return static_cast<QRadioButton*>(nullptr);
    };
    // The first line edit among the dialog's children is taken as the catalog number field, which
    // can only be read.
    const auto number = dialog.findChildren<QLineEdit*>().value(0);
    ASSERT_TRUE(number && radio("КМС") && radio("МС") && radio("Муж.") && radio("Высшая"));
    EXPECT_EQ(dialog.windowTitle(), "Редактировать игрока");
    EXPECT_TRUE(number->isReadOnly());
    EXPECT_EQ(number->text(), "7");
    EXPECT_TRUE(radio("КМС")->isChecked());
    EXPECT_TRUE(radio("Жен.")->isChecked());
    EXPECT_TRUE(radio("Первая")->isChecked());
    auto* federation = dialog.findChild<QComboBox*>();
    EXPECT_EQ(federation->currentText(), "KAZ");

    radio("МС")->click();
    radio("Муж.")->click();
    radio("Высшая")->click();
    // The federation box takes free text, and OK stores that text as it stands.
    federation->setCurrentText("GER");
    dialog.bbOK->click();
    EXPECT_EQ(player.Level, 5);
    EXPECT_EQ(player.Sex, 0);
    EXPECT_EQ(player.League, 0);
    EXPECT_EQ(player.Federation, "GER");
    // The name was not touched in the dialog, so it stays as it was.
    EXPECT_EQ(player.FIO, "Петрова А.");
}

class CatalogFrame : public ::testing::Test
{
protected:
    // Home is read before the working folder moves, so that the destructor can restore it.
    CatalogFrame() : Home(QDir::currentPath()) { QDir::setCurrent(Dir.path()); }
    ~CatalogFrame() override { QDir::setCurrent(Home); }

    // Members are built in declaration order: the doubles before the tournament that uses them,
    // the tournament before the catalog reference, and all of them before the frame that holds
    // them.
    QTemporaryDir Dir;
    QString Home;
    QStringList Log;
    TRecordingDialogs Dialogs{Log};
    TScriptedFileDialogs Files{Log};
    TTurnir Turnir{&Dialogs};
    TCatalog& Cat = Turnir.Catalog();
    TCatalogFRM Frame{Cat, Files, Dir.path()};

    void SetUp() override
    {
        // Three entries are added in this order. A later add gets catalog number 4, and the number
        // sort treats this order as ascending.
        for (const char* name : {"Иванов", "Петров", "Сидоров"}) {
            auto entry = Cat.NewEntry();
            entry->FIO = QString::fromUtf8(name);
            Cat.List().AddData(std::move(entry));
        }
        // Shown and SelectRow go by the rows, which follow the filter and the sort. Count and
        // ItemAs go by the stored entries.
        Cat.List().RefreshAll();
        // Every add or edit renames the entry to "Новиков" and reports acceptance, so no modal
        // dialog opens.
        Frame.EditPlayer = [](TBrik* entry, bool) {
            entry->FIO = "Новиков";
            return true;
        };
    }
    void SelectRow(int row) { Frame.lv->setCurrentIndex(Frame.lv->model()->index(row, 0)); }
    QStringList Shown() const
    {
        QStringList names;
        for (int r = 0; r < Cat.List().RowCount(); ++r)
            names.append(Cat.List().RowAs<TBrik>(r)->FIO);
        return names;
    }
    void Write(const QString& name, const QString& text)
    {
        ASSERT_TRUE(WriteTextFile(Dir.filePath(name), text));
    }
};

// The command states change only in OnIdle, so it runs before each check. Adding selects the new
// entry, which enables editing, and the unsaved change enables saving.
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

// Checking row 0 enters Иванов into the tournament's players, and his row shows the name in bold.
TEST_F(CatalogFrame, CheckBoxesEnterPlayersAndRefusalsRestoreThem)
{
    QAbstractItemModel* model = Frame.lv->model();
    model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(Turnir.Players().Count(), 1);
    EXPECT_EQ(model->data(model->index(0, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_TRUE(model->data(model->index(0, 1), Qt::FontRole).value<QFont>().bold());

    // A participant with a game cannot leave: the box comes back.
    TTournamentBuilder(Turnir).AddPair(0, Turnir.Players().ItemAs<TBrik>(0), nullptr);
    // Once the builder gives him a game in round 0, unchecking is refused with a message and the
    // box shows checked again.
    model->setData(model->index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(model->data(model->index(0, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(Dialogs.Messages.back().Text, "Невозможно удалить игрока т.к. уже есть с ним игры");
}

// The filter "Петр" leaves one row. The command empties the filter, which brings all three rows
// back, and enters the entry that was selected before.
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

// Row 2 is the last row. After it goes, the new last row, "Петров", is selected. The second delete
// is answered Cancel and removes nothing.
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

// The folder starts empty, so only a message appears and the three entries stay.
TEST_F(CatalogFrame, LoadMenuOffersTheTextFilesOfTheWorkingFolder)
{
    Frame.tbLoadClick();
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList({"В папке нет файлов (*.txt)"}));
    EXPECT_EQ(Cat.List().Count(), 3);

    // The only file loads at once.
    Write("one.txt", "{Один\t0\t1500\t0\t0\tRUS\t0}\r\n");
    Frame.edFIO->setText("Ив");
    Frame.tbLoadClick();
    EXPECT_EQ(Dialogs.Questions.value(0).Text, "Загрузить новый список игроков?");
    EXPECT_EQ(Cat.ActualCatalog, "one.txt");
    EXPECT_EQ(Shown(), QStringList({"Один"}));
    EXPECT_EQ(Frame.edFIO->text(), "") << "the filter went with the old list";

    // More files: a menu of their names as they are written.
    Write("a&b.txt", "{Первый\t0\t1500\t0\t0\tRUS\t0}\r\n{Второй\t0\t1500\t0\t0\tRUS\t0}\r\n");
    Frame.tbLoadClick();
    QStringList captions;
    for (QAction* item : Frame.pmLoad->actions())
        captions.append(item->text());
    Frame.pmLoad->close();
    EXPECT_EQ(captions, QStringList({"a&&b.txt", "one.txt"}));

    // Declined, the catalog in use stays the one a save writes to.
    Frame.edFIO->setText("Од");
    // Cancelling the load question keeps the old catalog, its rows and the filter text.
    Dialogs.Answers = {TAnswer::Cancel};
    Frame.pmLoad->actions()[0]->trigger();
    EXPECT_EQ(Cat.ActualCatalog, "one.txt");
    EXPECT_EQ(Shown(), QStringList({"Один"}));
    EXPECT_EQ(Frame.edFIO->text(), "Од");
    // Triggered again without the Cancel answer, the item loads "a&b.txt" by its real name, not by
    // the doubled caption.
    Frame.pmLoad->actions()[0]->trigger();
    EXPECT_EQ(Cat.ActualCatalog, "a&b.txt");
    EXPECT_EQ(Shown(), QStringList({"Первый", "Второй"}));
}

// With no name scripted the save dialog returns nothing. Nothing is written and no message shows,
// but the change stays pending.
TEST_F(CatalogFrame, SavingANewCatalogAsksForItsName)
{
    Frame.tbAddClick();
    Frame.tbSaveClick();
    ASSERT_EQ(Files.SaveCalls.size(), 1);
    EXPECT_EQ(Files.SaveCalls[0].Folder, Dir.path());
    EXPECT_EQ(Files.SaveCalls[0].Filter, "Файлы каталогов игроков (*.txt)|*.txt");
    EXPECT_EQ(Files.SaveCalls[0].DefaultExt, "txt");
    EXPECT_TRUE(Cat.ActualCatalog.isEmpty()) << "cancelled: no name, nothing written";
    EXPECT_TRUE(Dialogs.Messages.isEmpty());
    EXPECT_TRUE(Cat.IsDataChange);

    // The name is given without an extension, and the catalog stores it with ".txt" added.
    Files.SaveNames = {Dir.filePath("новый")};
    Frame.tbSaveClick();
    EXPECT_EQ(Cat.ActualCatalog, Dir.filePath("новый.txt"));
    EXPECT_EQ(Dialogs.MessageTexts().value(0), "Список игроков сохранен в файле '" + Cat.ActualCatalog + "'");
    EXPECT_EQ(Dialogs.Messages.value(0).Caption, "Успешно");
    QString text;
    ASSERT_TRUE(ReadTextFile(Cat.ActualCatalog, text));
    // Four lines: the three fixture entries and the added one, each ending in "\r\n".
    EXPECT_EQ(text.count("\r\n"), 4);
    Frame.OnIdle();
    EXPECT_FALSE(Frame.tbSave->isEnabled());
    // The next save goes to the same file, after the overwrite question.
    Frame.tbSaveClick();
    // The save dialog opens a second time even though the catalog now has a file name.
    EXPECT_EQ(Files.SaveCalls.size(), 2);
    EXPECT_EQ(Dialogs.Questions.back().Text,
              "Файл '" + Cat.ActualCatalog + "' существует.\r\n Перезаписать?");
    EXPECT_EQ(Dialogs.Questions.back().Caption, "Подтверждение");
}

// Петров gets Sex 1 and Сидоров the federation "USA". Sex choice 0 hides Петров, the text "us"
// still matches "USA", and level choice 4 leaves no row.
TEST_F(CatalogFrame, FilterControlsAndColumnClicks)
{
    Cat.List().ItemAs<TBrik>(1)->Sex = 1;
    Cat.List().ItemAs<TBrik>(2)->Federation = "USA";
    Frame.cbSex->setCurrentIndex(0);
    EXPECT_EQ(Shown(), QStringList({"Иванов", "Сидоров"}));
    Frame.cbFederation->setCurrentText("us");
    EXPECT_EQ(Shown(), QStringList({"Сидоров"}));
    Frame.cbLevel->setCurrentIndex(4);
    EXPECT_TRUE(Shown().isEmpty());
    // Clearing sets both choice boxes to no choice and empties the federation text, so every row
    // shows again.
    Frame.bbClearFilterClick();
    EXPECT_EQ(Frame.cbSex->currentIndex(), -1);
    EXPECT_EQ(Frame.cbLevel->currentIndex(), -1);
    EXPECT_EQ(Frame.cbFederation->currentText(), "");
    EXPECT_EQ(Shown(), QStringList({"Иванов", "Петров", "Сидоров"}));

    // "Номер" first: the ascending order reverses; "ФИО" sorts by name.
    emit Frame.lv->header()->sectionClicked(0);
    EXPECT_EQ(Shown(), QStringList({"Сидоров", "Петров", "Иванов"}));
    // ItemAs(0) is the stored entry Иванов, not a row. Renaming him shows that the name sort reads
    // the current names: "Яковлев" goes last.
    Cat.List().ItemAs<TBrik>(0)->FIO = "Яковлев";
    emit Frame.lv->header()->sectionClicked(1);
    EXPECT_EQ(Shown(), QStringList({"Петров", "Сидоров", "Яковлев"}));
}
