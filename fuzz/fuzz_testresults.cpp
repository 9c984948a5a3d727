// The test results read from a file ("Из файла"): any file with the section of pairs gives the
// pairs of the open round results from the scoring system's list, or none; only a pair named by
// a line that was taken changes; every refused line has its number; a file without the section
// is refused; and the round still closes.
#include "fuzzsupport.h"
#include "model/inifile.h"
#include "model/textfile.h"
#include "tournament/demotournament.h"
#include "tournament/resultsfile.h"
#include "tournament/roundlifecycle.h"
#include "tournament/turnir.h"

#include <QSet>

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
    std::vector<int> before;
    for (const TPair* pair : TRecords<TPair>(turnir.Pairs()))
        before.push_back(pair->FScore);
    TResultsFile read;
    if (!rounds.ScoresFromFile(input, read)) {
        // Refused only when it holds no pair lines of the round.
        QString text;
        TIniFile ini;
        if (ReadTextFile(input, text))
            ini.Parse(text);
        if (ini.SectionExists("Турнирные пары") && !read.Accepted.empty())
            Fail("a file with lines that were taken was refused", input);
    }
    QSet<const TPair*> taken;
    for (const TResultLine& line : read.Accepted)
        taken.insert(line.Pair);
    for (const TRefusedLine& line : read.Refused)
        if (line.Line < 1 || RefusalText(line.Reason).isEmpty())
            Fail("a refused line without its number or reason", QString::number(line.Line));
    int i = 0;
    for (const TPair* pair : TRecords<TPair>(turnir.Pairs()))
        if (pair->FScore != before[std::size_t(i++)] && !taken.contains(pair))
            Fail("a pair changed that no line taken names", pair->WriteString());
    const int results = int(turnir.Score().Current().size());
    for (const TPair* pair : TRecords<TPair>(turnir.Pairs()))
        if (pair->FScore < -1 || pair->FScore >= results)
            Fail("a result outside the scoring system's list", pair->WriteString());
    rounds.TestScores(TTestMode::Draws, random); // whatever the file left open
    if (!rounds.CloseTour())
        Fail("the round with its results could not be closed", QString());
    return 0;
}
