/*
 * Builds and drives the tournament's main window: the constructor picks the dialog and file
 * services, creates the set-up frames inside a hidden holder, builds commands, menus and layout,
 * and then ties TTurnir's signals to the header, tab and round views. Each time the event loop is
 * about to wait, OnIdle recomputes which commands are enabled from IdleRules and the document's
 * state. Set-up frames are shown modally by ShowInHost, called inside FTurnir.Change under a name.
 * Opening repeats FDocument.Open, answering its questions, until it opens or fails; saving goes
 * through FDocument.Save with questions about overwriting, damage and changes on disk. The first
 * showing sets the defaults and loads the command-line file, and closing offers to save.
 */
#include "mainwindow.h"

#include "app/brikeditdialog.h"
#include "app/catalogframe.h"
#include "app/dialogs.h"
#include "app/emptyhint.h"
#include "app/fakeform.h"
#include "app/filedialogs.h"
#include "app/fixedpairsframe.h"
#include "app/hallcontrol.h"
#include "app/headerstrip.h"
#include "app/listmodel.h"
#include "app/pairsview.h"
#include "app/playersframe.h"
#include "app/roundtabbar.h"
#include "app/scoreframe.h"
#include "app/standingsview.h"
#include "app/turnirnameframe.h"
#include "app/typeframe.h"
#include "app/wizard.h"
#include "model/filenames.h"
#include "tournament/idlerules.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Pairs of description and pattern, separated by '|', handed to the file dialog service for both
// opening and saving.
const QString TurnirFilter = QStringLiteral("SAV-file (*.sav)|*.sav|Any file (*.*)|*.*");

} // namespace

TForm1::TForm1(const QStringList& arguments, TDialogService* dialogs, TFileDialogService* files,
               QWidget* parent)
    : QMainWindow(parent), FProgramFolder(QDir::currentPath())
{
    // A window's own services exist only when none were given; the unique_ptr members delete them
    // with the window.
    if (!dialogs)
        FOwnDialogs = std::make_unique<TWidgetDialogs>(this);
    if (!files)
        FOwnFiles = std::make_unique<TWidgetFileDialogs>(this);
    // From here on FDialogs and FFiles are never null, whichever way the services came.
    FDialogs = dialogs ? dialogs : FOwnDialogs.get();
    FFiles = files ? files : FOwnFiles.get();
    // The tournament gets its dialog service before any frame or command can reach it.
    FTurnir.SetDialogs(FDialogs);

    setWindowState(windowState() | Qt::WindowMaximized);
    DebugMode = DebugArgument(arguments);
    FStartFile = FileArgument(arguments);

    // The set-up frames live in this hidden holder while no dialog shows them; ShowInHost moves a
    // frame into HostForm and then back to its parent.
    FParking = new THiddenFM(this);
    TurnirNameFRM = new TTurnirNameFRM(FParking);
    TypeFRM = new TTypeFRM(FParking);
    Catalog = new TCatalogFRM(FTurnir.Catalog(), *FFiles, FProgramFolder, FParking);
    Score = new TScoreFRM(FTurnir, FParking);
    // HostForm hosts the set-up frames, and ReportForm shows the read-only pairing report memo.
    HostForm = new TFakeForm(FDialogs, FFiles, FProgramFolder, this);
    ReportForm = new TFakeForm(FDialogs, FFiles, FProgramFolder, this);
    ReportPair = new QPlainTextEdit;
    ReportPair->setReadOnly(true);
    ReportPair->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ReportForm->SetMemo(ReportPair);

    // CreateMenus and CreateLayout add the actions that CreateCommands made, so CreateCommands has
    // to run first.
    CreateCommands();
    CreateMenus();
    CreateReportCommands();
    CreateLayout();
    CreateKeys();
    CreateWizard();

    connect(&FTurnir, &TTurnir::HeaderChanged, this, &TForm1::ShowHeader);
    connect(&FTurnir, &TTurnir::TabsChanged, this, &TForm1::ShowTabs);
    connect(&FTurnir, &TTurnir::TourChanged, this, &TForm1::ShowTour);
    // aboutToBlock fires each time the event loop is about to wait, so OnIdle runs after every
    // burst of events.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &TForm1::OnIdle);
    // Fills the views once now, without waiting for the first signals.
    ShowHeader();
    ShowTabs();
    ShowTour();
    // What the window set up is nothing to save.
    FDocument.New();
    // Shown after New, so the title starts without the "[*]" mark of unsaved changes.
    ShowTitle();
}

