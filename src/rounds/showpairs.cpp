/*
 * The list view of every pair of every round. The constructor wires the captions, the grouping by
 * round, the filter and the ordering. ShowRound and SetUnfinishedOnly change what the filter keeps
 * and then refresh the rows. The queries walk either the whole collection or one round's group.
 */
#include "showpairs.h"

namespace {

// Tabled games first, then the byes, then the free pairs of absent players.
int OrderGroup(const TPair* pair)
{
    // Inactive pairs go to group 2; active pairs go to group 0 with a table and group 1 without
    // one.
    if (!pair->Active())
        return 2;
    return pair->TableNum > 0 ? 0 : 1;
}

} // namespace

QString TableText(int table)
{
    // Zero and negative tables both read "нет".
    return table > 0 ? QString::number(table) : QStringLiteral("нет");
}

TShowPairs::TShowPairs(QObject* parent)
    : TListView({"Стол", "ФИО", "Очки", "Результат", "ФИО", "Очки", "Статус"}, parent)
{
    SaveName = "Турнирные пары";
    ListType = "TPair";
    SetWidths({3, 10, 3, 7, 10, 3, 7});
    ItemFilter = [this](const TBaseClass* record) { return PairsFilter(record); };
    // The pairs are grouped by round, and the group shown is FShownRound.
    GroupBy([](const TBaseClass* record) { return static_cast<const TPair*>(record)->Tour; });
    ShownGroup = [this] { return FShownRound; };
    OnCaption = [](const TBaseClass* record) {
        return TableText(static_cast<const TPair*>(record)->TableNum);
    };
    OnData = [this](const TBaseClass* record) { return RowTexts(static_cast<const TPair*>(record)); };
    OnCompare = [this](const TBaseClass* a, const TBaseClass* b) {
        return PairsCompare(static_cast<const TPair*>(a), static_cast<const TPair*>(b));
    };
}

void TShowPairs::WMScoreChange(const QStringList& texts)
{
    FStScore = texts;
    RefreshItems();
}

QString TShowPairs::ScoreText(const TPair* pair) const
{
    // An index past the current texts shows nothing, for example an index the chosen system's list
    // does not have.
    return pair->HasResult() && pair->FScore < FStScore.size() ? FStScore[pair->FScore] : QString();
}

QStringList TShowPairs::RowTexts(const TPair* pair) const
{
    return {pair->FIO1(), pair->sPoints1(), ScoreText(pair),
            pair->FIO2(), pair->sPoints2(), pair->MatchStatus()};
}

void TShowPairs::ShowRound(int round)
{
    FShownRound = round;
    RefreshAll();
}

void TShowPairs::SetUnfinishedOnly(bool on)
{
    // Setting the same value again does not refresh.
    if (on == FUnfinishedOnly)
        return;
    FUnfinishedOnly = on;
    RefreshAll();
}

bool TShowPairs::PairsFilter(const TBaseClass* record) const
{
    const auto* pair = static_cast<const TPair*>(record);
    return pair->Tour == FShownRound && !(FUnfinishedOnly && pair->Filled());
}

int TShowPairs::PairsCompare(const TPair* Item1, const TPair* Item2) const
{
    const int group1 = OrderGroup(Item1), group2 = OrderGroup(Item2);
    if (group1 != group2)
        return group1 - group2;
    // Tables 3 and 1, a pair without a table and a free pair order as 1, 3, the pair without a
    // table, then the free pair. Within groups 1 and 2 pairs compare equal.
    return group1 == 0 ? Item1->TableNum - Item2->TableNum : 0;
}

bool TShowPairs::PairsFilled() const
{
    for (int row = 0; row < RowCount(); ++row)
        if (!RowAs<TPair>(row)->Filled())
            return false;
    // A round with no shown pairs does not count as filled.
    return RowCount() > 0;
}

void TShowPairs::DelTour(int ATour)
{
    RemoveWhere([ATour](const TBaseClass* pair) { return static_cast<const TPair*>(pair)->Tour >= ATour; });
}

int TShowPairs::GetCountTurnirPairs(const TBrik* player) const
{
    const QString number = player ? player->GetID() : QString();
    int count = 0;
    // The count covers every round, but free pairs are not counted.
    for (const TPair* pair : TRecords<TPair>(*this))
        if (pair->Active() && pair->ContainedPlayer(number))
            ++count;
    return count;
}

TPair* TShowPairs::GetPairByTourPlayer(const TBrik* player, int ATour) const
{
    const QString number = player ? player->GetID() : QString();
    // Only the group of round ATour is searched.
    for (TPair* pair : TGroupRecords<TPair>(*this, ATour))
        if (pair->ContainedPlayer(number))
            return pair;
    return nullptr;
}
