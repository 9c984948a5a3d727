// The round commands of the main window: start, pairs, close, the round tabs, cancelling the
// last round and the test results.
#include "mainwindow.h"

#include "app/filedialogs.h"
#include "app/pairsview.h"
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
            FTurnir.AcceptDamage();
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
    FTurnir.Change("Начать турнир", [this] { TRoundLifecycle(FTurnir).StartTurnir(); });
}

void TForm1::miMakePairsClick()
{
    // Off at once, so that the round is not paired twice; the idle update decides when it
    // is available again.
    miMakePairs->setEnabled(false);
    Run("Создать пары, тур " + QString::number(FTurnir.CurrentTour()),
        [this] { return TRoundLifecycle(FTurnir).MakePairs(); });
    PairsView->EnterResults();
    LiveSiteAfterRound();
    FitSplitter();
}

void TForm1::tbCloseTourClick()
{
    if (Run("Закончить тур " + QString::number(FTurnir.CurrentTour()),
            [this] { return TRoundLifecycle(FTurnir).CloseTour(); }))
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
    const QString what = "Отменить " + QString::number(FTurnir.CurrentTour()) + "-й тур";
    if (Run(what, [this] { return FTurnir.DamageOutcome(); }) &&
        FDialogs->Ask(rounds.CancelQuestion(), "Подтверждение", TButtons::YesNo) == TAnswer::Yes)
        Run(what, [&rounds] { return rounds.DelLastTour(); });
}

void TForm1::TestScoresClick(int mode)
{
    // One seed from the clock per command: reseeding for every pair within the same moment
    // would give every game the same result.
    std::mt19937 random(unsigned(QDateTime::currentMSecsSinceEpoch()));
    FTurnir.Change("Тестовые результаты, тур " + QString::number(FTurnir.CurrentTour()),
                   [&] { TRoundLifecycle(FTurnir).TestScores(TTestMode(mode), random); });
}

void TForm1::N14Click()
{
    if (FTestFileName.isEmpty())
        FTestFileName = FFiles->GetOpenFileName(
            {"Открыть", FProgramFolder, "SAV-file (*.sav)|*.sav|Any file (*.*)|*.*", "sav", QString()});
    if (FTestFileName.isEmpty())
        return;
    // A file without results is not kept: the next time another one can be chosen.
    if (!Run("Результаты из файла " + FTestFileName,
             [this] { return TRoundLifecycle(FTurnir).ScoresFromFile(FTestFileName); }))
        FTestFileName.clear();
}
