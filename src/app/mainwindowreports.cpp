// The main window's reports: the print menu, its tool buttons and the report parameters.
#include "mainwindow.h"

#include "app/exportprogress.h"
#include "app/fakeform.h"
#include "app/hallcontrol.h"
#include "app/listmodel.h"
#include "app/paramdialog.h"
#include "app/standingsview.h"
#include "reports/htmlsite.h"
#include "reports/reportcommands.h"
#include "reports/tablereports.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QTreeView>

// Creates the parameter dialog and the export progress window that every report shares, then
// connects each print item to its report. Each lambda builds its TReportTarget when it is clicked,
// so it reads the report mode set at that moment.
void TForm1::CreateReportCommands()
{
    // The dialog edits the tournament's page width, line height and card series count.
    ParamFM = new TParamFM(FTurnir.PageWidth, FTurnir.LineHeight, FTurnir.CountCardSeries, this);
    ExportProgress = new TExportProgressWindow(this);
    connect(N17, &QAction::triggered, this, &TForm1::N17Click);

    PrintMenu->insertSeparator(miPrintStandings);
    PrintMenu->insertSeparator(miPrintHTML);
    // The standings caption depends on whether the item is enabled and on the current tab, so it
    // is recomputed every time the menu opens.
    connect(PrintMenu, &QMenu::aboutToShow, this, &TForm1::pmPrintPopup);
    connect(miPrintPlayers, &QAction::triggered, this, &TForm1::N15Click);
    connect(miPrintStandings, &QAction::triggered, this, &TForm1::N3Click);
    // "Печать" and the menu item reach the protocols through the action "Протоколы".
    connect(acProtocols, &QAction::triggered, this, &TForm1::N4Click);
    // The action triggers the menu item, so both paths end in N3Click.
    connect(acStandings, &QAction::triggered, miPrintStandings, &QAction::trigger);
    connect(miPrintHTML, &QAction::triggered, this, &TForm1::HTML1Click);
    connect(miPrintTables, &QAction::triggered, this, &TForm1::N5Click);
    connect(miPrintTourResults, &QAction::triggered, this, &TForm1::N6Click);
    connect(miPrintCrossTable, &QAction::triggered, this, &TForm1::N7Click);
    connect(miPrintPairings, &QAction::triggered, this, [this] { PairingsReport(FTurnir, ReportTarget()); });
    connect(miPrintWherePlays, &QAction::triggered, this,
            [this] { WherePlaysReport(FTurnir, ReportTarget()); });
    connect(miPrintSwissCrossTable, &QAction::triggered, this,
            [this] { SwissCrossTableReport(FTurnir, ReportTarget()); });
    // With no player selected in the standings, nothing is printed.
    connect(miPrintPlayerCard, &QAction::triggered, this, [this] {
        if (TPlayer* record = StandingsView->SelectedPlayer())
            PlayerCardReport(FTurnir, ReportTarget(), *record);
    });
    connect(miPrintAllPlayerCards, &QAction::triggered, this,
            [this] { AllPlayerCardsReport(FTurnir, ReportTarget()); });
}

// When the document is not frozen, the dialog runs inside the tournament's Change under the name
// "Параметры программы".
void TForm1::N17Click()
{
    // The page's values are the tournament's; read-only, the dialog still chooses the report mode.
    if (FDocument.IsFrozen())
        ParamFM->exec();
    else
        FTurnir.Change("Параметры программы", [this] { ParamFM->exec(); });
}

void TForm1::pmPrintPopup()
{
    // For example, the caption comes back from StandingsMenuCaption and gets an "&" in front of
    // it.
    miPrintStandings->setText("&" + StandingsMenuCaption(miPrintStandings->isEnabled(), FTurnir.TabIndex()));
}

// Built fresh for each report from the current mode, the program folder, the progress window and
// the board code. The board code is read from the first THallControl child, which this code
// expects to exist.
TReportTarget TForm1::ReportTarget() const
{
    TReportTarget target{ParamFM->ReportMode, FProgramFolder, ExportProgress};
    target.BoardCode = findChild<THallControl*>()->BoardCode();
    return target;
}

void TForm1::N15Click()
{
    PlayersReport(FTurnir, ReportTarget());
}

void TForm1::N3Click()
{
    StandingsReport(FTurnir, ReportTarget());
}

void TForm1::N4Click()
{
    ProtocolsReport(FTurnir, ReportTarget());
}

// The HTML report is written to the program folder whatever report mode is set.
void TForm1::HTML1Click()
{
    ReportHTML(FTurnir, FProgramFolder);
}

void TForm1::LiveSiteAfterRound()
{
    // The site is updated only while "live site" is checked.
    if (miLiveSite->isChecked())
        UpdateLiveSite(FTurnir, FProgramFolder);
}

void TForm1::N5Click()
{
    ShowBuiltTable(TableUseTitle(), TableUseTable(FTurnir));
}

void TForm1::N6Click()
{
    ShowBuiltTable(TourResultsTitle(), TourResultsTable(FTurnir));
}

void TForm1::N7Click()
{
    ShowBuiltTable(CrossTableTitle(), CrossTable(FTurnir));
}

void TForm1::ShowBuiltTable(const QString& title, const TReportTable& table)
{
    // The list is owned here, and the model only points at it.
    const std::unique_ptr<TListView> list = ReportList(table);
    // Declared after the list, so the window and its view go first.
    TFakeForm form(FDialogs, FFiles, FProgramFolder, this);
    auto* view = new QTreeView;
    AttachList(view, new TListModel(list.get(), view));
    form.SetContent(view);
    form.ReportFullName = title;
    form.btnPrint->show();
    // The handler captures the form and the list by reference. It is bound to the form's lifetime
    // and can only fire while exec runs.
    connect(&form, &TFakeForm::PrintRequested, &form, [&] {
        const TReportMode mode = ParamFM->ReportMode;
        // The mode is read at each print. Only a PDF that was prepared gives the form the path of
        // print.pdf in the program folder; other modes leave FileName as it was.
        if (PrepareReport(form.ReportFullName, *list, mode, *FDialogs, FProgramFolder,
                          TitleBlockOf(FTurnir)) &&
            mode == rmPDF)
            form.FileName = QDir(FProgramFolder).filePath("print.pdf");
    });
    form.exec();
}