// The views show lists that FTurnir owns, and QWidget's destructor still lays them out after
// the members are gone: the child widgets go while the lists are there.
TForm1::~TForm1()
{
    // Only direct children are deleted here; their own children go with them.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

// ---- building the window

void TForm1::CreateCommands()
{
    // Each action is parented to the window, and an empty shortcut leaves the action without one.
    const auto command = [this](const QString& caption, const QString& shortcut = QString()) {
        auto* action = new QAction(caption, this);
        if (!shortcut.isEmpty())
            action->setShortcut(QKeySequence(shortcut));
        return action;
    };
    miNewTurnir = command("&Новый турнир", "Ctrl+N");
    miNewTurnir->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    miOpen = command("&Открыть", "Ctrl+O");
    miOpen->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    miSave = command("&Сохранить", "Ctrl+S");
    miSave->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    miRestoreBackup = command("Восстановить из &копии…");
    // Exit runs QWidget::close, so it goes through the questions in closeEvent like any other way
    // of closing.
    miExit = command("&Выход", "Alt+F4");
    miExit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    connect(miNewTurnir, &QAction::triggered, this, &TForm1::miNewTurnirClick);
    connect(miOpen, &QAction::triggered, this, &TForm1::miOpenClick);
    connect(miSave, &QAction::triggered, this, &TForm1::miSaveClick);
    connect(miRestoreBackup, &QAction::triggered, this, &TForm1::miRestoreBackupClick);
    connect(miExit, &QAction::triggered, this, &QWidget::close);

    miPlayers = command("&Игроки");
    miTurnirName = command("&Название турнира");
    miScore = command("&Система очков");
    miTurnirType = command("&Тип турнира");
    N13 = command("&Отчёт о создании пар");
    N17 = command("&Параметры программы");
    // Each passes 1, because the Show methods act only on wParam 1.
    connect(miTurnirName, &QAction::triggered, this, [this] { ShowTurnirName(1); });
    connect(miTurnirType, &QAction::triggered, this, [this] { ShowTurnirType(1); });
    connect(miPlayers, &QAction::triggered, this, [this] { ShowCatalog(1); });
    connect(miScore, &QAction::triggered, this, [this] { ShowScore(1); });
    connect(N13, &QAction::triggered, this, &TForm1::N13Click);

    miMakePairs = command("&Создать пары");
    miPrevTour = command("&Предыдущий тур");
    miNextTour = command("С&ледующий тур");
    tbNextTour = command("Следующий тур");
    // One command, two places: the button names the next tab, the menu item does not.
    connect(tbNextTour, &QAction::triggered, miNextTour, &QAction::trigger);
    miCancelTour = command("&Отменить последний тур");
    tbStartTurnir = command("Начать турнир");
    tbCloseTour = command("Закончить тур");
    acProtocols = command("Протоколы");
    acStandings = command("Положение");
    tbPrint = command("Печать");
    // A click on the main part of "Печать" runs "Протоколы"; the arrow opens the print menu.
    connect(tbPrint, &QAction::triggered, acProtocols, &QAction::trigger);
    tbTest = command("(Тест)");
    miTestFirstWins = command("&Первый выигрывает");
    miTestRandom = command("&Случайный выигрыш");
    miTestFirstLoses = command("Первый про&игрывает");
    miTestDraws = command("&Все ничьи");
    miTestFromFile = command("Из &файла");
    tbAuto = command("(Авто)");
    // Known from the start, so that the tool bar is measured as it will show.
    tbTest->setVisible(DebugMode);
    tbAuto->setVisible(DebugMode);
    connect(tbAuto, &QAction::triggered, this, &TForm1::tbAutoClick);
    connect(tbStartTurnir, &QAction::triggered, this, &TForm1::tbStartTurnirClick);
    connect(miMakePairs, &QAction::triggered, this, &TForm1::miMakePairsClick);
    connect(tbCloseTour, &QAction::triggered, this, &TForm1::tbCloseTourClick);
    connect(miPrevTour, &QAction::triggered, this, &TForm1::miPrevTourClick);
    connect(miNextTour, &QAction::triggered, this, &TForm1::miNextTourClick);
    connect(miCancelTour, &QAction::triggered, this, &TForm1::miDelLastTourClick);
    // The index becomes the test mode: 0 first wins, 1 random, 2 first loses, 3 draws. "Из файла"
    // is connected apart, to N14Click.
    const QList<QAction*> tests = {miTestFirstWins, miTestRandom, miTestFirstLoses, miTestDraws};
    for (int mode = 0; mode < tests.size(); ++mode)
        connect(tests[mode], &QAction::triggered, this, [this, mode] { TestScoresClick(mode); });
    connect(miTestFromFile, &QAction::triggered, this, &TForm1::N14Click);

    tbExportCatalog = command("Экспорт каталога");
    connect(tbExportCatalog, &QAction::triggered, this, &TForm1::tbCatalogExportClick);

    miPrintPlayers = command("&Список игроков");
    miPrintStandings = command("&Положение игроков");
    miPrintProtocols = command("Пр&отоколы");
    connect(miPrintProtocols, &QAction::triggered, acProtocols, &QAction::trigger);
    miPrintHTML = command("&HTML");
    miPrintTables = command("&Использование столов");
    miPrintTourResults = command("&Результаты по турам");
    miPrintCrossTable = command("&Турнирная таблица");
    miPrintPairings = command("П&ары тура");
    miPrintWherePlays = command("&Где играет");
    miPrintSwissCrossTable = command("Турнирная таблица по &местам");
    miPrintPlayerCard = command("Отч&ет об игроке");
    miPrintAllPlayerCards = command("Отчет об игроке для &всех игроков");
    miLiveSite = command("О&бновлять сайт после каждого тура");
    // Checkable, so the print menu shows whether the site is rewritten after each round.
    miLiveSite->setCheckable(true);
}

void TForm1::CreateMenus()
{
    QMenu* turnir = menuBar()->addMenu("&Турнир");
    turnir->addActions({miNewTurnir, miOpen, miSave});
    turnir->addSeparator();
    turnir->addAction(miRestoreBackup);
    turnir->addSeparator();
    // "Сервер в зале" and "Результаты из зала": the window's child, found by the reports.
    auto* hall = new THallControl(FDocument, *FDialogs, this);
    turnir->addActions({hall->ServerAction(), hall->ResultsAction()});
    turnir->addSeparator();
    turnir->addAction(miExit);
    // Menus show in the order they are added, so the edit menu comes between "Турнир" and
    // "Справочники".
    CreateEditMenu();

    QMenu* books = menuBar()->addMenu("&Справочники");
    books->addActions({miPlayers, miTurnirName, miScore, miTurnirType});
    books->addSeparator();
    books->addActions({N13, N17});

    QMenu* actions = menuBar()->addMenu("&Действия");
    actions->addActions({miMakePairs, miPrevTour, miNextTour});
    actions->addSeparator();
    actions->addAction(miCancelTour);

    // The print menu is not on the menu bar; it opens only from the "Печать" tool button.
    PrintMenu = new QMenu(this);
    PrintMenu->addActions({miPrintPlayers, miPrintStandings, miPrintProtocols, miPrintPairings,
                           miPrintWherePlays, miPrintPlayerCard, miPrintAllPlayerCards, miPrintHTML,
                           miLiveSite, miPrintTables, miPrintTourResults, miPrintCrossTable,
                           miPrintSwissCrossTable});
    tbPrint->setMenu(PrintMenu);
    TestMenu = new QMenu(this);
    TestMenu->addActions({miTestFirstWins, miTestRandom, miTestFirstLoses, miTestDraws, miTestFromFile});
    tbTest->setMenu(TestMenu);

    // The object name lets QMainWindow::saveState identify the tool bar.
    QToolBar* top = addToolBar("Турнир");
    top->setObjectName("TopToolBar");
    top->setMovable(false);
    top->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    top->addActions({miNewTurnir, miOpen, miSave, miExit});
}

void TForm1::CreateLayout()
{
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    HeaderStrip = new THeaderStrip(central);
    connect(HeaderStrip, &THeaderStrip::TurnirNameRequested, this, [this] { ShowTurnirName(1); });
    connect(HeaderStrip, &THeaderStrip::TurnirTypeRequested, this, [this] { ShowTurnirType(1); });
    connect(HeaderStrip, &THeaderStrip::CatalogRequested, miPlayers, &QAction::trigger);
    layout->addWidget(HeaderStrip);

    Splitter = new QSplitter(Qt::Horizontal, central);
    PageControl = new QTabWidget(Splitter);
    // Page 0 is the participants editor and page 1 the standings; ShowTour switches to page 1 once
    // the current round is above 0.
    PlayersPages = new QStackedWidget;
    Players = new TPlayersFRM(FTurnir.Participants(), PlayersPages);
    connect(Players->tbAdd, &QAction::triggered, miPlayers, &QAction::trigger);
    connect(Players->tbEdit, &QAction::triggered, this, &TForm1::EditParticipant);
    // The deletion counts as done when FTurnir.BrikDelete returns a nonzero value.
    Players->BrikDelete = [this](TBrik* participant) { return FTurnir.BrikDelete(participant) != 0; };
    Players->Change = [this](const QString& what, const std::function<void()>& change) {
        FTurnir.Change(what, change);
    };
    connect(Players, &TPlayersFRM::PlayersChanged, this, &TForm1::PlayersOK);
    PlayersPages->addWidget(Players);

    // The standings view brings "Отчет об игроке" and "Рассчитать новый ИК" with their enabling.
    StandingsView = new TStandingsView(FTurnir, *FDialogs);
    // A fresh player dialog is built for each edit, and its Edit result tells the view whether the
    // player changed.
    StandingsView->EditPlayer = [this](TBrik& player) { return TBrikEditFM(this).Edit(&player); };
    // Borrowed from the standings view, so that ApplyCommandStates can enable them with the other
    // commands.
    lvShowPlayers = StandingsView->lv();
    tbPlayerReport = StandingsView->tbPlayerReport();
    tbNewIK = StandingsView->tbNewIK();
    StandingsView->ToolBar()->addAction(tbExportCatalog);
    PlayersPages->addWidget(StandingsView);
    PageControl->addTab(PlayersPages, "Игроки");

    // The same widget serves as the fixed pairs frame and as its tab page.
    FixedPairs = new TFixedPairsFRM(FTurnir);
    tsFixedPairs = FixedPairs;
    PageControl->addTab(tsFixedPairs, "Фиксированные пары");

    Splitter->addWidget(PageControl);
    Splitter->addWidget(CreateRoundArea());
    // The stretch factors share out later resizes only; FormShow sets the first sizes itself.
    Splitter->setStretchFactor(0, 65);
    Splitter->setStretchFactor(1, 35);
    layout->addWidget(Splitter, 1);
    setCentralWidget(central);

    StatusText = new QLabel("Версия программы: 1.29 от 01.10.2018", this);
    statusBar()->addWidget(StatusText);
}

QWidget* TForm1::CreateRoundArea()
{
    // Created without a parent; adding it to the splitter gives it one.
    auto* area = new QWidget;
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The round commands take two rows, so that every caption stays whole beside the standings.
    RoundToolBar = new QToolBar(area);
    RoundToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    RoundToolBar->addActions({miMakePairs, tbCloseTour, miPrevTour, tbNextTour});
    ReportToolBar = new QToolBar(area);
    ReportToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ReportToolBar->addActions({tbStartTurnir, acProtocols, acStandings, tbPrint, tbTest, tbAuto});
    // widgetForAction finds the button only after the action is added; the cast also guards
    // against a null result.
    if (auto* print = qobject_cast<QToolButton*>(ReportToolBar->widgetForAction(tbPrint)))
        print->setPopupMode(QToolButton::MenuButtonPopup);
    if (auto* test = qobject_cast<QToolButton*>(ReportToolBar->widgetForAction(tbTest)))
        test->setPopupMode(QToolButton::InstantPopup);
    layout->addWidget(RoundToolBar);
    layout->addWidget(ReportToolBar);

    auto* strip = new QWidget(area);
    auto* stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(6, 2, 6, 2);
    cbNotFinished = new QCheckBox("Только незавершенные", strip);
    // ShowTour sets this box with its signals blocked, so only the user's clicks change the
    // filter.
    connect(cbNotFinished, &QCheckBox::toggled, this,
            [this](bool on) { FTurnir.Pairs().SetUnfinishedOnly(on); });
    stripLayout->addWidget(cbNotFinished);
    stripLayout->addStretch(1);
    layout->addWidget(strip);

    auto* rounds = new QHBoxLayout;
    rounds->setSpacing(0);
    TourTabs = new TRoundTabBar(area);
    // The tab index goes to SetTour; ShowTabs and ShowTour block the bar's signals, so only the
    // user's choice of tab reaches it.
    connect(TourTabs, &QTabBar::currentChanged, this, &TForm1::SetTour);
    PairsView = new TPairsView(FDocument, *FDialogs, area);
    lvShowPair = PairsView->lv();
    rounds->addWidget(TourTabs, 0, Qt::AlignTop);
    rounds->addWidget(PairsView, 1);
    layout->addLayout(rounds, 1);
    return area;
}

// ---- showing the tournament

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // FormShow runs only at the first showing, when the splitter already has its real width.
    if (!FShown) {
        FShown = true;
        FormShow();
    }
}

