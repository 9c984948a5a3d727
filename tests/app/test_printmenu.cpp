/*
 * Drives the main window's print menu against a saved report tournament. Each test gets a
 * temporary folder made current, a tournament file saved there and a window whose dialogs and file
 * choosers are recording doubles; it then loads the file, selects a round tab and triggers menu
 * items. Documents are written to the folder and their paths are recorded in Dialogs.Opened, so
 * the tests check file names, PDF text and page counts. They also check which items are enabled on
 * each tab, the replace-file and HTML questions, the preview forms and the export progress window.
 * ChoosePdf switches exports to PDF; without it the documents come out as .docx.
 */
#include "app/exportprogress.h"
#include "app/fakeform.h"
#include "app/mainwindow.h"
#include "app/paramdialog.h"
#include "appdoubles.h"
#include "captions.h"
#include "modalhelper.h"
#include "reports/htmlsite.h"
#include "reports/reportstournament.h"
#include "support/documenttools.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeView>

namespace {

// The program's folder is the current folder when the window is made.
class TCurrentFolder
{
public:
    // Remembers the old current folder before switching, and the destructor puts it back so later
    // tests start where they were.
    explicit TCurrentFolder(const QString& path) : FOld(QDir::currentPath()) { QDir::setCurrent(path); }
    ~TCurrentFolder() { QDir::setCurrent(FOld); }

private:
    QString FOld;
};

class PrintMenu : public ::testing::Test
{
protected:
    // The constructor body runs after every member is built, Form included. The window therefore
    // exists before the file is saved, and only Load reads it.
    PrintMenu()
    {
        TReportsTournament tournament;
        tournament.Turnir.SaveTurnir(Path("ladoga.sav"));
        // The expected site folder is "report/", the setup date as yyyyMMdd and the tournament
        // name in parentheses, ending in a slash so file names can be appended.
        Site = Path("report/" + tournament.Turnir.Setup.Date.date().toString("yyyyMMdd") + "(Кубок Ладоги)/");
    }

    void Load()
    {
        Form.LoadTurnir(Path("ladoga.sav"));
        // Menu enabling is refreshed by OnIdle, so every load and tab change is followed by it.
        Form.OnIdle();
    }
    void SelectTab(int tab)
    {
        Form.Turnir().SelectTab(tab);
        Form.OnIdle();
    }
    // Clicks the PDF radio button in the parameters dialog, so the following exports write .pdf
    // files.
    void ChoosePdf() { Form.ParamFM->rbPdf->click(); }
    QString Path(const QString& name) const { return QDir(Dir.path()).filePath(name); }

