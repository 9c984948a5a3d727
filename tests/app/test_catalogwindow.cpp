// The catalog and the player dialog as the main window opens them: from the participants'
// tool bar, which adds, edits and deletes participants through them.
#include "app/brikeditdialog.h"
#include "app/catalogframe.h"
#include "app/fakeform.h"
#include "app/headerstrip.h"
#include "app/mainwindow.h"
#include "app/playersframe.h"
#include "appdoubles.h"
#include "catalog/catalog.h"
#include "modalhelper.h"
#include "model/textfile.h"
#include "support/locale.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>

namespace {

class CatalogWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString file = Dir.filePath("players.txt");
        ASSERT_TRUE(WriteTextFile(file,
                                  "{Антонов\t2\t1500\t0\t0\tRUS\t0}\r\n{Борисов\t3\t1600\t0\t1\tEST\t0}\r\n"
                                  "{Власов\t0\t1450\t0\t0\tRUS\t1}\r\n"));
        ASSERT_TRUE(Catalog().LoadCatalog(file));
    }

    TCatalog& Catalog() { return Form.Turnir().Catalog(); }
    QStringList ParticipantNames()
    {
        QStringList names;
        for (int r = 0; r < Form.Turnir().Players().RowCount(); ++r)
            names.append(Form.Turnir().Players().RowAs<TBrik>(r)->FIO);
        return names;
    }
    QString PlayersCount() const { return Form.HeaderStrip->edPlayersCount->text(); }

    TLocaleGuard Locale{QLocale::Russian};
    QTemporaryDir Dir;
    QStringList Log;
    TRecordingDialogs Dialogs{Log};
    TScriptedFileDialogs Files{Log};
    TForm1 Form{QStringList{"rondella"}, &Dialogs, &Files};
};

} // namespace

TEST_F(CatalogWindow, ParticipantsAddEditAndDeleteThroughTheCatalogAndThePlayerDialog)
{
    // "Добавить": the catalog in the host window; its checks enter players.
    QString title;
    WhenModalShows([&](QWidget* modal) {
        auto* host = qobject_cast<TFakeForm*>(modal);
        ASSERT_TRUE(host);
        title = host->windowTitle();
        EXPECT_EQ(host->GetChildFrame(), Form.Catalog);
        QAbstractItemModel* model = Form.Catalog->lv->model();
        for (int row : {0, 2})
            model->setData(model->index(row, 0), Qt::Checked, Qt::CheckStateRole);
        host->btnOK->click();
    });
    Form.Players->tbAdd->trigger();
    EXPECT_EQ(title, "Игроки");
    EXPECT_EQ(ParticipantNames(), QStringList({"Антонов", "Власов"}));
    EXPECT_EQ(PlayersCount(), "К-во игроков: 2");

    // "Изменить": the player dialog on the participant; the catalog entry keeps its data.
    Form.Players->SelectRow(1);
    Form.OnIdle();
    QStringList shown;
    WhenModalShows([&](QWidget* modal) {
        auto* dialog = qobject_cast<TBrikEditFM*>(modal);
        ASSERT_TRUE(dialog);
        shown << dialog->windowTitle() << dialog->ledFIO->text() << dialog->ledRating->text();
        dialog->ledRating->setText("1475,5");
        dialog->bbOK->click();
    });
    Form.Players->tbEdit->trigger();
    EXPECT_EQ(shown, QStringList({"Редактировать игрока", "Власов", "1450"}));
    EXPECT_EQ(Form.Players->lv->model()->index(1, 4).data().toString(), "1475,5");
    EXPECT_DOUBLE_EQ(Catalog().List().RowAs<TBrik>(2)->Rating, 1450);

    // "Удалить": the catalog shows Антонов and unchecks him; the changed Власов it no longer
    // recognises, so the participants list deletes him itself.
    Form.Players->SelectRow(0);
    Form.Players->tbDelClick();
    EXPECT_EQ(ParticipantNames(), QStringList({"Власов"}));
    EXPECT_FALSE(Catalog().List().RowAs<TBrik>(0)->Checked);
    Form.Players->SelectRow(0);
    Form.Players->tbDelClick();
    EXPECT_TRUE(ParticipantNames().isEmpty());
    EXPECT_EQ(PlayersCount(), "К-во игроков: 0");
    EXPECT_TRUE(Dialogs.Messages.isEmpty());
}
