/*
 * Builds a reference pairing to compare with the program's. ReferenceMakePairs lets TPairMaker
 * take the players, the fake pairs and the forced pairs, and TReference pairs the rest. TReference
 * gives each player an ordered list of candidates (Group) from the standings. It then searches
 * depth first with backtracking for pairs whose codes are not in X, the set of codes of earlier
 * and fixed pairs, and appends the pairs it finds. AssignTables hands out tables in chunks, each
 * solved by the full enumeration in ReferenceTableAssignment, and every report line also goes to
 * Skipping, where a failed branch is cut back to one reason.
 */
#include "referencepairing.h"

#include "tournament/turnir.h"
#include "pairing/exclusionlist.h"
#include "pairing/fixedpairs.h"
#include "pairing/pairmaker.h"

#include <QSet>
#include <memory>

namespace {

// The pairing report's rule on plain lines, which the skipping report cuts back.
void AddToLines(int indent, const QString& text, QStringList& lines, bool newLine)
{
    // With newLine the text starts a new indented line; otherwise it is added to the last line, or
    // dropped when there is none.
    if (newLine)
        lines.append(QString(indent, ' ') + text);
    else if (!lines.isEmpty())
        lines.last() += QString(indent, ' ') + text;
}

// The pair codes of the active pairs of every round, one per line, as the reference reads them.
QString ActivePairCodes(const TListView& pairs)
{
    // Codes are taken from every round, and ShortCode ignores the order of the players, so a set
    // of these codes rejects a repeat either way round.
    QStringList codes;
    for (const TPair* pair : TRecords<TPair>(pairs))
        if (pair->Active())
            codes.append(pair->ShortCode());
    return codes.join("\r\n");
}

class TReference
{
public:
    TReference(TTurnir& t, TPairMaker& maker) : T(t), Maker(maker), Tour(maker.Tour())
    {
        // Skipping starts from the report as TPairMaker left it, so both reports begin alike.
        Skipping = t.ReportPair.Lines();
        for (TPlayer* record : maker.ListOfPlayers())
            List.append(record->Player->GetID());
        for (TPlayer* record : maker.Standings())
            Record.insert(record->Player->GetID(), record);
        // X gets the codes of past active pairs and of this round's fixed pairs from
        // GetUniquePair, one code per line.
        for (const QString& codes : {ActivePairCodes(t.Pairs()),
                                     TFixedPairs(t.ProhibitPairs(), t.ForcedPairs(), &t).GetUniquePair(Tour)})
            for (const QString& code : codes.split("\r\n", Qt::SkipEmptyParts))
                X.insert(code);
    }

    bool Search()
    {
        // num1 and num2 must be set before the groups are built, because the groups read them
        // under PairSystem 2.
        MarkUpDown();
        for (const QString& number : List)
            GetPlayerPointGroup(Record[number]);
        return SearchPairs(Maker.PairNum(), List);
    }

    void AssignTables();

    void Report(int indent, const QString& text, bool newLine)
    {
        T.ReportPair.Add(indent, text, newLine);
        AddToLines(indent, text, Skipping, newLine);
    }

    // The report of a search that skips every candidate whose branch fails.
    QStringList Skipping;

private:
    // Where Skipping stood before a candidate was accepted: lines after it are only added,
    // and only its last line is written on.
    struct TMark
    {
        // Report with newLine false extends the last line in place, so both its count and its text
        // are kept.
        qsizetype Lines;
        QString Last;
    };
    TMark Mark() const { return {Skipping.size(), Skipping.isEmpty() ? QString() : Skipping.last()}; }
    // A failed branch leaves in Skipping only the candidate and the reason it is skipped.
    void Skip(const TMark& before, const QString& reason, bool newLine)
    {
        // Drops the lines the branch added and restores the last line before adding the reason.
        Skipping.resize(before.Lines);
        if (!Skipping.isEmpty())
            Skipping.last() = before.Last;
        AddToLines(0, reason, Skipping, newLine);
    }
    bool Taking(const TPlayer* r) const { return List.contains(r->Player->GetID()) && r->Status != 1; }