    // Member order matters. Dir must exist before Folder switches into it, and Folder must switch
    // before Form is built, because the window takes the current folder as its program folder. In
    // reverse order at teardown, the folder is restored before the temporary folder is removed.
    TLocaleGuard Locale{QLocale::Russian};
    QTemporaryDir Dir;
    TCurrentFolder Folder{Dir.path()};
    QStringList Log;
    TRecordingDialogs Dialogs{Log};
    TScriptedFileDialogs Files{Log};
    // The window's questions go through Dialogs and its file choices through Files, both logging
    // into Log.
    TForm1 Form{{"rondella"}, &Dialogs, &Files};
    QString Site;
};

TEST_F(PrintMenu, ItemsInTheirOrderWithSeparators)
{
    QStringList items;
    // Separators are written as "-" so that their positions in the menu are compared too.
    for (const QAction* action : Form.PrintMenu->actions())
        items.append(action->isSeparator() ? "-" : Caption(action->text()));
    EXPECT_EQ(items,
              QStringList({"Список игроков", "-", "Положение игроков", "Протоколы", "Пары тура", "Где играет",
                           "Отчет об игроке", "Отчет об игроке для всех игроков", "-", "HTML",
                           "Обновлять сайт после каждого тура", "Использование столов", "Результаты по турам",
                           "Турнирная таблица", "Турнирная таблица по местам"}));
    // The live-site item is a checkable switch that starts off.
    EXPECT_TRUE(Form.miLiveSite->isCheckable());
    EXPECT_FALSE(Form.miLiveSite->isChecked());
}

TEST_F(PrintMenu, PairsForTheWallAndThePlaceOrderedCrossTable)
{
    Load();
    // Tab 1 is round 2: pairs and "where plays" name round 2, while the place-ordered cross table
    // is after round 1.
    SelectTab(1);
    EXPECT_TRUE(Form.miPrintPairings->isEnabled());
    EXPECT_TRUE(Form.miPrintWherePlays->isEnabled());
    ChoosePdf();
    Form.miPrintPairings->trigger();
    Form.miPrintWherePlays->trigger();
    Form.miPrintSwissCrossTable->trigger();
    EXPECT_EQ(Dialogs.Opened, QStringList({Path("Пары тура 2.pdf"), Path("Где играет, тур 2.pdf"),
                                           Path("Турнирная таблица по местам после тура 1.pdf")}));
    EXPECT_TRUE(PdfText(Dialogs.Opened[0]).contains("Орлов Олег"));
    EXPECT_TRUE(PdfText(Dialogs.Opened[2]).contains("Кубок Ладоги"));
    SelectTab(3);
    // The last tab is the final one, where there are no pairs to print.
    EXPECT_FALSE(Form.miPrintPairings->isEnabled()) << "the final tab has no pairs";
}

TEST_F(PrintMenu, PlayerReportsOfTheSelectedRowAndOfEveryPlayer)
{
    Load();
    SelectTab(3);
    // On the final tab a single report needs a selected standings row, but the report for all
    // players does not.
    EXPECT_FALSE(Form.miPrintPlayerCard->isEnabled()) << "no standings row selected";
    EXPECT_TRUE(Form.miPrintAllPlayerCards->isEnabled());
    // Selecting row 1 alone is not enough; OnIdle must run before the item becomes enabled.
    Form.lvShowPlayers->setCurrentIndex(Form.lvShowPlayers->model()->index(1, 0));
    Form.OnIdle();
    ASSERT_TRUE(Form.miPrintPlayerCard->isEnabled());
    const QString name = Form.Turnir().Standings().RowAs<TPlayer>(1)->Player->FIO;
    ChoosePdf();
    Form.miPrintPlayerCard->trigger();
    Form.miPrintAllPlayerCards->trigger();
    EXPECT_EQ(Dialogs.Opened, QStringList({Path("Отчет по турниру об игроке " + name + ".pdf"),
                                           Path("Отчет по турниру для всех игроков.pdf")}));
    EXPECT_EQ(PdfPages(Dialogs.Opened.value(1)), 5);
    SelectTab(0);
    // On tab 0 the all-players report is disabled again.
    EXPECT_FALSE(Form.miPrintAllPlayerCards->isEnabled());
}

TEST_F(PrintMenu, LiveSiteFollowsThePairsWhileTheSwitchIsOn)
{
    // A separate four-player tournament is started and saved, then loaded into the window. With
    // the live-site switch on, making pairs alone rewrites the site.
    TStandingsTournament fresh(2);
    fresh.Turnir.Setup.Name = "Живой турнир";
    fresh.Turnir.TurnirName.Value = "Живой турнир";
    for (const char* name : {"Иванов Иван", "Петрова Анна", "Сидоров Пётр", "Орлов Олег"})
        fresh.Add(QString::fromUtf8(name));
    fresh.Start();
    ASSERT_TRUE(fresh.Turnir.SaveTurnir(Path("live.sav")));
    Form.LoadTurnir(Path("live.sav"));
    // HtmlSiteDir builds the site folder from the base folder, the tournament name and the setup
    // date.
    const QString site = HtmlSiteDir(Dir.path(), "Живой турнир", Form.Turnir().Setup.Date.date());
    Form.miLiveSite->setChecked(true);
    Form.miMakePairsClick();
    QFile pairings(site + "rnd01/pairings.html");
    ASSERT_TRUE(pairings.open(QIODevice::ReadOnly)) << qPrintable(pairings.fileName());
    // The live pairings page reloads itself every 60 seconds.
    EXPECT_TRUE(pairings.readAll().contains("<meta http-equiv=\"refresh\" content=\"60\">"));
    // Rewritten without the question of the menu's "HTML".
    EXPECT_TRUE(Dialogs.Questions.empty());
}

TEST_F(PrintMenu, EnablingFollowsTheSelectedRound)
{
    // Before any tournament is loaded, the players, standings and protocols items are off, but the
    // HTML and table items are enabled.
    Form.OnIdle();
    EXPECT_FALSE(Form.miPrintPlayers->isEnabled());
    EXPECT_FALSE(Form.miPrintStandings->isEnabled());
    EXPECT_FALSE(Form.miPrintProtocols->isEnabled());
    for (QAction* always :
         {Form.miPrintHTML, Form.miPrintTables, Form.miPrintTourResults, Form.miPrintCrossTable})
        EXPECT_TRUE(always->isEnabled()) << qPrintable(always->text());

    Load();
    SelectTab(0);
    EXPECT_TRUE(Form.miPrintPlayers->isEnabled());
    EXPECT_FALSE(Form.miPrintStandings->isEnabled());
    EXPECT_FALSE(Form.acStandings->isEnabled());
    EXPECT_TRUE(Form.miPrintProtocols->isEnabled());
    // Emitted by hand as opening the menu would, because the standings caption is only refreshed
    // on aboutToShow.
    emit Form.PrintMenu->aboutToShow();
    EXPECT_EQ(Caption(Form.miPrintStandings->text()), "Положение игроков");

    SelectTab(2);
    EXPECT_TRUE(Form.miPrintStandings->isEnabled());
    EXPECT_TRUE(Form.acStandings->isEnabled());
    emit Form.PrintMenu->aboutToShow();
    // On tab 2 the caption names round 2.
    EXPECT_EQ(Caption(Form.miPrintStandings->text()), "Положение игроков после 2 тура");

    SelectTab(3);
    EXPECT_FALSE(Form.miPrintProtocols->isEnabled()) << "the final tab has no pairs";
}

TEST_F(PrintMenu, ThePrintButtonMakesTheProtocolsOfTheSelectedRound)
{
    Load();
    SelectTab(1);
    // The toolbar print button makes the selected round's protocols, as .docx until PDF is chosen.
    Form.tbPrint->trigger();
    EXPECT_EQ(Dialogs.Opened, QStringList{Path("Протоколы для 2 тура.docx")});
    ChoosePdf();
    Form.acProtocols->trigger();
    const QString pdf = Path("Протоколы для 2 тура.pdf");
    ASSERT_EQ(Dialogs.Opened.size(), 2);
    EXPECT_EQ(Dialogs.Opened[1], pdf);
    EXPECT_TRUE(PdfText(pdf).contains("Орлов"));
    // The progress window shown during the export is gone once the export ends.
    EXPECT_EQ(Form.ExportProgress->Window(), nullptr) << "closed after the export";
}

TEST_F(PrintMenu, StandingsAndPlayersListAsDocuments)
{
    Load();
    SelectTab(2);
    Form.acStandings->trigger();
    Form.miPrintPlayers->trigger();
    ChoosePdf();
    Form.miPrintStandings->trigger();
    EXPECT_EQ(Dialogs.Opened,
              QStringList({Path("Положение игроков после тура 2.docx"), Path("Список игроков.docx"),
                           Path("Положение игроков после тура 2.pdf")}));
    EXPECT_TRUE(PdfText(Dialogs.Opened[2]).contains("Сидоров Пётр"));
}

TEST_F(PrintMenu, AnExistingDocumentIsReplacedOnlyAfterTheQuestion)
{
    Load();
    ChoosePdf();
    // A three-byte file already sits at the target name. Cancelling the replace question must
    // leave it at 3 bytes and open nothing.
    QFile old(Path("Список игроков.pdf"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    Dialogs.Answers = {TAnswer::Cancel};
    Form.miPrintPlayers->trigger();
    ASSERT_EQ(Dialogs.Questions.size(), 1);
    // The question splits its lines with \r\n.
    EXPECT_EQ(Dialogs.Questions[0].Text, "Заменить файл \r\n'Список игроков.pdf'");
    EXPECT_EQ(Dialogs.Questions[0].Caption, "Файл существует");
    EXPECT_EQ(Dialogs.Questions[0].Buttons, TButtons::OkCancel);
    EXPECT_EQ(QFileInfo(old.fileName()).size(), 3);
    EXPECT_TRUE(Dialogs.Opened.isEmpty());
}

TEST_F(PrintMenu, HtmlOffersToOpenItsFolder)
{
    Load();
    // The first run is answered "No". With the scripted answers used up, the second run ends with
    // the site folder opened.
    Dialogs.Answers = {TAnswer::No};
    Form.miPrintHTML->trigger();
    ASSERT_EQ(Dialogs.Questions.size(), 1);
    EXPECT_EQ(Dialogs.Questions[0].Caption, "Генерация HTML завершена");
    EXPECT_EQ(Dialogs.Questions[0].Text, "Отчет в формате HTML сохранен в папке \r\n" +
                                             QDir::toNativeSeparators(Site) + ".\r\nОткрыть папку?.");
    EXPECT_TRUE(Dialogs.Opened.isEmpty());
    // index.html is written before the question, whatever the answer.
    EXPECT_TRUE(QFileInfo::exists(Site + "index.html"));

    Form.miPrintHTML->trigger();
    EXPECT_EQ(Dialogs.Opened, QStringList{Site});
}

TEST_F(PrintMenu, BuiltTablesShowInAPreviewThatPrints)
{
    Load();
    ChoosePdf();
    // For each table item: the preview's expected title, row count and first cell.
    struct TCase
    {
        QAction* Item;
        QString Title;
        int Rows;
        QString FirstCell;
    } cases[] = {{Form.miPrintTables, "Использование столов игроками", 5, "1"},
                 {Form.miPrintTourResults, "Результаты по турам", 5, "Иванов Иван"},
                 {Form.miPrintCrossTable, "Турнирная таблица", 5, "1"}};
    for (const TCase& c : cases) {
        // Cleared so each case checks only the file its own print produced.
        Dialogs.Opened.clear();
        QString title, firstCell;
        int rows = -1;
        bool printVisible = false;
        // The callback runs when the item's modal preview appears. It reads the preview, prints it
        // to print.pdf and then rejects it so that trigger() returns.
        WhenModalShows([&](QWidget* modal) {
            auto* form = qobject_cast<TFakeForm*>(modal);
            ASSERT_NE(form, nullptr);
            title = form->windowTitle();
            printVisible = form->btnPrint->isVisible();
            QTreeView* view = form->GetChildListView();
            rows = view ? view->model()->rowCount() : -1;
            firstCell = view ? view->model()->index(0, 0).data().toString() : QString();
            form->btnPrint->click();
            EXPECT_EQ(form->FileName, Path("print.pdf"));
            // Without this reject the modal loop would not end and the test would hang inside
            // trigger().
            form->reject();
        });
        c.Item->trigger();
        EXPECT_EQ(title, c.Title);
        EXPECT_TRUE(printVisible);
        EXPECT_EQ(rows, c.Rows);
        EXPECT_EQ(firstCell, c.FirstCell);
        EXPECT_EQ(Dialogs.Opened, QStringList{Path("print.pdf")});
        EXPECT_TRUE(PdfText(Path("print.pdf")).contains(c.Title)) << qPrintable(c.Title);
    }
}

// N17 opens the parameters dialog modally; the callback rejects it so the trigger returns.
TEST_F(PrintMenu, TheParametersDialogShowsFromItsMenuItem)
{
    bool shown = false;
    WhenModalShows([&](QWidget* modal) {
        shown = modal == Form.ParamFM;
        Form.ParamFM->reject();
    });
    Form.N17->trigger();
    EXPECT_TRUE(shown);
}

TEST_F(PrintMenu, TheProgressWindowNamesTheFileAndGoesAway)
{
    // The progress window is shown non-modal, with the file name as its title and a height of 30.
    // Close leaves Window() null.
    TExportProgressWindow progress(&Form);
    progress.Show("Экспорт в файл 'Список игроков.pdf'", 30);
    QWidget* window = progress.Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->windowTitle(), "Экспорт в файл 'Список игроков.pdf'");
    EXPECT_EQ(window->height(), 30);
    EXPECT_GT(window->width(), 100);
    progress.Close();
    EXPECT_EQ(progress.Window(), nullptr);
}

} // namespace
