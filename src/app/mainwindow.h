#pragma once
// The main window: shows the tournament that TTurnir holds, offers every command through its
// menu and tool bars, and decides at every idle moment which commands are available.
#include "tournament/tournamentdocument.h"
#include "tournament/turnir.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QDockWidget;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QSplitter;
class QStackedWidget;
class QTabWidget;
class QToolBar;
class QTreeView;
class TCatalogFRM;
class TFixedPairsFRM;
class TScoreFRM;
class TStandingsView;
class TDialogService;
class TEmptyHint;
class TExportProgressWindow;
class TFakeForm;
class TFileDialogService;
class THeaderStrip;
class TParamFM;
class TPairsView;
class TPlayersFRM;
class TNewCatalog;
class TRoundTabBar;
class TScoreFRM;
class TStepFM;
class TTurnirNameFRM;
class TTypeFRM;
struct TCommandStates;
struct TReportTable;
struct TReportTarget;

class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    // The arguments as the program got them (the program's name first). Without the two
    // services the window asks through message boxes and file dialogs.
    explicit TForm1(const QStringList& arguments, TDialogService* dialogs = nullptr,
                    TFileDialogService* files = nullptr, QWidget* parent = nullptr);
    ~TForm1() override;

    TTurnir& Turnir() { return FTurnir; }
    const TTournamentDocument& Document() const { return FDocument; }
    TDialogService& Dialogs() { return *FDialogs; }
    TFileDialogService& FileDialogs() { return *FFiles; }
    const QString& ProgramFolder() const { return FProgramFolder; }
    bool DebugMode = false;

    // The test mode switch "DEBUG" (any case) and the tournament file, opened when the window
    // first shows, may come in either order after the program's name.
    static bool DebugArgument(const QStringList& arguments);
    static QString FileArgument(const QStringList& arguments);

    // The tournament file.
    void miOpenClick();
    // False when the user gave the save up (cancelled the dialog or the overwrite question).
    // False when the save dialog was cancelled or the save failed.
    bool miSaveClick();
    // Before the tournament is replaced or the window closes: "Сохранить изменения в турнире?"
    // when something changed. False when the director stays with the changes.
    bool SaveChangesFirst();
    // "Восстановить из копии…": the director picks an earlier version of the file.
    void miRestoreBackupClick();
    void LoadTurnir(const QString& fileName);
    void tbAutoClick();

    // The host window of the set-up frames. Only wParam 1 shows.
    void ShowTurnirName(int wParam);
    void ShowTurnirType(int wParam);
    void ShowCatalog(int wParam);
    void ShowScore(int wParam);
    // "Изменить" of the participants list: the player dialog on the selected participant.
    void EditParticipant();
    // Puts the frame into the host window under the caption, shows it modally, runs onOk when
    // it closes with OK and parks the frame again.
    void ShowInHost(QWidget* frame, const QString& caption, const std::function<void()>& onOk);
    void N13Click();

    // The round commands.
    // Runs a command as a step of the history, named what, and shows its outcome; a damaged file is asked
    // about, and the command run again when the director goes on. True when the command was done.
    bool Run(const QString& what, const std::function<TCommandOutcome()>& command);
    void tbStartTurnirClick();
    void miMakePairsClick();
    void tbCloseTourClick();
    // Shows a round's tab with its standings.
    void SetTour(int t);
    void miPrevTourClick();
    void miNextTourClick();
    void miDelLastTourClick();
    // The "(Тест)" items by position: first wins, random, first loses, draws.
    void TestScoresClick(int mode);
    // "Из файла": the file is asked for once, then reused.
    void N14Click();

    void TurnirNameOK();
    void TypeOK();
    void PlayersOK();
    void SetCurrentTour(int n);

    // "Новый турнир": empties the tournament and walks the wizard's steps.
    void miNewTurnirClick();
    void Steps();
    void ClearAllListView();

    // "Экспорт каталога": the final ratings into a catalog file, after a preview.
    void tbCatalogExportClick();
    // Shows the renewed catalog under the title; true when the user confirms it.
    bool ShowCatalogPreview(TNewCatalog& preview, const QString& title);

    // The idle rules of the window and of its frames.
    void OnIdle();

    // The reports.
    void N17Click();
    void pmPrintPopup();
    void N15Click();
    void N3Click();
    void N4Click();
    void HTML1Click();
    // "Обновлять сайт после каждого тура": the site rewritten after pairs are made or a round closed.
    void LiveSiteAfterRound();
    void N5Click();
    void N6Click();
    void N7Click();
    // Where a document of the print menu goes, in the chosen report format.
    TReportTarget ReportTarget() const;

    // Controls.
    THeaderStrip* HeaderStrip = nullptr;
    QSplitter* Splitter = nullptr;
    QTabWidget* PageControl = nullptr;
    QStackedWidget* PlayersPages = nullptr;
    QWidget* tsFixedPairs = nullptr;
    QTreeView* lvShowPlayers = nullptr;
    TRoundTabBar* TourTabs = nullptr;
    QToolBar* RoundToolBar = nullptr;
    QToolBar* ReportToolBar = nullptr;
    QCheckBox* cbNotFinished = nullptr;
    TPairsView* PairsView = nullptr;
    QTreeView* lvShowPair = nullptr; // PairsView's list
    QLabel* StatusText = nullptr;
    QMenu* PrintMenu = nullptr;
    QMenu* TestMenu = nullptr;

    // Frames and windows.
    TTurnirNameFRM* TurnirNameFRM = nullptr;
    TTypeFRM* TypeFRM = nullptr;
    TPlayersFRM* Players = nullptr;
    TCatalogFRM* Catalog = nullptr;
    TScoreFRM* Score = nullptr;
    TStandingsView* StandingsView = nullptr;
    TFixedPairsFRM* FixedPairs = nullptr;
    TFakeForm* HostForm = nullptr;
    TFakeForm* ReportForm = nullptr;
    TStepFM* StepFM = nullptr;
    QPlainTextEdit* ReportPair = nullptr;
    TParamFM* ParamFM = nullptr;
    TExportProgressWindow* ExportProgress = nullptr;

    // Commands. Menu "Турнир" and the top tool bar.
    QAction* miNewTurnir = nullptr;
    QAction* miOpen = nullptr;
    QAction* miSave = nullptr;
    QAction* miRestoreBackup = nullptr;
    QAction* miExit = nullptr;
    // Menu "Справочники".
    QAction* miPlayers = nullptr;
    QAction* miTurnirName = nullptr;
    QAction* miScore = nullptr;
    QAction* miTurnirType = nullptr;
    QAction* N13 = nullptr; // "Отчёт о создании пар"
    QAction* N17 = nullptr; // "Параметры программы"
    // Menu "Действия" and the round tool bar.
    QAction* miMakePairs = nullptr;
    QAction* miPrevTour = nullptr;
    QAction* miNextTour = nullptr;
    QAction* tbNextTour = nullptr; // its caption names the next tab
    QAction* miCancelTour = nullptr;
    QAction* miUndo = nullptr;
    QAction* miRedo = nullptr;
    QAction* miHistory = nullptr;
    QDockWidget* HistoryDock = nullptr;
    QAction* tbStartTurnir = nullptr;
    QAction* tbCloseTour = nullptr;
    QAction* acProtocols = nullptr;
    QAction* acStandings = nullptr;
    QAction* tbPrint = nullptr; // a click runs "Протоколы"
    QAction* tbTest = nullptr;
    QAction* miTestFirstWins = nullptr;
    QAction* miTestRandom = nullptr;
    QAction* miTestFirstLoses = nullptr;
    QAction* miTestDraws = nullptr;
    QAction* miTestFromFile = nullptr;
    QAction* tbAuto = nullptr;
    // The standings tool bar.
    QAction* tbPlayerReport = nullptr;
    QAction* tbNewIK = nullptr;
    QAction* tbExportCatalog = nullptr;
    // The print menu.
    QAction* miPrintPlayers = nullptr;
    QAction* miPrintStandings = nullptr;
    QAction* miPrintProtocols = nullptr;
    QAction* miPrintHTML = nullptr;
    QAction* miPrintTables = nullptr;
    QAction* miPrintTourResults = nullptr;
    QAction* miPrintCrossTable = nullptr;
    // Opens the print menu under "Печать".
    QAction* acPrintMenu = nullptr;
    // What an empty window tells the director to do first.
    TEmptyHint* PairsHint = nullptr;
    TEmptyHint* PlayersHint = nullptr;
    QAction* miPrintPairings = nullptr;
    QAction* miPrintWherePlays = nullptr;
    QAction* miPrintSwissCrossTable = nullptr;
    QAction* miPrintPlayerCard = nullptr;
    QAction* miPrintAllPlayerCards = nullptr;
    QAction* miLiveSite = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateCommands();
    void CreateMenus();
    void CreateEditMenu();
    // The file's name, "[*]" for changes to save and "только чтение".
    void ShowTitle();
    void CreateLayout();
    void CreateReportCommands();
    // Shortcuts of the round commands and reports, in their tool tips too.
    void CreateKeys();
    // A built table in a preview window of its own, whose "Печатать" exports it.
    void ShowBuiltTable(const QString& title, const TReportTable& table);
    QWidget* CreateRoundArea();
    void FormShow();
    // Shares the splitter out in proportion to what the two lists need to show whole, until the
    // user moves it.
    void FitSplitter();
    void ApplyCommandStates(const TCommandStates& states);
    void ShowHeader();
    void ShowTabs();
    void ShowTour();
    void CreateWizard();
    void ScoreInit();

    std::unique_ptr<TDialogService> FOwnDialogs;
    std::unique_ptr<TFileDialogService> FOwnFiles;
    TDialogService* FDialogs;
    TFileDialogService* FFiles;
    TTurnir FTurnir;
    QString FProgramFolder;
    TTournamentDocument FDocument{FTurnir, FProgramFolder};
    // The save dialog keeps the chosen name for the next save.
    QString FSaveFileName;
    // The tournament file of the command line, opened when the window first shows.
    QString FStartFile;
    // The results file of "Из файла", chosen once.
    QString FTestFileName;
    // Where the header and type frames wait while no window shows them.
    QWidget* FParking = nullptr;
    bool FShown = false;
    bool FSplitterMoved = false;
};
