#pragma once
// The rounds of a tournament: the start, showing a round's tab, closing a round into the
// standings, cancelling the last round, and the test results. The commands of the main
// window and of the command-line tool are these operations.
#include "model/commandoutcome.h"

#include <QString>
#include <random>

class TPair;
class TResultsFile;
class TTurnir;

// The test results of the "(Тест)" menu, by the position of their items.
enum class TTestMode { FirstWins = 0, Random = 1, FirstLoses = 2, Draws = 3 };

// The round commands as the history and the journal name them.
enum class TRoundStep { Start, Pairs, TestResults, ResultsFile, Close, Cancel };

class TRoundLifecycle
{
public:
    explicit TRoundLifecycle(TTurnir& turnir);

    // The name of a round command given now, on the current round: "Закончить тур 3". The
    // results file is named by file.
    QString StepName(TRoundStep step, const QString& file = QString()) const;

    // "Начать турнир": a start record (round 0) for every participant, round 1 open, its tab
    // shown. False, with nothing changed, once started or with fewer than two participants.
    bool StartTurnir();

    // Shows tab t: the standings of round t sorted and numbered, "Новый ИК" on the tab of
    // the current round.
    void SetTour(int t);
    // The next tab, with "Только незавершенные" switched off first.
    void GoToNextTour();
    void PrevTour();

    // The conditions of "Создать пары": round n's tab shown without pairs, its standings of at
    // least two players, "Только незавершенные" off.
    bool CanMakePairs() const;
    // "Создать пары" when it is available: Done when the round is paired, NoPairing with the
    // report's reason when no pairing exists, Damaged while the file is.
    TCommandOutcome MakePairs();
    // Every player of the standings of round n - 1 has a pair of round n.
    bool Paired() const;

    // The conditions of "Закончить тур": round n's tab shown, every pair shown finished, the
    // round not closed yet.
    bool CanCloseTour() const;
    // "Закончить тур": every player of round n gets his record of round n, then every new
    // record is evaluated; the next round opens (after the last one, "Final" shows). Nothing is
    // recorded when the round cannot be closed (Unavailable) or the file is damaged.
    TCommandOutcome CloseTour();

    // A round is closed once it has standings records.
    bool IsClosed(int tour) const;
    // Asked when a result of closed round `tour` changes.
    static QString ReevaluateQuestion(int tour);
    // A result of the pair's round changed. When the round is closed, `reevaluate` makes the
    // records of that round and of every later closed round again as closing them would
    // (points carried forward, tiebreaks, places); without it only the round's records of the
    // pair's players take their points. Pairs made for later rounds stay as they are.
    void ResultChanged(TPair& pair, bool reevaluate);

    // "Вы уверены что хотите отменить n-й тур ?", asked before DelLastTour.
    QString CancelQuestion() const;
    // Round n's pairs and the standings after round n - 1 go; round n - 1 is open again with
    // its results (round 1: back to the setup). Nothing happens before the start, nor while
    // the file is damaged.
    TCommandOutcome DelLastTour();

    // Results for the unfinished pairs shown: byes get the technical win, games the result
    // of the mode (a random one drawn from `random`).
    void TestScores(TTestMode mode, std::mt19937& random);
    // "Из файла": the results of the current round's lines of the file's section "Турнирные
    // пары". Failed when the file cannot be read. Lines that cannot be read, name a pair the
    // round does not have or conflict are refused, the others applied; the outcome's message
    // lists the refused lines, and `read` holds both.
    TCommandOutcome ScoresFromFile(const QString& fileName, TResultsFile& read);

private:
    TTurnir& FTurnir;
};
