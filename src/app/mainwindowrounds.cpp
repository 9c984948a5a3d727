// The round commands of the main window: start, pairs, close, the round tabs, cancelling the
// last round and the test results.
#include "mainwindow.h"

#include "app/filedialogs.h"
#include "app/pairsview.h"
#include "tournament/roundlifecycle.h"

#include <QDateTime>

void TForm1::tbStartTurnirClick()
{
    TRoundLifecycle(FTurnir).StartTurnir();
}

void TForm1::miMakePairsClick()
{
    // Off at once, so that the round is not paired twice; the idle update decides when it
    // is available again.
    miMakePairs->setEnabled(false);
    FTurnir.MakePairs();
    PairsView->EnterResults();
    LiveSiteAfterRound();
    FitSplitter();
}

void TForm1::tbCloseTourClick()
{
    if (TRoundLifecycle(FTurnir).CloseTour())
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
    if (FTurnir.GoOnWithDamage() &&
        FDialogs->Ask(rounds.CancelQuestion(), "Подтверждение", TButtons::YesNo) == TAnswer::Yes)
        rounds.DelLastTour();
}

void TForm1::TestScoresClick(int mode)
{
    // One seed from the clock per command: reseeding for every pair within the same moment
    // would give every game the same result.
    std::mt19937 random(unsigned(QDateTime::currentMSecsSinceEpoch()));
    TRoundLifecycle(FTurnir).TestScores(TTestMode(mode), random);
}

void TForm1::N14Click()
{
    if (FTestFileName.isEmpty())
        FTestFileName = FFiles->GetOpenFileName(
            {"Открыть", FProgramFolder, "SAV-file (*.sav)|*.sav|Any file (*.*)|*.*", "sav", QString()});
    if (FTestFileName.isEmpty())
        return;
    if (!TRoundLifecycle(FTurnir).ScoresFromFile(FTestFileName)) {
        FDialogs->ShowMessage("Не удалось загрузить данные из файла\r\n" + FTestFileName);
        // A file without results is not kept: the next time another one can be chosen.
        FTestFileName.clear();
    }
}