void TForm1::FormShow()
{
    // A fresh window starts with pairing system 0 and 11 rounds, and the type frame shows these
    // values.
    TurnirNameFRM->SetTeamCount(1);
    Players->setMinimumWidth(0);
    FTurnir.Setup.PairSystem = 0;
    FTurnir.Setup.TourCount = 11;
    TypeFRM->LoadFrom(FTurnir.Setup);
    SetCurrentTour(0);
    // The page control takes 65 % of the width, but the round commands keep room for every
    // caption: none of them goes behind the tool bar's extension button.
    RoundToolBar->parentWidget()->setMinimumWidth(
        std::max(RoundToolBar->sizeHint().width(), ReportToolBar->sizeHint().width()));
    // The right side takes what is left over, so the two sizes add up to w: for w = 1001 they are
    // 650 and 351.
    const int w = Splitter->width();
    Splitter->setSizes({w * 65 / 100, w - w * 65 / 100});
    // One drag by the user stops FitSplitter from then on.
    connect(Splitter, &QSplitter::splitterMoved, this, [this] { FSplitterMoved = true; });
    // Each round shown, and each file opened, has lists of its own to fit.
    connect(&FTurnir, &TTurnir::TourChanged, this, &TForm1::FitSplitter);
    connect(&FTurnir, &TTurnir::Loaded, this, &TForm1::FitSplitter);
    // Without a file the start still offers the copy of a tournament that was never saved.
    LoadTurnir(FStartFile);
}

