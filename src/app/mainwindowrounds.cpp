// The round commands of the main window: start, pairs, close, the round tabs, cancelling the
// last round and the test results.
#include "mainwindow.h"

#include "app/filedialogs.h"
#include "app/pairsview.h"
#include "tournament/resultsfile.h"
#include "tournament/roundlifecycle.h"

#include <QDateTime>

bool TForm1::Run(const QString& what, const std::function<TCommandOutcome()>& command)
{
    for (;;) {
        const TCommandOutcome outcome = FDocument.Change(what, command);
        switch (outcome.Kind) {
        case TCommandKind::Done:
            if (!outcome.Message.isEmpty())
                FDialogs->ShowMessage(outcome.Message);
            return true;
        case TCommandKind::Damaged:
            if (FDialogs->Ask(outcome.Message, "Данные не верны", TButtons::YesNo) != TAnswer::Yes)
                return false;
            FDocument.GoOnWithDamage();
            break;
        case TCommandKind::Unavailable:
            return false;
        case TCommandKind::NoPairing:
        case TCommandKind::Failed:
            FDialogs->ShowMessage(outcome.Message);
            return false;
        }
    }
}

void TForm1::tbStartTurnirClick()
{
    TRoundLifecycle rounds(FTurnir);
    FTurnir.Change(rounds.StepName(TRoundStep::Start), [&rounds] { rounds.StartTurnir(); });
}

void TForm1::miMakePairsClick()
{
    // Off at once, so that the round is not paired twice; the idle update decides when it
    // is available again.
    miMakePairs->setEnabled(false);
    TRoundLifecycle rounds(FTurnir);
    Run(rounds.StepName(TRoundStep::Pairs), [&rounds] { return rounds.MakePairs(); });
    PairsView->EnterResults();
    LiveSiteAfterRound();
    FitSplitter();
}

void TForm1::tbCloseTourClick()
{
    TRoundLifecycle rounds(FTurnir);
    if (Run(rounds.StepName(TRoundStep::Close), [&rounds] { return rounds.CloseTour(); }))
        LiveSiteAfterRound();
}

void TForm1::SetTour(int t)
{
    TRoundLifecycle(FTurnir).SetTour(t);
}

void TForm1::miPrevTourClick()
{
    TRoundLifecycle(FTurnir).PrevTour();
}

void TForm1::miNextTourClick()
{
    TRoundLifecycle(FTurnir).GoToNextTour();
}

void TForm1::miDelLastTourClick()
{
    TRoundLifecycle rounds(FTurnir);
    // A damaged file is asked about first, so that the director is not asked twice.
    const QString what = rounds.StepName(TRoundStep::Cancel);
    if (Run(what, [this] { return FTurnir.DamageOutcome(); }) &&
        FDialogs->Ask(rounds.CancelQuestion(), "Подтверждение", TButtons::YesNo) == TAnswer::Yes)
        Run(what, [&rounds] { return rounds.DelLastTour(); });
}

void TForm1::TestScoresClick(int mode)
{
    // One seed from the clock per command: reseeding for every pair within the same moment
    // would give every game the same result.
    std::mt19937 random(unsigned(QDateTime::currentMSecsSinceEpoch()));
    TRoundLifecycle rounds(FTurnir);
    FTurnir.Change(rounds.StepName(TRoundStep::TestResults),
                   [&] { rounds.TestScores(TTestMode(mode), random); });
}

void TForm1::N14Click()
{
    if (FTestFileName.isEmpty())
        FTestFileName = FFiles->GetOpenFileName(
            {"Открыть", FProgramFolder, "SAV-file (*.sav)|*.sav|Any file (*.*)|*.*", "sav", QString()});
    if (FTestFileName.isEmpty())
        return;
    // A file without results is not kept: the next time another one can be chosen.
    TRoundLifecycle rounds(FTurnir);
    TResultsFile read;
    if (!Run(rounds.StepName(TRoundStep::ResultsFile, FTestFileName),
             [&] { return rounds.ScoresFromFile(FTestFileName, read); }))
        FTestFileName.clear();
}
