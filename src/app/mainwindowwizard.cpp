// The main window's "Новый турнир": emptying the tournament and walking the wizard's steps.
#include "mainwindow.h"

#include "app/catalogframe.h"
#include "app/scoreframe.h"
#include "app/turnirnameframe.h"
#include "app/typeframe.h"
#include "app/wizard.h"
#include "model/logfile.h"

#include <QFile>
#include <QTreeView>

// Links the wizard's frames in the order name, type, scoring, players. OK and Cancel name the
// frame of the next or previous step, which TStep::StepOf turns back into a step. Hidden names
// FParking, where Steps moves a step's frame once its dialog closes.
void TForm1::CreateWizard()
{
    StepFM = new TStepFM(*FDialogs, this);
    TScoreFRM* score = Score;

    auto* name = new TStep(TurnirNameFRM, "Название турнира");
    name->FinalProc = [this] { TurnirNameOK(); };
    name->OK = TypeFRM;
    name->Hidden = FParking;

    auto* type = new TStep(TypeFRM, "Тип турнира");
    type->FinalProc = [this] { TypeOK(); };
    type->Cancel = TurnirNameFRM;
    type->OK = score;
    type->Hidden = FParking;

    auto* scoring = new TStep(score, "Система очков");
    scoring->InitProc = [this] { ScoreInit(); };
    scoring->Cancel = TypeFRM;
    scoring->OK = Catalog;

    auto* players = new TStep(Catalog, "Игроки");
    players->InitProc = [this] {
        // players.txt of the working folder shows at once, without waiting for "Загрузить".
        if (FTurnir.Catalog().List().Count() == 0 && QFile::exists("players.txt"))
            Catalog->miLoadCatalogClick("players.txt");
        // The catalog's columns are fitted to the list view's width each time the step is entered.
        FTurnir.Catalog().List().lvResize(Catalog->lv->width());
    };
    players->FinalProc = [this] { PlayersOK(); };
    // "Forward" is allowed only once there are at least two players.
    players->EnableForward = [this] { return FTurnir.Players().RowCount() >= 2; };
    players->Cancel = score;
    players->Hidden = FParking;
}

// Runs on every entry to the scoring step, including coming back from "Игроки", so the scoring is
// reset each time.
void TForm1::ScoreInit()
{
    FTurnir.Score().Initialize();
    Score->RefreshLists();
}

void TForm1::miNewTurnirClick()
{
    // Standings, pairs, players, catalog rows or a started round all count as data. An empty
    // tournament starts without asking.
    const bool hasData = FTurnir.Standings().Count() > 0 || FTurnir.Pairs().Count() > 0 ||
                         FTurnir.Players().Count() > 0 || FTurnir.Catalog().List().Count() > 0 ||
                         FTurnir.CurrentTour() > 0;
    if (hasData && FDialogs->Ask("Начать новый турнир?", "Подтверждение", TButtons::YesNo) != TAnswer::Yes)
        return;
    if (!SaveChangesFirst())
        return;
    ClearAllListView();
    // The new tournament has no file yet: the old one is free for another window, and its
    // recovery copy is "Новый турнир.recovery".
    FDocument.New();
    // The whole wizard runs inside one Change named "Новый турнир".
    FTurnir.Change("Новый турнир", [this] { Steps(); });
    ShowTitle();
    QFile::remove(LogFileName());
}

void TForm1::ClearAllListView()
{
    TurnirNameFRM->Clear();
    TypeFRM->Clear();
    Catalog->bbClearFilterClick();
    FTurnir.ClearAllListView();
}

// The wizard's loop: each step shows its frame in StepFM until the dialog returns forward, back or
// rejected.
void TForm1::Steps()
{
    StepFM->SetFrame(TurnirNameFRM);
    TStep* step = TStep::StepOf(TurnirNameFRM);
    while (step) {
        StepFM->SetStepName(step->Name);
        StepFM->EnableForward = step->EnableForward;
        if (step->InitProc)
            step->InitProc();
        StepFM->OnIdle();
        const int result = StepFM->exec();
        if (step->Hidden)
            StepFM->TakeFrame(step->Hidden);

        TStep* next = step;
        // Only "Forward" runs the step's FinalProc; "Back" leaves without it. Any other result
        // keeps next equal to step, so the same step is shown again.
        if (result == TStepFM::mrForward) {
            if (step->FinalProc)
                step->FinalProc();
            next = TStep::StepOf(step->OK);
        } else if (result == QDialog::Rejected) {
            next = nullptr;
        } else if (result == TStepFM::mrBack) {
            next = TStep::StepOf(step->Cancel);
        }
        // A null next ends the loop: the dialog was rejected, or the step's OK or Cancel leads to
        // no step.
        if (next)
            StepFM->SetFrame(next->Parent);
        step = next;
    }
    // The forward test belongs to the last step and is cleared so that it does not outlive the
    // wizard.
    StepFM->EnableForward = nullptr;
}
