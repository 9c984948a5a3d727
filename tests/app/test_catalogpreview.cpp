/*
 * Tests catalog export from the main window on a three-player tournament with one game and one
 * bye. The tournament is saved, its new ratings are computed for reference, and the window opens
 * the saved file. A catalog file is written beside it with two entries, one of them a tournament
 * player. The export asks a question, opens a file dialog, then shows a modal preview, which
 * WhenModalShows reads and answers. OK writes the catalog; No or Cancel writes nothing.
 */
#include "app/fakeform.h"
#include "app/mainwindow.h"
#include "appdoubles.h"
#include "catalog/catalogexport.h"
#include "modalhelper.h"
#include "model/textfile.h"
#include "standings/standingsfixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>

namespace {

// "Экспорт каталога" on a finished tournament just opened from its file.
class CatalogPreview : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TBrik* a = T.Add("Антонов", 1500);
        TBrik* b = T.Add("Борисов", 1600);
        TBrik* c = T.Add("Васильев", 1700);
        T.Start();
        T.Game(1, a, b, TStandingsTournament::Win41);
        T.Bye(1, c);
        T.Close(1);
        const QString file = Dir.filePath("cup.sav");
        // The window loads this file, so the builder's own tournament is used only to give the
        // expected new ratings.
        ASSERT_TRUE(T.Turnir.SaveTurnir(file));
        T.ShowTab(1);
        T.Turnir.StandingsOps().CalculateNewIK();
        Form.LoadTurnir(file);
        ASSERT_EQ(Form.Turnir().TabIndex(), 1) << "the final tab shows";
        // Зайцев exists only in the catalog. Антонов is in both and has 1450 in the catalog.
        ASSERT_TRUE(WriteTextFile(Catalog(),
                                  "{Зайцев\t2\t1650\t0\t1\tLAT\t0}\r\n{Антонов\t0\t1450\t0\t0\tRUS\t0}\r\n"));
    }

    QString Catalog() const { return Dir.filePath("players.txt"); }
    // Gives 0 when no player has that name.
    double NewRating(const QString& fio) const
    {
        for (const TBrik* player : TRecords<TBrik>(T.Turnir.Players()))
            if (player->FIO == fio)
                return player->NewRating;
        return 0;
    }
    QString CatalogText() const
    {
        QString text;
        ReadTextFile(Catalog(), text);
        return text;
    }

    TLocaleGuard Locale{QLocale::Russian};
    QTemporaryDir Dir;
    QStringList Log;
    TRecordingDialogs Dialogs{Log};
    TScriptedFileDialogs Files{Log};
    TStandingsTournament T{1};
    TForm1 Form{QStringList{"rondella"}, &Dialogs, &Files};
};

} // namespace

TEST_F(CatalogPreview, ShowsTheRenewedCatalogAndWritesItOnOk)
{
    Files.OpenNames = {Catalog()};
    QString title;
    int rows = 0;
    QStringList order, colours;
    // The action runs while the preview is modal. It records the title, the names and the colour
    // of column 3, then presses OK.
    WhenModalShows([&](QWidget* modal) {
        auto* form = qobject_cast<TFakeForm*>(modal);
        ASSERT_TRUE(form);
        title = form->windowTitle();
        QTreeView* view = form->GetChildListView();
        ASSERT_TRUE(view);
        QAbstractItemModel* model = view->model();
        rows = model->rowCount();
        for (int r = 0; r < rows; ++r) {
            order.append(model->index(r, 0).data().toString());
            colours.append(model->index(r, 3).data(Qt::ForegroundRole).value<QColor>().name());
        }
        form->btnOK->click();
    });
    Form.tbCatalogExportClick();

    EXPECT_EQ(Log.value(0), "ask: Экспортировать данные в каталог?");
    EXPECT_EQ(Dialogs.Questions.value(0).Caption, "Подтверждение");
    ASSERT_EQ(Files.OpenCalls.size(), 1);
    EXPECT_EQ(Files.OpenCalls[0].Filter, "Файлы каталогов (*.txt)|*.txt");
    EXPECT_TRUE(Files.OpenCalls[0].AnyFile) << "a new catalog file may be named";
    // Антонов was already in the catalog and is updated. Борисов and Васильев are added, and
    // Зайцев stays, which gives 4 rows.
    EXPECT_EQ(title, "Предварительный просмотр каталога (обновлено игроков - 1 , добавлено игроков - 2)");
    ASSERT_EQ(rows, 4);
    // Highest new rating first; Антонов won and rises, Борисов lost and falls.
    std::vector<std::pair<double, QString>> expected = {{1650, "Зайцев"},
                                                        {NewRating("Антонов"), "Антонов"},
                                                        {NewRating("Борисов"), "Борисов"},
                                                        {NewRating("Васильев"), "Васильев"}};
    // Sorting the pairs in descending order puts the highest rating first.
    std::sort(expected.begin(), expected.end(), std::greater<>());
    QStringList expectedOrder;
    for (const auto& [rating, fio] : expected)
        expectedOrder.append(fio);
    EXPECT_EQ(order, expectedOrder);
    // Column 3 is blue for a rating that rose and red for one that fell.
    EXPECT_EQ(colours[order.indexOf("Антонов")], QColor(Qt::blue).name());
    EXPECT_EQ(colours[order.indexOf("Борисов")], QColor(Qt::red).name());
    EXPECT_EQ(Dialogs.MessageTexts().value(0), "Каталог игроков успешно обновлен");

    // The file holds the same four entries in the preview's order, each with the rating it showed.
    // Зайцев keeps 1650.
    const QStringList lines = CatalogText().split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    for (int i = 0; i < lines.size(); ++i) {
        TBrik entry;
        entry.ReadString(lines[i]);
        EXPECT_EQ(entry.FIO, expectedOrder[i]);
        EXPECT_NEAR(entry.Rating, expected[i].first, 0.01)
            << qPrintable(entry.FIO) << ": the new rating, never 0";
    }
}

TEST_F(CatalogPreview, NoOrACancelledPreviewWritesNothing)
{
    const QString before = CatalogText();
    // Answering No to the question stops the export before any file dialog opens.
    Dialogs.Answers = {TAnswer::No};
    Form.tbCatalogExportClick();
    EXPECT_TRUE(Files.OpenCalls.isEmpty());

    Files.OpenNames = {Catalog()};
    // Cancel in the preview leaves the file as it was and shows no message.
    WhenModalShows([](QWidget* modal) { qobject_cast<TFakeForm*>(modal)->btnCancel->click(); });
    Form.tbCatalogExportClick();
    EXPECT_EQ(Files.OpenCalls.size(), 1);
    EXPECT_EQ(CatalogText(), before);
    EXPECT_TRUE(Dialogs.Messages.isEmpty());
}