void TForm1::FitSplitter()
{
    // Once the user has placed the splitter, it is never refitted.
    if (FSplitterMoved)
        return;
    // Page 0 shows the participants list, any other page the standings list.
    QTreeView* players = PlayersPages->currentIndex() == 0 ? Players->lv : lvShowPlayers;
    // Besides its list each side holds its frames, and the round tabs beside the pairs.
    const int left = WholeWidth(players) + std::max(PageControl->width() - players->width(), 0);
    // The right side never gets less than the minimum width the round commands need.
    const int right = std::max(RoundToolBar->parentWidget()->minimumWidth(),
                               WholeWidth(lvShowPair) + TourTabs->sizeHint().width());
    // The handle's width is taken off, so the two sizes fill exactly the space the lists can use.
    const int w = Splitter->width() - Splitter->handleWidth();
    // This guards the division below against a splitter not yet laid out and against two empty
    // sides.
    if (w <= 0 || left + right <= 0)
        return;
    // The product is taken in 64 bits so that it cannot overflow: w = 1200, left = 600 and right =
    // 300 give 800 and 400.
    const int first = int(qint64(w) * left / (left + right));
    Splitter->setSizes({first, w - first});
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FTurnir.Participants().SetTeamCount(1);
}

void TForm1::ShowHeader()
{
    HeaderStrip->ShowTexts(FTurnir.Header());
}

