// "Правка" in the window: a typed result, "Создать пары" and "Закончить тур" taken back with
// Ctrl+Z and done again, exactly; the history panel; the title's changed mark.
#include "app/mainwindow.h"
#include "app/pairsview.h"
#include "appdoubles.h"
#include "support/filebytes.h"
#include "support/locale.h"
#include "tournament/demotournament.h"
#include "tournament/journal.h"
#include "tournament/roundlifecycle.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeView>
#include <QUndoView>
#include <QtTest/QtTest>
#include <gtest/gtest.h>

namespace {

class WindowHistory : public ::testing::Test
{
protected:
    WindowHistory()
    {
        TTurnir t;
        EXPECT_TRUE(SetUpDemo(t, {8, 3, 5, QString(), 0}));
        std::mt19937 random(5);
        EXPECT_TRUE(TRoundLifecycle(t).StartTurnir());
        EXPECT_TRUE(PlayDemoRound(t, random));
        EXPECT_TRUE(t.SaveTurnir(Name));
        Form.show();
        QApplication::setActiveWindow(&Form);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Form));
        Files.OpenNames = {Name};
        Form.miOpen->trigger();
    }
    // The file the window saves now, under another name.
    QByteArray Saved(const QString& name)
    {
        Files.SaveNames = {Dir.filePath(name)};
        Form.miSave->trigger();
        return Bytes(Dir.filePath(name));
    }
    void Undo() { QTest::keySequence(&Form, QKeySequence::Undo); }
    void Redo() { QTest::keySequence(&Form, QKeySequence("Ctrl+Y")); }

    TLocaleGuard Locale{QLocale::Russian};
    QTemporaryDir Dir;
    const QString Name = Dir.filePath("t.sav");
    QStringList Log;
    TRecordingDialogs Dialogs{Log};
    TScriptedFileDialogs Files{Log};
    TForm1 Form{{"rondella"}, &Dialogs, &Files};
};

TEST_F(WindowHistory, CtrlZTakesBackAResultPairsAndAClosedRoundExactly)
{
    const TTurnir& t = Form.Turnir();
    ASSERT_EQ(t.CurrentTour(), 2);
    const QByteArray opened = Bytes(Name);
    Form.OnIdle();
    Form.miMakePairs->trigger();
    ASSERT_EQ(t.Pairs().RowCount(), 4);
    const QByteArray paired = Saved("paired.sav");
    EXPECT_FALSE(Form.isWindowModified());

    // A typed result, taken back: the pairs view, the standings and the file as before.
    TPair* pair = Form.PairsView->SelectedPair();
    ASSERT_TRUE(pair);
    QTest::keyClicks(Form.PairsView->lv(), "41");
    EXPECT_TRUE(pair->HasResult());
    EXPECT_TRUE(Form.isWindowModified());
    EXPECT_EQ(Form.miUndo->text(), "&Отменить: " + Form.Document().ResultText(*pair, -1, pair->FScore));
    const auto shown = [&] {
        for (int row = 0; row < t.Pairs().RowCount(); ++row)
            if (t.Pairs().RowAs<TPair>(row) == pair)
                return t.Pairs().RowText(row, 3);
        return QString("-");
    };
    EXPECT_FALSE(shown().isEmpty());
    Undo();
    EXPECT_FALSE(pair->HasResult());
    EXPECT_TRUE(shown().isEmpty()) << "the pairs view shows no result";
    EXPECT_FALSE(Form.isWindowModified()) << "back to the saved state";
    EXPECT_EQ(Saved("undone.sav"), paired);
    Redo();
    EXPECT_TRUE(pair->HasResult());

    // "Создать пары" taken back: the file as opened.
    Undo();
    Undo();
    EXPECT_EQ(t.Pairs().Group(2).size(), 0u);
    EXPECT_EQ(Saved("unpaired.sav"), opened);
    Redo();
    Redo();
    ASSERT_EQ(t.Pairs().Group(2).size(), 4u);

    // A round played and closed, then "Закончить тур" taken back.
    Dialogs.Answers.clear();
    Form.TestScoresClick(1);
    const QByteArray played = Saved("played.sav");
    Form.OnIdle();
    Form.tbCloseTour->trigger();
    ASSERT_EQ(t.Standings().Group(2).size(), 8u);
    const QByteArray closed = Saved("closed.sav");
    Undo();
    EXPECT_EQ(t.Standings().Group(2).size(), 0u);
    EXPECT_EQ(Saved("reopened.sav"), played);
    Redo();
    EXPECT_EQ(Saved("closedagain.sav"), closed);

    // The history panel lists what was done, with its time.
    Form.miHistory->trigger();
    auto* view = Form.findChild<QUndoView*>();
    ASSERT_TRUE(view && view->isVisible());
    QStringList listed;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        listed.append(view->model()->index(row, 0).data().toString());
    ASSERT_EQ(listed.size(), 5) << listed.join(" | ").toStdString();
    EXPECT_TRUE(listed[1].endsWith(" Создать пары, тур 2")) << listed[1].toStdString();
    EXPECT_TRUE(listed[3].endsWith(" Тестовые результаты, тур 2")) << listed[3].toStdString();
    EXPECT_TRUE(listed[4].endsWith(" Закончить тур 2")) << listed[4].toStdString();
    // A click on a row goes back to that point.
    view->setCurrentIndex(view->model()->index(1, 0));
    EXPECT_EQ(Saved("clicked.sav"), paired);

    // The journal of the file opened has what was done before it was saved under another name.
    const QStringList journal = TJournal::Read(Name);
    ASSERT_EQ(journal.size(), 1);
    EXPECT_TRUE(journal[0].endsWith(" Создать пары, тур 2")) << journal[0].toStdString();
    // Later lines went to the journal of the file saved last before them: the result typed and
    // taken back to the one saved after the pairs.
    const QStringList typed = TJournal::Read(Dir.filePath("paired.sav"));
    ASSERT_EQ(typed.size(), 2) << typed.join('\n').toStdString();
    EXPECT_TRUE(typed[0].section(' ', 2).startsWith("Тур 2, стол ")) << typed[0].toStdString();
    EXPECT_EQ(typed[1].section(' ', 2), "Отменено: " + typed[0].section(' ', 2));
}

