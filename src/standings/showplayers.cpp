#include "showplayers.h"

#include "model/numbertext.h"

#include <QHash>

namespace {

const std::vector<int> InitialWidths{5, 5, 25, 6, 6, 8, 8, 0, 8, 8, 8, 8};

QStringList PlayerRow(const TBaseClass* data)
{
    const auto* p = static_cast<const TPlayer*>(data);
    const TBrik* b = p->Player;
    if (!b)
        return {};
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
    OnStyle = [](const TBaseClass* data, int) {
        TRowStyle style;
        if (static_cast<const TPlayer*>(data)->Status == 1)
            style.Text = AbsentColor();
        return style;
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

int TShowPlayers::TieOrder(const TSortRow& a, const TSortRow& b, bool rowsInCollectionOrder)
{
    if (a.Ranking != b.Ranking) {
        if (a.Ranking == 0)
            return 1;
        if (b.Ranking == 0)
            return -1;
        return a.Ranking < b.Ranking ? -1 : 1;
    }
    if (rowsInCollectionOrder)
        return a.Row - b.Row;
    return CollectionIndex(a.Record) - CollectionIndex(b.Record);
}

std::uint64_t TShowPlayers::IndexKey(const TBaseClass* record)
{
    return std::uint64_t(reinterpret_cast<std::uintptr_t>(record));
}

int TShowPlayers::CollectionIndex(const TPlayer* record)
{
    if (!FCollectionIndex) {
        // Only the rows are sorted: the records of other rounds, most of the collection, need
        // no place in the index.
        FCollectionIndex.emplace();
        for (int row = 0; row < RowCount(); ++row)
            FCollectionIndex->Insert(IndexKey(Row(row)), -1);
        const auto place = [this](const TBaseClass* item, int index) {
            int* found = FCollectionIndex->Value(IndexKey(item));
            if (!found)
                return 0;
            *found = index;
            return 1;
        };
        // The rows come from the shown round, whose records keep the collection's order among
        // themselves; the whole collection is read only when a row is not of that round.
        int placed = 0;
        if (ShownGroup) {
            const std::vector<TBaseClass*>& round = Group(ShownGroup());
            for (int i = 0; i < int(round.size()); ++i)
                placed += place(round[std::size_t(i)], i);
        }
        if (placed < RowCount())
            for (int i = 0; i < Count(); ++i)
                place(Item(i), i);
    }
    const int* index = FCollectionIndex->Value(IndexKey(record));
    return index ? *index : 0;
}

void TShowPlayers::Sort()
{
    const TPlayersCompare compare = MakePlayersCompare ? MakePlayersCompare() : TPlayersCompare();
    std::vector<TSortRow> rows;
    rows.reserve(std::size_t(RowCount()));
    for (int row = 0; row < RowCount(); ++row) {
        const TPlayer* record = RowAs<TPlayer>(row);
        rows.push_back({compare.KeyOf(*record), record, record->Ranking, row});
    }
    // The rows of a round just shown are its records in collection order: their places are
    // then the collection's order among them, and no index of the records is needed for ties.
    bool inCollectionOrder = bool(ShownGroup);
    if (inCollectionOrder) {
        const std::vector<TBaseClass*>& round = Group(ShownGroup());
        inCollectionOrder = round.size() == rows.size();
        for (std::size_t i = 0; inCollectionOrder && i < rows.size(); ++i)
            inCollectionOrder = round[i] == rows[i].Record;
    }
    SortRows(rows, [&](const TSortRow& a, const TSortRow& b) {
        const int c = compare(a.Key, a.Record, b.Key, b.Record);
        return (c != 0 ? c : TieOrder(a, b, inCollectionOrder)) < 0;
    });
    FCollectionIndex.reset();
}

void TShowPlayers::Numerate()
{
    for (int i = 0; i < RowCount(); ++i)
        RowAs<TPlayer>(i)->Ranking = i + 1;
    RefreshItems();
}

TPlayer* TShowPlayers::GetPlayerByTour(const TBrik* APlayer, int ATour) const
{
    for (TPlayer* p : TGroupRecords<TPlayer>(*this, ATour))
        if (p->Player == APlayer)
            return p;
    return nullptr;
}

TBrik* TShowPlayers::GetBrikByNumber(int CatalogNumber) const
{
    for (int i = 0; i < Count(); ++i) {
        const auto* p = ItemAs<TPlayer>(i);
        if (p->Player && p->Player->CatalogNumber == CatalogNumber)
            return p->Player;
    }
    return nullptr;
}

TPlayer* TShowPlayers::GetPlayerByNumber(const QString& CatalogNumber) const
{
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
    if (Visible && newIK >= 0 && ik >= 0) {
        SetWidths({});
        SetColumnWidth(newIK, ColumnWidth(ik));
    } else if (!Visible && newIK >= 0) {
        ApplyInitialWidths();
    }
}

int TShowPlayers::FlagIndex(const QString& federation)
{
    static const QHash<QString, int> flags{{"RUS", 181}, {"LAT", 129}, {"EST", 61}, {"GER", 54},
                                           {"USA", 221}, {"UKR", 218}, {"BLR", 33}, {"KAZ", 119}};
    return flags.value(federation, -1);
}