void TForm1::ShowTabs()
{
    // With the signals blocked, removing and adding tabs never calls SetTour.
    const QSignalBlocker blocker(TourTabs);
    while (TourTabs->count() > 0)
        TourTabs->removeTab(TourTabs->count() - 1);
    for (const QString& tab : FTurnir.Tabs())
        TourTabs->addTab(tab);
    // The tab to select comes from FTurnir, not from what the bar had before.
    TourTabs->setCurrentIndex(FTurnir.TabIndex());
}

void TForm1::ShowTour()
{
    {
        const QSignalBlocker blocker(TourTabs);
        // This moves the bar to the tournament's round without sending the change back through
        // SetTour.
        TourTabs->setCurrentIndex(FTurnir.TabIndex());
    }
    TourTabs->update();
    {
        const QSignalBlocker blocker(cbNotFinished);
        // Blocked, so that mirroring the filter does not call SetUnfinishedOnly again.
        cbNotFinished->setChecked(FTurnir.Pairs().UnfinishedOnly());
    }
    // The standings replace the participants editor from round 1 on.
    PlayersPages->setCurrentIndex(FTurnir.CurrentTour() > 0 ? 1 : 0);
    FTurnir.Pairs().RefreshAll();
}

void TForm1::SetCurrentTour(int n)
{
    FTurnir.SetCurrentTour(n);
}

