/*
 * Exercises TFakeForm as a dialog host. The caption follows ReportFullName when it is set. OnExit
 * of a hosted frame runs only on OK. The save button writes either a memo or a hosted list's rows,
 * through the scripted file dialogs, into the temporary folder. Each test hands its content in
 * with SetContent or SetMemo and ends with TakeContent(nullptr), since that content is a local of
 * the test.
 */
#include "app/fakeform.h"
#include "app/frame.h"
#include "app/listmodel.h"
#include "appdoubles.h"
#include "model/textfile.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>

namespace {

class FakeFormTest : public ::testing::Test
{
protected:
    // Form takes Dir's path, Dialogs and Files, so all three must be built first. Their
    // declaration order above ensures that. Dialogs and Files both write to the shared Log.
    FakeFormTest() : Dialogs(Log), Files(Log), Form(&Dialogs, &Files, Dir.path()) {}

    QTemporaryDir Dir;
    QStringList Log;
    TRecordingDialogs Dialogs;
    TScriptedFileDialogs Files;
    TFakeForm Form;
};

// Each check follows a fresh show(), because the caption is taken when the form is shown. An empty
// ReportFullName leaves the caller's title in place.
TEST_F(FakeFormTest, AReportNameReplacesTheCaptionAndWithoutOneTheCallersCaptionStays)
{
    Form.setWindowTitle("Название турнира");
    Form.show();
    EXPECT_EQ(Form.windowTitle(), "Название турнира");
    Form.hide();
    Form.ReportFullName = "Положение игроков после 3 тура";
    Form.show();
    EXPECT_EQ(Form.windowTitle(), "Положение игроков после 3 тура");
    Form.hide();
}

TEST_F(FakeFormTest, TheButtons)
{
    EXPECT_EQ(Form.btnOK->text(), "OK");
    EXPECT_TRUE(Form.btnOK->isDefault());
    EXPECT_EQ(Form.btnCancel->text(), "Cancel");
    EXPECT_EQ(Form.btnPrint->text(), "Печатать");
    EXPECT_EQ(Form.btnSaveToFile->text(), "Сохранить в файл");
    // The print button must stay hidden while the form itself is visible.
    Form.show();
    EXPECT_FALSE(Form.btnPrint->isVisible()) << "hidden until a caller shows it";
    Form.hide();
}

TEST_F(FakeFormTest, TheHostedFramesExitHandlerRunsOnOkOnly)
{
    TFrame frame;
    int exits = 0;
    frame.OnExit = [&] { ++exits; };
    Form.SetContent(&frame);
    EXPECT_EQ(Form.GetChildFrame(), &frame);
    // open() shows the form without blocking, so the test can go on and end it with reject, the
    // close box and then OK.
    Form.open();
    Form.reject();
    EXPECT_EQ(exits, 0);
    Form.open();
    Form.close(); // the close box
    EXPECT_EQ(exits, 0);
    Form.open();
    Form.btnOK->click();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(Form.result(), QDialog::Accepted);
    Form.TakeContent(nullptr);
    EXPECT_EQ(Form.GetChildFrame(), nullptr);
}

TEST_F(FakeFormTest, SavingWritesTheMemoLineByLine)
{
    QPlainTextEdit memo;
    memo.setPlainText("Тур 1\nИванов - Петров\n");
    Form.SetMemo(&memo);
    const QString target = Dir.filePath("report");
    // The scripted name has no extension. The file is read back under target + ".txt", so the form
    // appends the default extension it asked for.
    Files.SaveNames = {target};
    Form.btnSaveToFile->click();
    ASSERT_EQ(Files.SaveCalls.size(), 1);
    EXPECT_EQ(Files.SaveCalls[0].Filter, "TextFiles (*.txt)|*.txt");
    EXPECT_EQ(Files.SaveCalls[0].DefaultExt, "txt");
    EXPECT_EQ(Files.SaveCalls[0].Folder, Dir.path());
    QString text;
    ASSERT_TRUE(ReadTextFile(target + ".txt", text));
    // Each line ends in CR LF, and the memo's closing newline adds nothing more.
    EXPECT_EQ(text, "Тур 1\r\nИванов - Петров\r\n") << "a closing line break makes no empty line";
    memo.setPlainText("Тур 1\n\nТур 2");
    Files.SaveNames = {target};
    Form.btnSaveToFile->click();
    ASSERT_TRUE(ReadTextFile(target + ".txt", text));
    // An empty line in the middle is kept, and the last line gets CR LF even without a newline of
    // its own.
    EXPECT_EQ(text, "Тур 1\r\n\r\nТур 2\r\n");
    Form.TakeContent(nullptr);
    EXPECT_EQ(Form.FakeMemo, nullptr);
}

TEST_F(FakeFormTest, WithoutAMemoItSavesTheHostedListsRows)
{
    TListView list({"Номер", "ФИО"});
    list.SetWidths({1, 3});
    list.lvResize(400);
    auto brik = std::make_unique<TBrik>();
    brik->CatalogNumber = 1;
    brik->FIO = "Иванов";
    list.OnData = [](const TBaseClass* d) { return QStringList{static_cast<const TBrik*>(d)->FIO}; };
    list.AddData(std::move(brik));
    QTreeView view;
    AttachList(&view, new TListModel(&list, &view));
    Form.SetContent(&view);
    EXPECT_EQ(Form.GetChildListView(), &view);
    // This name already ends in .txt and is read back unchanged, so no second extension is added.
    Files.SaveNames = {Dir.filePath("list.txt")};
    Form.btnSaveToFileClick();
    QString text;
    ASSERT_TRUE(ReadTextFile(Dir.filePath("list.txt"), text));
    // Captions come first, then one line per row. Every cell is followed by a tab, and each line
    // ends in CR LF.
    EXPECT_EQ(text, "Номер\tФИО\t\r\n1\tИванов\t\r\n");
    Form.TakeContent(nullptr);
}

TEST_F(FakeFormTest, AHostedFrameIsNoListToSaveEvenWithAListInside)
{
    TListView list({"Номер"});
    TFrame frame;
    auto* view = new QTreeView(&frame);
    AttachList(view, new TListModel(&list, view));
    Form.SetContent(&frame);
    // Only a tree view hosted directly counts as the list. A frame with a view inside gives
    // nullptr, and the save button then stays hidden.
    EXPECT_EQ(Form.GetChildListView(), nullptr);
    Form.show();
    EXPECT_FALSE(Form.btnSaveToFile->isVisible());
    Form.hide();
    Form.TakeContent(nullptr);
}

TEST_F(FakeFormTest, CancellingTheSaveDialogWritesNothing)
{
    QPlainTextEdit memo("текст");
    Form.SetMemo(&memo);
    // No save name is scripted, so the one save dialog yields nothing and the folder must stay
    // empty.
    Form.btnSaveToFileClick();
    EXPECT_EQ(Files.SaveCalls.size(), 1);
    EXPECT_TRUE(QDir(Dir.path()).entryList(QDir::Files).isEmpty());
    Form.TakeContent(nullptr);
}

} // namespace
