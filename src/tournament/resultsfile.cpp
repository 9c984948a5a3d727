/*
 * Reads the current round's pair lines from an INI-style text into Accepted and Refused. ReadText
 * walks the lines, tracking whether they lie in the section; ReadLine splits each entry into six
 * fields, checks round, players and result index against the round's pairs, and either accepts it,
 * turned to the pair's first player, or records why not. RefuseConflicts runs last over all
 * accepted lines. Both lists are cleared at the start, so one object can read again.
 */
#include "resultsfile.h"

#include "model/inilines.h"
#include "model/records.h"
#include "model/textfile.h"
#include "tournament/turnir.h"

#include <QHash>
#include <algorithm>

namespace {

const QString Section = QStringLiteral("Турнирные пары");

// A field as the program writes it: a plain decimal integer. Anything else ("", "3.5",
// "1e308", a number past int) is no value, where the record reader would take it as 0.
bool ReadInt(QStringView field, int& value)
{
    // Base 10 after trimming: "", "3.5" and values past int leave ok false.
    bool ok = false;
    value = field.trimmed().toInt(&ok, 10);
    return ok;
}

// The fields of a pair line: braces are dropped, a closing brace ends a field. Only the first
// six are wanted.
int Fields(QStringView value, QStringView (&fields)[6])
{
    // Scanning one past the end treats the end as a separator, so the last field is kept:
    // "1\t0\t3\t7\t\t2" gives "1", "0", "3", "7", "" and "2". Scanning stops at six fields.
    int count = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= value.size() && count < 6; ++i) {
        if (i < value.size() && value[i] != '\t' && value[i] != '}')
            continue;
        QStringView field = value.mid(start, i - start);
        if (field.startsWith('{'))
            field = field.mid(1);
        fields[count++] = field;
        start = i + 1;
    }
    return count;
}

// The pair of each player of the round by catalog number; the first one counts, as in
// GetPairByTourPlayer.
QHash<int, TPair*> PairsOfRound(TTurnir& turnir, int n)
{
    QHash<int, TPair*> byPlayer;
    for (TPair* pair : TRecords<TPair>(turnir.Pairs()))
        if (pair->Tour == n)
            for (const TBrik* player : {pair->First, pair->Second})
                if (player && !byPlayer.contains(player->CatalogNumber))
                    byPlayer.insert(player->CatalogNumber, pair);
    return byPlayer;
}

} // namespace

QString RefusalText(TRefusal reason)
{
    switch (reason) {
    case TRefusal::Unreadable:
        return "строка не читается как пара";
    case TRefusal::Players:
        return "номера игроков не читаются";
    case TRefusal::Result:
        return "результат не читается";
    case TRefusal::NoPair:
        return "в туре нет такой пары";
    case TRefusal::FreePair:
        return "свободная пара не получает результата";
    case TRefusal::NotInList:
        return "такого результата нет в списке результатов";
    case TRefusal::Conflict:
        return "другая строка дает этой паре другой результат";
    }
    return QString();
}

bool TResultsFile::Read(const QString& fileName, TTurnir& turnir)
{
    if (FileTooLarge(fileName)) {
        Error = TooLargeMessage(fileName);
        return false;
    }
    QString text;
    if (!ReadTextFile(fileName, text) || !ReadText(text, turnir)) {
        Error = "Не удалось загрузить данные из файла\r\n" + fileName;
        return false;
    }
    return true;
}