void TForm1::TurnirNameOK()
{
    TurnirNameFRM->StoreTo(FTurnir.Setup);
    FTurnir.TurnirNameOK();
}

void TForm1::TypeOK()
{
    TypeFRM->StoreTo(FTurnir.Setup);
    // The team count comes from the name frame and is set after the type frame has stored its
    // fields.
    FTurnir.Setup.TeamCount = TurnirNameFRM->GetTeamCount();
    FTurnir.TypeOK();
}

void TForm1::PlayersOK()
{
    FTurnir.PlayersOK();
}

// ---- the host window

void TForm1::ShowInHost(QWidget* frame, const QString& caption, const std::function<void()>& onOk)
{
    // Remembers the frame's parent, the hidden holder, so that TakeContent puts the frame back
    // there whatever the result.
    QWidget* home = frame->parentWidget();
    HostForm->ReportFullName.clear();
    HostForm->setWindowTitle(caption);
    HostForm->SetContent(frame);
    const int result = HostForm->exec();
    HostForm->TakeContent(home);
    // onOk runs only when the dialog was accepted; a cancel leaves Setup as it was.
    if (result == QDialog::Accepted && onOk)
        onOk();
}

void TForm1::ShowTurnirName(int wParam)
{
    if (wParam != 1)
        return;
    // Every showing starts from the published header: a cancelled edit leaves no trace.
    TurnirNameFRM->LoadFrom(FTurnir.Setup);
    // The whole modal edit runs through FTurnir.Change under the name "Название турнира".
    FTurnir.Change("Название турнира",
                   [this] { ShowInHost(TurnirNameFRM, "Название турнира", [this] { TurnirNameOK(); }); });
}

void TForm1::ShowTurnirType(int wParam)
{
    if (wParam != 1)
        return;
    TypeFRM->LoadFrom(FTurnir.Setup);
    FTurnir.Change("Тип турнира", [this] { ShowInHost(TypeFRM, "Тип турнира", [this] { TypeOK(); }); });
}

void TForm1::ShowCatalog(int wParam)
{
    if (wParam != 1)
        return;
    FTurnir.Change("Игроки", [this] {
        // There is no onOk here, because the catalog's effect is applied below whichever way the
        // window closed.
        ShowInHost(Catalog, "Игроки", {});
        // Checks made in the catalog change the participants however the window closed.
        PlayersOK();
    });
}

void TForm1::ShowScore(int wParam)
{
    if (wParam != 1)
        return;
    FTurnir.Change("Система очков", [this] {
        ShowInHost(Score, "Система очков", {});
        // Both lists show what the frame left, however the window closed.
        Score->RefreshLists();
    });
}

void TForm1::EditParticipant()
{
    // Null when no participant is selected; then nothing happens.
    TBrik* participant = Players->SelectedBrik();
    if (!participant)
        return;
    FTurnir.Change("Редактировать " + participant->FIO, [&] {
        // WMBrikChange follows only when the dialog reports that the participant changed.
        if (TBrikEditFM(this).Edit(participant))
            FTurnir.WMBrikChange();
    });
}

void TForm1::N13Click()
{
    // The pairing report's lines are joined with line breaks and shown modally.
    ReportPair->setPlainText(FTurnir.ReportPair.Lines().join('\n'));
    ReportForm->setWindowTitle("Отчёт о создании пар");
    ReportForm->exec();
}

// ---- the tournament file

static bool IsDebugSwitch(const QString& argument)
{
    // The comparison ignores case, so "debug" and "Debug" count too.
    return argument.toUpper() == "DEBUG";
}

bool TForm1::DebugArgument(const QStringList& arguments)
{
    // Only the two arguments after the program's name count: ["prog", "t.sav", "debug"] gives
    // true, and a third argument is ignored.
    const QStringList given = arguments.mid(1, 2);
    return std::any_of(given.begin(), given.end(), IsDebugSwitch);
}

QString TForm1::FileArgument(const QStringList& arguments)
{
    // The first of those two that is not the switch: ["prog", "DEBUG", "t.sav"] gives "t.sav", and
    // ["prog"] gives an empty name.
    for (const QString& argument : arguments.mid(1, 2))
        if (!IsDebugSwitch(argument))
            return argument;
    return QString();
}

