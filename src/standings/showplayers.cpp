/*
 * Implements the standings list over the collection of records. Each row is one TPlayer, grouped
 * by round, captioned by its place and filled by PlayerRow. Sort reorders the rows by
 * StandingsOrder and leaves the places as they are. Some lookups scan the whole collection
 * (Count/Item) and others only the rows shown (RowCount/Row); these differ whenever a filter hides
 * other rounds. Widths start from InitialWidths, whose 0 for "Новый ИК" hides that column until
 * SetNewIK shows it.
 */
#include "showplayers.h"

#include "model/numbertext.h"
#include "standings/places.h"

#include <QHash>

namespace {

// One relative width per column, twelve in the order of the captions; the zero falls on "Новый
// ИК".
const std::vector<int> InitialWidths{5, 5, 25, 6, 6, 8, 8, 0, 8, 8, 8, 8};

QStringList PlayerRow(const TBaseClass* data)
{
    const auto* p = static_cast<const TPlayer*>(data);
    const TBrik* b = p->Player;
    // A record without a participant shows an empty row instead of reading through a null pointer.
    if (!b)
        return {};
    // Eleven cells for the columns after the caption column "Место", in caption order.
    return {b->GetID(),
            b->FIO,
            b->GetLevelText(),
            b->Federation,
            FloatText(p->Points()),
            FloatText(b->Rating),
            FloatText(b->NewRating),
            FloatText(p->KB),
            FloatText(p->ZB),
            FloatText(p->DS),
            p->StatusText()};
}

int IndexOfColumn(const TListView& list, const QString& caption)
{
    for (int c = 0; c < list.ColumnCount(); ++c)
        if (list.ColumnCaption(c) == caption)
            return c;
    return -1;
}

} // namespace

TShowPlayers::TShowPlayers(QObject* parent)
    : TListView({"Место", "Номер", "ФИО", "Разряд", "Фед.", "Очки", "ИК", "Новый ИК", "КБ", "ЗБ",
                 "Разн.сетов", "Статус"},
                parent)
{
    SaveName = "Игроки по турам";
    ListType = "TPlayer";
    ApplyInitialWidths();
    OnData = PlayerRow;
    GroupBy([](const TBaseClass* record) { return static_cast<const TPlayer*>(record)->Tour; });
    // The place once numbered; a record that never was shows its key, as a new row does.
    OnCaption = [](const TBaseClass* data) {
        const auto* p = static_cast<const TPlayer*>(data);
        return p->Ranking > 0 ? QString::number(p->Ranking) : p->GetID();
    };
}

void TShowPlayers::ApplyInitialWidths()
{
    SetWidths(InitialWidths);
    // A column of relative width 0 is hidden even before the list has a view to fill.
    for (int c = 0; c < ColumnCount(); ++c)
        if (InitialWidths[c] == 0)
            SetColumnWidth(c, 0);
}

void TShowPlayers::Sort()
{
    // Maps each shown record to its row, so that the sorted order can be turned back into row
    // numbers and records not shown can be left out.
    QHash<const TBaseClass*, int> rowOf;
    rowOf.reserve(RowCount());
    for (int row = 0; row < RowCount(); ++row)
        rowOf.insert(Row(row), row);
    // The rows' records in collection order: those of the shown round, when they are all
    // rows; the whole collection is read only when a row is not of that round.
    std::vector<TPlayer*> records;
    records.reserve(std::size_t(RowCount()));
    const auto take = [&](TBaseClass* record) {
        if (rowOf.contains(record))
            records.push_back(static_cast<TPlayer*>(record));
    };
    if (ShownGroup)
        for (TBaseClass* record : Group(ShownGroup()))
            take(record);
    // Fewer records than rows means some row lies outside the shown round's group, or no group is
    // shown; the records are then taken from the whole collection, still in collection order.
    if (int(records.size()) < RowCount()) {
        records.clear();
        for (int i = 0; i < Count(); ++i)
            take(Item(i));
    }
    const std::vector<TPlayer*> order =
        StandingsOrder(records, MakePlayersCompare ? MakePlayersCompare() : TPlayersCompare());
    struct TItem
    {
        int Place;
        int Row;
    };
    // Indexed by row: items[row] holds the place its record takes. For example, if the record in
    // row 3 sorts first, items[3] is {0, 3}, and SortRows then orders the rows by place.
    std::vector<TItem> items(order.size());
    for (int place = 0; place < int(order.size()); ++place) {
        const int row = rowOf.value(order[std::size_t(place)]);
        items[std::size_t(row)] = {place, row};
    }
    SortRows(items, [](const TItem& a, const TItem& b) { return a.Place < b.Place; });
}

TPlayer* TShowPlayers::GetPlayerByTour(const TBrik* APlayer, int ATour) const
{
    // Scans only the records of round ATour, matching the participant by pointer.
    for (TPlayer* p : TGroupRecords<TPlayer>(*this, ATour))
        if (p->Player == APlayer)
            return p;
    return nullptr;
}

TBrik* TShowPlayers::GetBrikByNumber(int CatalogNumber) const
{
    // Searches the whole collection, so a record of any round can supply the participant.
    for (int i = 0; i < Count(); ++i) {
        const auto* p = ItemAs<TPlayer>(i);
        if (p->Player && p->Player->CatalogNumber == CatalogNumber)
            return p->Player;
    }
    return nullptr;
}

TPlayer* TShowPlayers::GetPlayerByNumber(const QString& CatalogNumber) const
{
    // Unlike GetBrikByNumber, this searches only the shown rows and compares the text of GetID.
    for (int i = 0; i < RowCount(); ++i) {
        auto* p = RowAs<TPlayer>(i);
        if (p->Player && p->Player->GetID() == CatalogNumber)
            return p;
    }
    return nullptr;
}

QString TShowPlayers::GetPlayers() const
{
    QStringList numbers;
    for (int i = 0; i < RowCount(); ++i) {
        const auto* p = RowAs<TPlayer>(i);
        numbers.append(p->Player ? p->Player->GetID() : QString());
    }
    return numbers.join("\r\n");
}

void TShowPlayers::DelTour(int ATour)
{
    RemoveWhere([ATour](const TBaseClass* record) { return static_cast<const TPlayer*>(record)->Tour >= ATour; });
}

void TShowPlayers::SetNewIK(bool Visible)
{
    const int newIK = IndexOfColumn(*this, "Новый ИК");
    const int ik = IndexOfColumn(*this, "ИК");
    // Showing clears the relative widths and then copies the current width of "ИК" to "Новый ИК";
    // hiding reapplies InitialWidths, whose zero hides the column again.
    if (Visible && newIK >= 0 && ik >= 0) {
        SetWidths({});
        SetColumnWidth(newIK, ColumnWidth(ik));
    } else if (!Visible && newIK >= 0) {
        ApplyInitialWidths();
    }
}

int TShowPlayers::FlagIndex(const QString& federation)
{
    // Only these exact codes have a flag; any other text, including other spellings, gives -1.
    static const QHash<QString, int> flags{{"RUS", 181}, {"LAT", 129}, {"EST", 61}, {"GER", 54},
                                           {"USA", 221}, {"UKR", 218}, {"BLR", 33}, {"KAZ", 119}};
    return flags.value(federation, -1);
}