    // In standings order, num1 numbers each player within a run of equal points from the top, and
    // num2 from the bottom; players not taking part get -1. Example: points 3, 2, 2, 2, 1 give
    // num1 1, 1, 2, 3, 1 and num2 1, 3, 2, 1, 1.
    void MarkUpDown()
    {
        const std::vector<TPlayer*>& s = Maker.Standings();
        bool first = true;
        double g = 0;
        int k = 0;
        for (TPlayer* r : s) {
            if (!Taking(r)) {
                r->num1 = -1;
                continue;
            }
            if (first || r->Points() < g) {
                g = r->Points();
                k = 1;
                first = false;
            } else {
                ++k;
            }
            r->num1 = k;
        }
        first = true;
        for (int i = int(s.size()) - 1; i >= 0; --i) {
            TPlayer* r = s[i];
            if (!Taking(r)) {
                r->num2 = -1;
                continue;
            }
            if (first || r->Points() > g) {
                g = r->Points();
                k = 1;
                first = false;
            } else {
                ++k;
            }
            r->num2 = k;
        }
    }

    void GetPlayerPointGroup(TPlayer* p)
    {
        // S holds equal points, L lower and H higher, each as IDs ended by CR LF. "*" stands for p
        // itself and matches no ID, and walking bottom to top while prepending keeps standings
        // order.
        QString S, L, H;
        const std::vector<TPlayer*>& s = Maker.Standings();
        for (int i = int(s.size()) - 1; i >= 0; --i) {
            TPlayer* o = s[i];
            if (!List.contains(o->Player->GetID()))
                continue;
            const QString entry = o->Player->GetID() + "\r\n";
            // For equal points, PairSystem 1 appends, and PairSystem 2 appends only players with
            // num1 < num2 and prepends the rest. Example: for B in a run A, B, C, D, PairSystem 0
            // orders the candidates A, C, D, PairSystem 1 gives D, C, A and PairSystem 2 gives C,
            // D, A.
            if (o == p)
                S += "*\r\n";
            else if (o->Points() < p->Points())
                L = entry + L;
            else if (o->Points() > p->Points())
                H = entry + H;
            else if (T.Setup.PairSystem == 1 || (T.Setup.PairSystem == 2 && o->num1 < o->num2))
                S += entry;
            else
                S = entry + S;
        }
        p->Group = S + L + H;
    }

    double Points(const TBrik* b) const { return Record.value(b->GetID())->Points(); }

    void ChangeBriks(TPair& q) const
    {
        // Each earlier complete pair adds +1 when x was first and -1 when x was second.
        const auto balance = [&](const TBrik* x) {
            int b = 0;
            for (const TPair* pair : TRecords<TPair>(T.Pairs()))
                if (pair->Tour < q.Tour && pair->First && pair->Second && pair->ContainedPlayer(x->GetID()))
                    b += pair->First->GetID() == x->GetID() ? 1 : -1;
            return b;
        };
        // The player who has been first more often becomes second; on equal balances the order
        // stays.
        if (balance(q.First) > balance(q.Second))
            std::swap(q.First, q.Second);
    }

    TBrik* Brik(const QString& number) const { return Record.value(number)->Player; }

    void Append(std::unique_ptr<TPair> q)
    {
        q->Number = T.Pairs().Count();
        T.Pairs().AddData(std::move(q));
    }

