/*
 * Holds the scoring systems' rows and the tiebreak priorities. Initialize builds both once from
 * the built-in tables: it parses each row, collects the distinct system names and chooses the
 * first system. Choosing a system filters the rows to it, and GetScore rebuilds FCurrent, the
 * result list, whose entry i and mirror entry n-1-i give the two players' values. Optional
 * priorities show only while checked, all priorities are ordered by SortOrder, and moving a row
 * swaps SortOrder with its neighbour.
 */
#include "scoresystems.h"

#include "model/numbertext.h"

#include <algorithm>

namespace {

// The built-in systems in their line form; every drawn row comes after the others, which
// makes each result list mirror itself.
const char* const BuiltInRows[] = {
    "{0\tСтандарт\t4\t0\t1\t0}",     "{1\tСтандарт\t4\t1\t1\t0}",     "{2\tСтандарт\t4\t2\t1\t0}",
    "{3\tСтандарт\t3\t3\t0.5\t0.5}", "{04\tБез ничьих\t4\t0\t3\t0}",  "{05\tБез ничьих\t4\t1\t3\t0}",
    "{06\tБез ничьих\t4\t2\t3\t0}",  "{07\tБез ничьих\t4\t3\t3\t0}",  "{08\t3-2-1-0\t4\t0\t3\t0}",
    "{09\t3-2-1-0\t4\t1\t3\t0}",     "{10\t3-2-1-0\t4\t2\t3\t0}",     "{11\t3-2-1-0\t4\t3\t2\t1}",
    "{12\tПарная\t3\t0\t1\t0}",      "{13\tПарная\t3\t1\t1\t0}",      "{14\tПарная\t2\t2\t0.5\t0.5}",
    "{15\tФутбольная\t4\t0\t3\t0}",  "{16\tФутбольная\t4\t1\t3\t0}",  "{17\tФутбольная\t4\t2\t3\t0}",
    "{18\tФутбольная\t3\t3\t1\t1}",  "{19\tМосковская\t4\t0\t3\t0}",  "{20\tМосковская\t4\t1\t3\t0}",
    "{21\tМосковская\t4\t2\t3\t0}",  "{22\tМосковская\t4\t3\t2\t1}",  "{23\tМосковская\t3\t2\t2\t1}",
};

// None entries are never added; Fixed ones always are; Optional ones are added and can be switched
// off through FAvailable.
enum class TKind { None, Fixed, Optional };
struct TPriorityEntry
{
    const char* Caption;
    TKind Kind;
    int SortValue;
    int SortOrder;
};
// SortValue is the priority code carried into TSorted. SortOrder is the starting position, smaller
// first. With this table the list reads Очки, КБ, ЗБ, Разн.сетов, ИК, Фед., Разряд, ФИО, Номер.
const TPriorityEntry PriorityTable[] = {
    {"Место", TKind::None, 0, 0},        {"Номер", TKind::Fixed, 5, 10},   {"ФИО", TKind::Fixed, 9, 9},
    {"Разряд", TKind::Fixed, 0, 8},      {"Фед.", TKind::Fixed, 0, 7},     {"Очки", TKind::Optional, 1, 1},
    {"ИК", TKind::Optional, 6, 5},       {"Новый ИК", TKind::None, 0, 0},  {"КБ", TKind::Optional, 2, 2},
    {"ЗБ", TKind::Optional, 3, 3},       {"Разн.сетов", TKind::Optional, 4, 4},
    {"Статус", TKind::None, 0, 0},
};

} // namespace

TScoreSystems::TScoreSystems()
    : FRows({QStringLiteral("Система"), QStringLiteral("Счет А"), QStringLiteral("Счет В"),
             QStringLiteral("Выигрыш"), QStringLiteral("Проигрыш")}),
      FSorted({QStringLiteral("Название")})
{
    FRows.SaveName = QStringLiteral("Система очков");
    FRows.ListType = QStringLiteral("TScore");
    FRows.SetWidths({10, 5, 5, 5, 5});
    // Only the chosen system's rows are shown; see ScoreFilter.
    FRows.ItemFilter = [this](const TBaseClass* row) { return ScoreFilter(row); };
    // The system's name stands in the first column.
    FRows.OnCaption = [](const TBaseClass* data) { return static_cast<const TScore*>(data)->System; };
    FRows.OnData = [](const TBaseClass* data) {
        const auto* s = static_cast<const TScore*>(data);
        return QStringList{QString::number(s->SA), QString::number(s->SB), FloatText(s->Win),
                           FloatText(s->Lose)};
    };
    FSorted.OnCaption = [](const TBaseClass* p) { return static_cast<const TSorted*>(p)->Caption; };
    FSorted.ItemFilter = [this](const TBaseClass* p) { return SortedFilter(p); };
    // Ascending SortOrder, so the priority with SortOrder 1 is the top row.
    FSorted.OnCompare = [](const TBaseClass* a, const TBaseClass* b) {
        return static_cast<const TSorted*>(a)->SortOrder - static_cast<const TSorted*>(b)->SortOrder;
    };
}

void TScoreSystems::Initialize()
{
    // Clear resets FInitialized, so Initialize after Clear builds everything again.
    if (FInitialized)
        return;
    FInitialized = true;
    MakeRows();
    MakePriorities();
}