void TForm1::miOpenClick()
{
    // If the user cancels the save question, or the save fails, the current tournament stays.
    if (!SaveChangesFirst())
        return;
    const QString name = FFiles->GetOpenFileName({"Открыть", FProgramFolder, TurnirFilter, "sav", QString()});
    // A cancelled dialog gives an empty name, and nothing is opened.
    if (!name.isEmpty())
        LoadTurnir(name);
}

void TForm1::LoadTurnir(const QString& fileName)
{
    // The answers pile up in choices across the loop, so each call to Open sees every answer given
    // so far; the loop ends when the file opens, fails, or the user cancels.
    TOpenChoices choices;
    for (;;) {
        const TOpenOutcome outcome = FDocument.Open(fileName, choices);
        switch (outcome.Kind) {
        case TOpenKind::Held:
            // For a lock that can be broken, Yes breaks it, No opens the file read-only and Cancel
            // stops; otherwise only OK and read-only remain.
            if (outcome.Breakable) {
                const TAnswer answer = FDialogs->Ask(outcome.Message, "Подтверждение", TButtons::YesNoCancel);
                if (answer == TAnswer::Cancel)
                    return;
                (answer == TAnswer::Yes ? choices.BreakLock : choices.ReadOnly) = true;
            } else if (FDialogs->Ask(outcome.Message, "Подтверждение", TButtons::OkCancel) == TAnswer::Ok)
                choices.ReadOnly = true;
            else
                return;
            break;
        case TOpenKind::CopyFound:
            // Yes restores the recovery copy found; any other answer discards it.
            choices.Copy = FDialogs->Ask(outcome.Message, "Подтверждение", TButtons::YesNo) == TAnswer::Yes
                               ? TOpenChoices::TCopy::Restore
                               : TOpenChoices::TCopy::Discard;
            break;
        case TOpenKind::Damaged:
        case TOpenKind::Unreadable:
            // The title is redrawn after the failure as well.
            FDialogs->ShowMessage(outcome.Message, "Данные не верны");
            ShowTitle();
            return;
        case TOpenKind::Opened:
            ShowTitle();
            return;
        }
    }
}

void TForm1::tbAutoClick()
{
    // A fixed test file in the program folder, opened with the same questions as any other.
    LoadTurnir(QDir(FProgramFolder).filePath("20180410(test).sav"));
}

bool TForm1::miSaveClick()
{
    // The name last chosen is offered again; before any save, the offer is a file-safe form of the
    // tournament's saving name.
    const QString proposed = FSaveFileName.isEmpty() ? FileNameSafe(FTurnir.SavingName()) : FSaveFileName;
    const QString chosen =
        FFiles->GetSaveFileName({"Сохранить", FProgramFolder, TurnirFilter, "sav", proposed});
    if (chosen.isEmpty())
        return false;
    // Adds the "sav" extension by default, then makes the path absolute with native separators.
    const QString name =
        QDir::toNativeSeparators(QFileInfo(WithDefaultExt(chosen, "sav")).absoluteFilePath());
    // Remembered even when the overwrite question below is refused.
    FSaveFileName = name;
    if (QFileInfo::exists(name) && FDialogs->Ask("Вы уверены что хотите перезаписать файл " + name,
                                                 "Файл уже существует", TButtons::OkCancel) != TAnswer::Ok)
        return false;
    // "Нет" saves the file marked damaged, so that it is not taken for a whole one.
    if (!FTurnir.DamageMark().isEmpty() &&
        FDialogs->Ask("Турнир загружен из поврежденного файла:\r\n" + FTurnir.DamageMark() +
                          "\r\nСохранить его как исправный? Потерянные записи не вернутся.",
                      "Подтверждение", TButtons::YesNo) == TAnswer::Yes)
        FTurnir.ConfirmDamage();
    TSaveOutcome outcome = FDocument.Save(name);
    // After the user's Yes, the save is tried again with its second argument true; No keeps the
    // file on disk as it is.
    if (outcome.Kind == TSaveKind::ChangedOnDisk) {
        if (FDialogs->Ask(outcome.Message, "Подтверждение", TButtons::YesNo) != TAnswer::Yes)
            return false;
        outcome = FDocument.Save(name, true);
    }
    // Saved, the message is a warning.
    if (!outcome.Message.isEmpty())
        FDialogs->ShowMessage(outcome.Message);
    // Any outcome other than Saved counts as a failed save, and the title stays as it was.
    if (outcome.Kind != TSaveKind::Saved)
        return false;
    ShowTitle();
    return true;
}