    // p is the pair number and R the IDs still unpaired. A pair is appended only after the deeper
    // call succeeds, so the highest pair number is appended first.
    bool SearchPairs(int p, QStringList R)
    {
        if (R.isEmpty()) {
            Report(0, "построение пар окончено успешно", true);
            return true;
        }
        auto q = std::make_unique<TPair>(&T);
        q->Tour = Tour;
        q->Status = 0;
        Report(p, "пара: " + QString::number(p), true);
        // With an odd count, the player left out is tried first, from the bottom of R upward, and
        // a player whose lone-pair code is already in X is passed over.
        if (R.size() % 2 == 1) {
            Report(p, "нечетное количество игроков, ищем непарного игрока: ", true);
            for (int i = R.size() - 1; i >= 0; --i) {
                const QString c = R[i];
                q->First = Brik(c);
                q->Second = nullptr;
                q->Points1 = Points(q->First);
                q->SetScore(0);
                Report(p, "проверяем : " + q->First->FIO + "...", false);
                if (X.contains(q->ShortCode())) {
                    Report(0, "--- не подходит", true);
                    continue;
                }
                const TMark before = Mark();
                Report(0, " подходит", true);
                QStringList rest = R;
                rest.removeAt(i);
                // The code stays in X while deeper pairs are sought and is removed on failure, so
                // sibling branches do not see it.
                X.insert(q->ShortCode());
                if (SearchPairs(p + 1, rest)) {
                    Report(0, "удалось построить пары", true);
                    q->TableNum = 0;
                    q->PairNum = p;
                    Append(std::move(q));
                    return true;
                }
                X.remove(q->ShortCode());
                Report(p, "построение пар - неудача при выборе одиночного игрока " + Brik(c)->FIO, true);
                Skip(before, "--- не подходит, остальных игроков не разбить на пары", true);
            }
            return false;
        }
        // The first remaining player is paired now; its candidates are the players of its Group
        // still in R, in Group order.
        const QString f = R.takeFirst();
        QStringList C;
        for (const QString& line : Record.value(f)->Group.split("\r\n", Qt::SkipEmptyParts))
            if (R.contains(line))
                C.append(line);
        // With no candidate this branch fails, and the caller tries its next choice.
        if (C.isEmpty()) {
            Report(0, " нет кандидатов для пары", false);
            return false;
        }
        for (const QString& c : C) {
            q->First = Brik(f);
            q->Second = Brik(c);
            Report(p, q->First->FIO + " - ", true);
            Report(0, q->Second->FIO + "...", false);
            if (X.contains(q->ShortCode())) {
                Report(0, " не подходит, такая пара была или запрещена", false);
                continue;
            }
            // Swapping sides after the X check leaves the code unchanged, since ShortCode ignores
            // order.
            ChangeBriks(*q);
            const TMark before = Mark();
            Report(0, " подходит", false);
            QStringList rest = R;
            rest.removeOne(c);
            X.insert(q->ShortCode());
            if (SearchPairs(p + 1, rest)) {
                q->Points1 = Points(q->First);
                q->Points2 = Points(q->Second);
                q->PairNum = p;
                Report(0,
                       "сформирована пара " + q->First->FIO + " - " + q->Second->FIO + " на тур " +
                           QString::number(Tour),
                       true);
                Append(std::move(q));
                return true;
            }
            X.remove(q->ShortCode());
            Report(p, "пара " + QString::number(p) + " отменена", true);
            Skip(before, " не подходит, остальных игроков не разбить на пары", false);
        }
        return false;
    }

    int GetUsedTable(const TBrik* b1, const TBrik* b2, int table) const
    {
        // Counts the pairs of all rounds in which either player has this table number; this count
        // is the table's cost for the pair.
        int count = 0;
        for (const TPair* pair : TRecords<TPair>(T.Pairs()))
            if ((pair->ContainedPlayer(b1->GetID()) || pair->ContainedPlayer(b2->GetID())) &&
                pair->TableNum == table)
                ++count;
        return count;
    }