bool TResultsFile::ReadText(const QString& text, TTurnir& turnir)
{
    Accepted.clear();
    Refused.clear();
    const int n = turnir.CurrentTour();
    const int results = int(turnir.Score().Current().size());
    const QHash<int, TPair*> byPlayer = PairsOfRound(turnir, n);
    bool found = false;
    bool inside = false;
    ForEachIniLine(text, [&](const TIniLine& line) {
        if (line.Kind == TIniLine::Heading) {
            // Any later heading ends the section, and a section that appears twice is read twice.
            // found stays true for an empty section, which then yields no lines at all.
            inside = line.Name.compare(Section, Qt::CaseInsensitive) == 0;
            found = found || inside;
        } else if (inside && line.Kind == TIniLine::Stray) {
            Refused.push_back({line.Number, TRefusal::Unreadable});
        } else if (inside && line.Kind == TIniLine::Entry) {
            // Eq is the position of "="; an empty value is skipped without a refusal.
            const QStringView value = line.Text.mid(line.Eq + 1).trimmed();
            if (!value.isEmpty())
                ReadLine(line.Number, value, n, results, byPlayer);
        }
    });
    if (!found)
        return false;
    RefuseConflicts();
    return true;
}

void TResultsFile::ReadLine(int number, QStringView value, int n, int results,
                            const QHash<int, TPair*>& byPlayer)
{
    QStringView fields[6];
    int tour = 0, first = 0, second = 0, index = 0;
    if (Fields(value, fields) < 6 || !ReadInt(fields[0], tour)) {
        Refused.push_back({number, TRefusal::Unreadable});
        return;
    }
    if (tour != n)
        return; // the lines of other rounds are not this command's
    // A blank fourth field means no second player, so second stays 0.
    if (!ReadInt(fields[2], first) || first <= 0 ||
        (!fields[3].trimmed().isEmpty() && !ReadInt(fields[3], second)) || second < 0) {
        Refused.push_back({number, TRefusal::Players});
        return;
    }
    if (!ReadInt(fields[5], index)) {
        Refused.push_back({number, TRefusal::Result});
        return;
    }
    TPair* pair = byPlayer.value(first);
    // The opponent is the pair's player other than first, and second must be his number, 0 when
    // there is none: for a pair 12–7, a line with first 7 and second 12 names it.
    const TBrik* opponent = !pair                                                ? nullptr
                            : pair->First && pair->First->CatalogNumber == first ? pair->Second
                                                                                 : pair->First;
    if (!pair || (opponent ? opponent->CatalogNumber : 0) != second) {
        Refused.push_back({number, TRefusal::NoPair});
        return;
    }
    // Checked before FreePair, so a free pair's line without a result passes unrefused.
    if (index == -1)
        return; // a pair of the file without a result
    if (!pair->Active()) {
        Refused.push_back({number, TRefusal::FreePair});
        return;
    }
    if (index < 0 || index >= results) {
        Refused.push_back({number, TRefusal::NotInList});
        return;
    }
    // The line's result is its first player's; seen from the other side it mirrors.
    if (pair->First->CatalogNumber != first)
        index = results - 1 - index;
    // Index is now the first player's: with five results, index 0 given from the second player's
    // side is stored as 4.
    Accepted.push_back({number, pair, index});
}

void TResultsFile::RefuseConflicts()
{
    // The first pass keeps each pair's first index and marks pairs given another; the second moves
    // every line of a marked pair, even those agreeing with the first, to Refused. Lines repeating
    // one index all stay accepted.
    QHash<TPair*, int> indexOf;
    QHash<TPair*, bool> conflicting;
    for (const TResultLine& line : Accepted) {
        const auto it = indexOf.constFind(line.Pair);
        if (it == indexOf.constEnd())
            indexOf.insert(line.Pair, line.Index);
        else if (*it != line.Index)
            conflicting.insert(line.Pair, true);
    }
    if (conflicting.isEmpty())
        return;
    std::vector<TResultLine> kept;
    for (const TResultLine& line : Accepted) {
        if (conflicting.contains(line.Pair))
            Refused.push_back({line.Line, TRefusal::Conflict});
        else
            kept.push_back(line);
    }
    Accepted = std::move(kept);
    // Conflict refusals are appended after all others, so Refused is sorted back by line; being
    // stable, equal lines keep their order.
    std::stable_sort(Refused.begin(), Refused.end(),
                     [](const TRefusedLine& a, const TRefusedLine& b) { return a.Line < b.Line; });
}