void TScoreSystems::MakeRows()
{
    FRows.Clear();
    for (const char* line : BuiltInRows) {
        auto row = std::make_unique<TScore>();
        row->ReadString(QString::fromUtf8(line));
        FRows.AddData(std::move(row));
    }
    FNames.clear();
    // Names keep their first appearance in BuiltInRows: Стандарт, Без ничьих, 3-2-1-0, and so on,
    // seven in all.
    for (const auto& record : FRows.FCollection()) {
        const QString& name = static_cast<const TScore*>(record.get())->System;
        if (!FNames.contains(name))
            FNames.append(name);
    }
    FRows.RefreshAll();
    // After Clear FItemIndex is -1, so a fresh build chooses the first system again.
    if (FItemIndex < 0 && !FNames.isEmpty())
        cbScoreClick(0);
}

void TScoreSystems::MakePriorities()
{
    FSorted.Clear();
    FAvailable.clear();
    for (const TPriorityEntry& entry : PriorityTable) {
        if (entry.Kind == TKind::None)
            continue;
        auto priority = std::make_unique<TSorted>(QString::fromUtf8(entry.Caption), entry.SortValue, entry.SortOrder);
        if (entry.Kind == TKind::Optional)
            FAvailable.push_back({priority.get(), true});
        FSorted.AddData(std::move(priority));
    }
    FSorted.RefreshAll();
}

void TScoreSystems::Clear()
{
    FRows.Clear();
    FNames.clear();
    FItemIndex = -1;
    FInitialized = false;
}

QString TScoreSystems::SystemName() const
{
    return (FItemIndex >= 0 && FItemIndex < FNames.size()) ? FNames[FItemIndex] : QString();
}

bool TScoreSystems::ScoreFilter(const TBaseClass* row) const
{
    // With no system chosen, or no names, every row is shown.
    if (FNames.isEmpty() || FItemIndex < 0)
        return true;
    return static_cast<const TScore*>(row)->System == SystemName();
}

void TScoreSystems::cbScoreClick(int index)
{
    // With names present, an index of -1 does not last: GetScore sees it and calls
    // cbScoreClick(0).
    FItemIndex = (index >= 0 && index < FNames.size()) ? index : -1;
    FRows.RefreshAll();
    GetScore();
}

void TScoreSystems::CurrentClear()
{
    FCurrent.clear();
}

void TScoreSystems::GetScore()
{
    FSetCount = 0;
    CurrentClear();
    // GetScore re-enters itself through cbScoreClick(0), so the list is built only once, after the
    // index is set.
    if (FItemIndex < 0 && !FNames.isEmpty()) {
        cbScoreClick(0); // builds the list itself
        return;
    }
    FMaxPoint = 0;
    // Each row is inserted at the middle and its mirror just after it, so the list stays
    // symmetric. For Стандарт this gives 4-0, 4-1, 4-2, 3-3, 2-4, 1-4, 0-4. A drawn row placed
    // before an undrawn one would break the mirror.
    for (int i = 1; i <= FRows.RowCount(); ++i) {
        const auto* row = FRows.RowAs<TScore>(i - 1);
        const auto insertAt = [this](int position, TResultEntry entry) {
            position = std::clamp(position, 0, int(FCurrent.size()));
            FCurrent.insert(FCurrent.begin() + position, std::move(entry));
        };
        insertAt(i - 1, {QString("%1-%2").arg(row->SA).arg(row->SB), {row->Win, row->SA - row->SB}});
        // For Стандарт FSetCount becomes 6, from 4-2 and 3-3, and FMaxPoint becomes 1.
        FSetCount = std::max(FSetCount, row->SA + row->SB);
        if (row->SA != row->SB)
            insertAt(int(FCurrent.size()) - i + 1,
                     {QString("%1-%2").arg(row->SB).arg(row->SA), {row->Lose, row->SB - row->SA}});
        FMaxPoint = std::max(FMaxPoint, row->Win);
    }
    emit ScoreChanged();
}

QStringList TScoreSystems::CurrentTexts() const
{
    QStringList texts;
    for (const TResultEntry& entry : FCurrent)
        texts.append(entry.Text);
    return texts;
}

// The second player's value is the mirror entry: in the seven-entry Стандарт list, index 1 ("4-1")
// pairs with index 5 ("1-4").
bool TScoreSystems::ScorePair(int index, TScoreValue& first, TScoreValue& second) const
{
    if (!IsResult(index))
        return false;
    const int n = int(FCurrent.size());
    first = FCurrent[index].Value;
    second = FCurrent[n - 1 - index].Value;
    return true;
}

bool TScoreSystems::SortedFilter(const TBaseClass* priority) const
{
    // Fixed priorities are not in FAvailable and always show; optional ones show while checked.
    for (const TAvailablePriority& available : FAvailable)
        if (available.Priority == priority)
            return available.Checked;
    return true;
}

void TScoreSystems::SetAvailableChecked(int index, bool checked)
{
    // index must be a position in Available(); it is not checked here.
    FAvailable[index].Checked = checked;
    FSorted.RefreshAll();
}

void TScoreSystems::SwapOrder(int row, int otherRow)
{
    auto* a = FSorted.RowAs<TSorted>(row);
    auto* b = FSorted.RowAs<TSorted>(otherRow);
    // Swapping the SortOrder values and re-sorting makes the two rows change places.
    std::swap(a->SortOrder, b->SortOrder);
    FSorted.RefreshAll();
}

void TScoreSystems::MoveItemUp(int row)
{
    if (CanMoveUp(row))
        SwapOrder(row, row - 1);
}

void TScoreSystems::MoveItemDown(int row)
{
    if (CanMoveDown(row))
        SwapOrder(row, row + 1);
}

std::vector<const TSorted*> TScoreSystems::ActivePriorities() const
{
    std::vector<const TSorted*> active;
    // The rows are the checked priorities in SortOrder, so unchecked ones drop out of the
    // comparison.
    for (int i = 0; i < FSorted.RowCount(); ++i)
        active.push_back(FSorted.RowAs<TSorted>(i));
    return active;
}