bool TForm1::SaveChangesFirst()
{
    // With nothing changed there is no question, and the caller goes on.
    if (!FDocument.IsModified())
        return true;
    switch (FDialogs->Ask("Сохранить изменения в турнире?", "Подтверждение", TButtons::YesNoCancel)) {
    case TAnswer::Yes:
        // Yes goes on only when the save succeeds.
        return miSaveClick();
    case TAnswer::No:
        return true;
    default:
        // Cancel, or any other answer, keeps the user with the changes.
        return false;
    }
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // The closing question comes first; a refusal keeps the window open without the offer to save.
    if (FDialogs->Ask("Закрыть программу?", "Подтверждение", TButtons::YesNo) != TAnswer::Yes) {
        event->ignore();
        return;
    }
    // The offer comes only for changes since the last save or load. A cancelled or failed save
    // keeps the window open with them; given up, they go with their recovery copy.
    if (!SaveChangesFirst()) {
        event->ignore();
        return;
    }
    // Reached only after the changes were saved or given up.
    FDocument.Discard();
    event->accept();
}

// ---- idle rules

void TForm1::OnIdle()
{
    // Each frame applies its own idle rules first, then the empty hints refresh, then the window's
    // commands follow IdleRules.
    Players->OnIdle();
    Catalog->OnIdle();
    Score->OnIdle();
    FixedPairs->OnIdle();
    StepFM->OnIdle();
    PairsHint->Refresh();
    PlayersHint->Refresh();
    // IdleRules gets the debug mode and whether a player is selected in the standings.
    ApplyCommandStates(IdleRules(FTurnir, {DebugMode, StandingsView->SelectedPlayer() != nullptr}));
}

void TForm1::ApplyCommandStates(const TCommandStates& s)
{
    miMakePairs->setEnabled(s.MakePairs);
    tbStartTurnir->setEnabled(s.StartTurnir);
    tbCloseTour->setEnabled(s.CloseTour);
    cbNotFinished->setEnabled(s.NotFinishedOnly);
    miPrevTour->setEnabled(s.PrevTour);
    miNextTour->setEnabled(s.NextTour);
    // The menu item and the button share one rule, but only the button's caption names the next
    // tab.
    tbNextTour->setEnabled(s.NextTour);
    tbNextTour->setText(s.NextTourCaption);
    tbTest->setVisible(s.TestVisible);
    tbTest->setEnabled(s.TestEnabled);
    tbAuto->setVisible(s.AutoVisible);
    miPrintStandings->setEnabled(s.StandingsReport);
    acStandings->setEnabled(s.StandingsReport);
    miPrintPlayers->setEnabled(s.PlayersList);
    miPrintProtocols->setEnabled(s.Protocols);
    // The pairings, "Где играет" and the protocols all follow the protocols rule.
    miPrintPairings->setEnabled(s.Protocols);
    miPrintWherePlays->setEnabled(s.Protocols);
    acProtocols->setEnabled(s.Protocols);
    tbPlayerReport->setEnabled(s.PlayerReport);
    miPrintPlayerCard->setEnabled(s.PlayerReport);
    // The cards for all players follow the standings rule, not the rule for the selected player.
    miPrintAllPlayerCards->setEnabled(s.StandingsReport);
    tbNewIK->setEnabled(s.NewRating);
    tbExportCatalog->setEnabled(s.ExportCatalog);
    miCancelTour->setEnabled(s.CancelTour);
    // The caption comes from the rules each time, with "&" put in front so that its first letter
    // is the mnemonic.
    miCancelTour->setText("&" + s.CancelTourCaption);
    miUndo->setEnabled(FDocument.History().canUndo());
    miRedo->setEnabled(FDocument.History().canRedo());
    // A backup can be restored only when the tournament has a file name.
    miRestoreBackup->setEnabled(!FDocument.FileName().isEmpty());
    // Read-only, nothing that would change the tournament is offered.
    if (FDocument.IsFrozen())
        for (QAction* command :
             {miMakePairs, tbStartTurnir, tbCloseTour, tbTest, miCancelTour, miUndo, miRedo, miRestoreBackup,
              miPlayers, miTurnirName, miScore, miTurnirType, Players->tbAdd, Players->tbEdit, Players->tbDel,
              Players->tbUp, Players->tbDown, Players->tbShuffle})
            command->setEnabled(false);
}
