#pragma once
// The results file of the "(Тест)" menu: pair lines of the section "Турнирные пары", of which
// only the round, the players and the result index are read. Each line is checked against
// the pairs of the round before anything is applied, so that a line the program cannot read
// never becomes a result.
#include <QHash>
#include <QString>
#include <vector>

class TPair;
class TTurnir;

// A line that gives a pair of the round its result, seen from the pair's first player.
struct TResultLine
{
    int Line = 0;
    TPair* Pair = nullptr;
    int Index = 0;
};

// Why a line was refused.
enum class TRefusal : unsigned char { Unreadable, Players, Result, NoPair, FreePair, NotInList, Conflict };

// Kept small: a damaged file may refuse millions of lines.
struct TRefusedLine
{
    int Line = 0;
    TRefusal Reason = TRefusal::Unreadable;
};

// The refusal as the user reads it.
QString RefusalText(TRefusal reason);

class TResultsFile
{
public:
    // Reads the file's lines of the turnir's current round. False, with Error set, when the
    // file cannot be read, is too large, or has no section "Турнирные пары".
    bool Read(const QString& fileName, TTurnir& turnir);
    // The same for the text of a file.
    bool ReadText(const QString& text, TTurnir& turnir);

    QString Error;
    std::vector<TResultLine> Accepted;
    std::vector<TRefusedLine> Refused; // by line number

private:
    void ReadLine(int number, QStringView value, int n, int results, const QHash<int, TPair*>& byPlayer);
    // Two lines that give one pair different results: neither is taken.
    void RefuseConflicts();
};