TEST_F(WindowHistory, TheTitleNamesTheFileAndAReadOnlyWindowChangesNothing)
{
    EXPECT_TRUE(Form.windowTitle().startsWith("t.sav[*]"));
    QStringList log;
    TRecordingDialogs dialogs(log);
    TScriptedFileDialogs files(log);
    TForm1 reader({"rondella"}, &dialogs, &files);
    files.OpenNames = {Name};
    reader.miOpen->trigger(); // "Открыть только для чтения?": OK
    EXPECT_TRUE(reader.windowTitle().startsWith("t.sav[*] (только чтение)"));
    reader.OnIdle();
    for (QAction* command : {reader.miMakePairs, reader.tbCloseTour, reader.miCancelTour, reader.miPlayers,
                             reader.miTurnirName, reader.miUndo})
        EXPECT_FALSE(command->isEnabled()) << command->text().toStdString();
    const QString before = reader.Turnir().FileText();
    reader.miDelLastTourClick();
    reader.TestScoresClick(1);
    EXPECT_EQ(reader.Turnir().FileText(), before);
}

} // namespace

// The save after "Закончить тур" keeps the file as it was; "Восстановить из копии…" lists the
// versions with their round and takes the chosen one back, as a step that Ctrl+Z undoes.
TEST_F(WindowHistory, AClosedRoundsSaveKeepsTheVersionBeforeItForRestoring)
{
    const TTurnir& t = Form.Turnir();
    Form.OnIdle();
    Form.miMakePairs->trigger();
    Form.TestScoresClick(1);
    Files.SaveNames = {Name};
    Dialogs.Answers = {TAnswer::Ok}; // "Вы уверены что хотите перезаписать файл"
    Form.miSave->trigger();
    const QByteArray played = Bytes(Name);
    Form.OnIdle();
    Form.tbCloseTour->trigger();
    Files.SaveNames = {Name};
    Dialogs.Answers = {TAnswer::Ok};
    Form.miSave->trigger();
    ASSERT_EQ(t.CurrentTour(), 3);

    Form.OnIdle();
    ASSERT_TRUE(Form.miRestoreBackup->isEnabled());
    Dialogs.Chosen = 0;
    Form.miRestoreBackup->trigger();
    ASSERT_EQ(Dialogs.Offered.size(), 1);
    ASSERT_EQ(Dialogs.Offered[0].size(), 2) << "the file as opened and as played";
    EXPECT_TRUE(Dialogs.Offered[0][0].endsWith(", тур 2")) << Dialogs.Offered[0][0].toStdString();
    EXPECT_EQ(t.CurrentTour(), 2);
    EXPECT_TRUE(Form.isWindowModified());
    EXPECT_EQ(Saved("restored.sav"), played);
    Undo();
    EXPECT_EQ(t.CurrentTour(), 3);
}
