// The test results read from a file ("Из файла"): any file with the section of pairs gives the
// pairs of the open round results from the scoring system's list, or none; a file without it
// is refused; and the round still closes.
#include "fuzzsupport.h"
#include "model/inifile.h"
#include "model/textfile.h"
#include "tournament/turnir.h"
#include "tournament/demotournament.h"
#include "tournament/roundlifecycle.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzInitialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString input = ScratchFile("results.sav");
    WriteScratch(input, data, size);
    // Nine players, round 2 paired (a bye among the pairs).
    TTurnir turnir;
    SetUpDemo(turnir, {9, 3, 1, QString(), 0});
    std::mt19937 random(1);
    TRoundLifecycle rounds(turnir);
    if (!rounds.StartTurnir() || !PlayDemoRound(turnir, random) || !rounds.MakePairs())
        Fail("the tournament to read results into could not be made", QString());
    if (!rounds.ScoresFromFile(input)) {
        // Refused only when it holds no pair lines at all.
        QString text;
        TIniFile ini;
        if (ReadTextFile(input, text))
            ini.Parse(text);
        if (ini.SectionExists("Турнирные пары"))
            Fail("a written file with pair lines could not be read", input);
    }
    const int results = int(turnir.Score().Current().size());
    for (const TPair* pair : TRecords<TPair>(turnir.Pairs()))
        if (pair->FScore < -1 || pair->FScore >= results)
            Fail("a result outside the scoring system's list", pair->WriteString());
    rounds.TestScores(TTestMode::Draws, random); // whatever the file left open
    if (!rounds.CloseTour())
        Fail("the round with its results could not be closed", QString());
    return 0;
}