    TTurnir& T;
    TPairMaker& Maker;
    int Tour;
    QStringList List;
    QHash<QString, TPlayer*> Record;
    QSet<QString> X;
};

void TReference::AssignTables()
{
    // forced holds the fixed pairs made this round that need a table; search holds this search's
    // pairs, numbered from Maker.PairNum() on.
    std::vector<TPair*> forced, search;
    for (TPair* pair : Maker.ForcedMade())
        if (pair->NeedTable())
            forced.push_back(pair);
    for (TPair* pair : TRecords<TPair>(T.Pairs()))
        if (pair->Tour == Tour && pair->PairNum >= Maker.PairNum() && pair->NeedTable())
            search.push_back(pair);
    const auto byBoard = [](std::vector<TPair*> v, bool up) {
        std::sort(v.begin(), v.end(),
                  [&](auto a, auto b) { return up ? a->PairNum < b->PairNum : a->PairNum > b->PairNum; });
        return v;
    };
    std::vector<TPair*> seq;
    // Odd rounds put the searched pairs first, by board ascending, and then the forced ones
    // descending; even rounds use the opposite arrangement.
    const bool odd = Tour % 2 == 1;
    for (TPair* pair : byBoard(odd ? search : forced, true))
        seq.push_back(pair);
    for (TPair* pair : byBoard(odd ? forced : search, false))
        seq.push_back(pair);
    int P = int(seq.size());
    if (P == 0)
        return;
    // Makes at least one table per pair, up to 300.
    if (T.Setup.TableCount < P)
        T.SetTableCount(std::min(P, 300));
    int Tt = T.Setup.TableCount;
    int offset = 0;
    std::size_t next = 0;
    while (P > 0) {
        // Chunks take 8 pairs while more than 16 remain, half of them from 8 to 16, and otherwise
        // all of them. Each chunk gets its share of the remaining tables, clamped between B and
        // B+2. Example: 20 pairs and 24 tables give 8 pairs and 9 tables (1.2 × 8 = 9.6), then 12
        // pairs and 15 tables give 6 pairs and 7 tables (1.25 × 6 = 7.5).
        const int B = P > 16 ? 8 : (P >= 8 ? P / 2 : P);
        long double share = (long double)Tt / P;
        int Tb = int(share * B);
        if (Tb > B + 2)
            Tb = B + 2;
        if (Tb < B)
            Tb = B;
        P -= B;
        Tt -= Tb;
        TCostMatrix cost(B, std::vector<int>(Tb));
        for (int k = 0; k < B; ++k)
            for (int t = 0; t < Tb; ++t)
                cost[k][t] = GetUsedTable(seq[next + k]->First, seq[next + k]->Second, offset + t + 1);
        const std::vector<int> tables = ReferenceTableAssignment(cost);
        for (int k = 0; k < B; ++k)
            seq[next + k]->TableNum = offset + tables[k] + 1;
        next += B;
        offset += Tb;
    }
}

class TEnumeration
{
public:
    // Used marks the taken tables, Current is the assignment being built and Result the best one
    // found.
    explicit TEnumeration(const TCostMatrix& cost) : Cost(cost), Used(cost[0].size()), Current(cost.size()) {}
    void Place(int row, double total)
    {
        // A full assignment replaces the best only if it is strictly cheaper, so ties keep the
        // first one found.
        if (row == int(Cost.size())) {
            if (Best < 0 || total < Best) {
                Best = total;
                Result = Current;
            }
            return;
        }
        for (int t = 0; t < int(Used.size()); ++t) {
            if (Best == 0)
                return;
            if (Used[t])
                continue;
            Used[t] = true;
            Current[row] = t;
            // Squared counts favour spreading repeats: two pairs with one earlier use each cost 2,
            // while one pair with two uses costs 4.
            Place(row + 1, total + double(Cost[row][t]) * Cost[row][t]);
            Used[t] = false;
        }
    }
    const TCostMatrix& Cost;
    std::vector<bool> Used;
    std::vector<int> Current, Result;
    double Best = -1;
};

} // namespace

// Returns a table column per row that minimizes the sum of squared costs. With fewer columns than
// rows no assignment completes, and the result is empty.
std::vector<int> ReferenceTableAssignment(const TCostMatrix& cost)
{
    TEnumeration enumeration(cost);
    enumeration.Place(0, 0);
    return enumeration.Result;
}

QStringList ReferenceMakePairs(TTurnir& t, TCommandOutcome& outcome)
{
    t.TourFinished.Value = 0;
    TPairMaker maker(t.PairingContext());
    maker.Start();
    QStringList skipping;
    outcome = {};
    // The outcome stays empty on success; a failed search gives NoPairing, and any exception gives
    // Failed with its text in the report.
    try {
        maker.TakePlayers();
        maker.AddFakePairs();
        maker.AddForcedPairs();
        TReference reference(t, maker);
        if (reference.Search()) {
            reference.AssignTables();
        } else {
            reference.Report(0, "Не удалось создать пару.", true);
            outcome = {TCommandKind::NoPairing, "Не удалось создать пару. Проверьте условия."};
        }
        skipping = reference.Skipping;
    } catch (const std::exception& failure) {
        t.ReportPair.Add(0, QString::fromStdString(failure.what()), true);
        outcome = {TCommandKind::Failed, "Непредвиденная ошибка. Смотрите отчет о создании пар"};
        // After an exception, the whole pairing report is returned as it stands.
        skipping = t.ReportPair.Lines();
    }
    t.StandingsOps().SortAndNumerate();
    return skipping;
}
