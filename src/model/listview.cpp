/*
 * Owns records in FItems and shows the ones the filter passes as FRows; the filter, the texts and
 * the comparison come from the owner's callbacks. Every change goes through Touch, which marks the
 * key index stale and emits Changed at once or at the outermost EndUpdate. Row texts are built on
 * first read and cleared by RefreshItems. DataOfID finds rows through FIndex, rebuilt when stale.
 * An optional grouping keeps, per group key, the record pointers in collection order, and
 * CheckFilter then scans only the shown group.
 */
#include "listview.h"

#include <QSet>
#include <algorithm>
#include <cmath>

namespace {

// Keeps the rows whose record passes, in their order, and tells of every other row that it goes.
template <class TRows, class TKeep>
void KeepRows(TRows& rows, const TListView::TRowDeleted& deleted, TKeep keep)
{
    // OnDeletion is told of each dropped row before the kept rows replace the old ones.
    TRows kept;
    kept.reserve(rows.size());
    for (auto& row : rows) {
        if (keep(row.Data))
            kept.push_back(std::move(row));
        else if (deleted)
            deleted(row.Data);
    }
    rows = std::move(kept);
}

// Pixels a column gets until lvResize spreads a view width.
constexpr int DefaultColumnWidth = 50;
}

TListView::TListView(const QStringList& Captions, QObject* parent)
    : QObject(parent), FCaptions(Captions), FColumnPixels(Captions.size(), DefaultColumnWidth)
{
}

TListView::~TListView() = default;

void TListView::Touch()
{
    // Every change marks the index stale; AddData restores it when only a row was appended.
    FIndexStale = true;
    if (FUpdateCount > 0)
        FDirty = true;
    else
        emit Changed();
}

void TListView::BeginUpdate()
{
    ++FUpdateCount;
}

void TListView::EndUpdate()
{
    // Nested updates emit Changed at most once, and only if something touched the list meanwhile.
    if (--FUpdateCount == 0 && FDirty) {
        FDirty = false;
        emit Changed();
    }
}

void TListView::Clear()
{
    BeginUpdate();
    // Only records with a row are reported to OnDeletion; records hidden by the filter are freed
    // silently.
    if (OnDeletion)
        for (const TRow& row : FRows)
            OnDeletion(row.Data);
    FRows.clear();
    FItems.clear();
    FGroups.clear();
    Touch();
    EndUpdate();
}

int TListView::AddData(std::unique_ptr<TBaseClass> AData)
{
    // A null record is refused before anything changes.
    if (!AData)
        return -1;
    TBaseClass* data = AData.get();
    FItems.push_back(std::move(AData));
    // A record joins its group even when the filter hides it, since groups cover the whole
    // collection.
    if (FGroupOf)
        FGroups[FGroupOf(data)].push_back(data);
    // A new record has no row yet: checking the filter only decides whether it gets one.
    if (ItemFilter && !ItemFilter(data))
        return -1;
    FRows.emplace_back(data);
    // A row added at the end keeps the index valid: loading interleaves adds with lookups.
    const bool indexValid = !FIndexStale;
    Touch();
    if (indexValid) {
        FIndexStale = false;
        // try_emplace keeps an earlier row with the same key, as BuildIndex does, so the first row
        // wins.
        if (const std::optional<int> key = data->NumericID())
            FIndex.try_emplace(*key, RowCount() - 1);
    }
    return RowCount() - 1;
}

std::unique_ptr<TBaseClass> TListView::Extract(TBaseClass* AData)
{
    const auto it = std::find_if(FItems.begin(), FItems.end(), [&](const auto& p) { return p.get() == AData; });
    if (!AData || it == FItems.end())
        return nullptr;
    // The row goes first, so OnDeletion sees a record that is still alive.
    const int row = RowIndexOf(AData);
    if (row >= 0)
        DeleteRow(row);
    std::unique_ptr<TBaseClass> taken = std::move(*it);
    FItems.erase(it);
    // A group changed behind the list's back must not leave the freed record in its old group.
    if (FGroupOf && std::erase(FGroups[FGroupOf(AData)], AData) == 0)
        for (auto& [group, records] : FGroups)
            std::erase(records, AData);
    Touch();
    return taken;
}

void TListView::RemoveData(TBaseClass* AData)
{
    Extract(AData); // freed here
}

void TListView::RemoveWhere(const TFilter& doomed)
{
    std::vector<TBaseClass*> removed;
    for (const auto& item : FItems)
        if (doomed(item.get()))
            removed.push_back(item.get());
    // With nothing doomed, nothing is touched and no Changed is emitted.
    if (removed.empty())
        return;
    // A set makes each membership test constant-time across rows, collection and groups.
    const QSet<const TBaseClass*> gone(removed.begin(), removed.end());
    BeginUpdate();
    // Rows go first, as RemoveData deletes a record's row before freeing it.
    KeepRows(FRows, OnDeletion, [&gone](const TBaseClass* data) { return !gone.contains(data); });
    std::erase_if(FItems, [&gone](const std::unique_ptr<TBaseClass>& item) { return gone.contains(item.get()); });
    for (auto& [group, records] : FGroups)
        std::erase_if(records, [&gone](const TBaseClass* record) { return gone.contains(record); });
    Touch();
    EndUpdate();
}

void TListView::DeleteRow(int row)
{
    TBaseClass* data = FRows[row].Data;
    // The row is erased before OnDeletion runs, so the handler sees the rows without it.
    FRows.erase(FRows.begin() + row);
    if (OnDeletion)
        OnDeletion(data);
}

int TListView::RowIndexOf(const TBaseClass* AData) const
{
    for (int i = 0; i < RowCount(); ++i)
        if (FRows[i].Data == AData)
            return i;
    return -1;
}

void TListView::GroupBy(TGroupOf groupOf)
{
    // Groups are rebuilt from the collection in its order; a null groupOf leaves the list
    // ungrouped with no groups.
    FGroupOf = std::move(groupOf);
    FGroups.clear();
    if (FGroupOf)
        for (const auto& item : FItems)
            FGroups[FGroupOf(item.get())].push_back(item.get());
}

const std::vector<TBaseClass*>& TListView::Group(int group) const
{
    // A static empty vector lets a missing group still be returned by reference.
    static const std::vector<TBaseClass*> none;
    const auto found = FGroups.find(group);
    return found == FGroups.end() ? none : found->second;
}

template <class F> void TListView::ForEachCandidate(F f) const
{
    // The group shortcut needs both a grouping and a shown group; otherwise the whole collection
    // is scanned.
    if (FGroupOf && ShownGroup) {
        for (TBaseClass* record : Group(ShownGroup()))
            f(record);
    } else {
        for (const auto& item : FItems)
            f(item.get());
    }
}

void TListView::CheckFilter()
{
    // The same as checking record by record in collection order, in one pass: rows that
    // still pass keep their places, records that newly pass follow in collection order.
    BeginUpdate();
    const auto passes = [this](const TBaseClass* data) { return !ItemFilter || ItemFilter(data); };
    KeepRows(FRows, OnDeletion, passes);
    std::vector<TBaseClass*> passing;
    ForEachCandidate([&](TBaseClass* record) {
        if (passes(record))
            passing.push_back(record);
    });
    // The rows are records that pass: as many of both, as on most refreshes of a shown round,
    // means that no record is new, and none need be looked up among the rows.
    if (passing.size() > FRows.size()) {
        QSet<const TBaseClass*> shown;
        shown.reserve(qsizetype(FRows.size()));
        for (const TRow& row : FRows)
            shown.insert(row.Data);
        // Say 3 rows pass and 5 records pass: the 2 records not yet shown are appended in
        // collection order.
        for (TBaseClass* record : passing)
            if (!shown.contains(record))
                FRows.emplace_back(record);
    }
    Touch();
    EndUpdate();
}

const TListView::TRow& TListView::FilledRow(int row) const
{
    const TRow& r = FRows[row];
    // Texts are built once and reused until RefreshItems clears Filled.
    if (!r.Filled) {
        r.Caption = CaptionOf(r.Data);
        r.SubItems = OnData ? OnData(r.Data) : QStringList();
        r.Filled = true;
    }
    return r;
}

void TListView::RefreshItems()
{
    BeginUpdate();
    for (TRow& row : FRows)
        row.Filled = false;
    Touch();
    EndUpdate();
}

void TListView::Sort()
{
    // Without a comparison the order stays, but listeners are still told.
    if (!OnCompare) {
        Touch();
        return;
    }
    struct TItem
    {
        const TBaseClass* Data;
        int Row;
    };
    std::vector<TItem> items;
    items.reserve(FRows.size());
    // Row keeps each item's present position for ArrangeRows.
    for (int row = 0; row < RowCount(); ++row)
        items.push_back({FRows[std::size_t(row)].Data, row});
    // The direction is left to OnCompare, which reads FSortDirection itself.
    SortRows(items, [this](const TItem& a, const TItem& b) { return OnCompare(a.Data, b.Data) < 0; });
}

void TListView::ArrangeRows(const std::vector<int>& order)
{
    std::vector<TRow> rows;
    rows.reserve(order.size());
    // order must name each present row exactly once; rows are moved out, so a repeated index would
    // yield an emptied row.
    for (int row : order)
        rows.push_back(std::move(FRows[std::size_t(row)]));
    FRows = std::move(rows);
}

void TListView::RefreshAll()
{
    BeginUpdate();
    // Filter, then order, then fresh texts, announced as one Changed.
    CheckFilter();
    Sort();
    RefreshItems();
    EndUpdate();
}

void TListView::ColumnClick(int Column)
{
    // FSortKey counts columns from 1: clicking column 2 twice sets key 3 with direction 1, then
    // direction -1.
    if (Column + 1 == FSortKey) {
        FSortDirection = -FSortDirection;
    } else {
        FSortKey = Column + 1;
        FSortDirection = 1;
    }
    Sort();
}

void TListView::BuildIndex() const
{
    // Rows are scanned in order and try_emplace keeps the first, so a duplicate key maps to its
    // first row.
    FIndex.clear();
    FIndex.reserve(FRows.size());
    for (int i = 0; i < RowCount(); ++i)
        if (const std::optional<int> key = FRows[i].Data->NumericID())
            FIndex.try_emplace(*key, i);
    FIndexStale = false;
}

TBaseClass* TListView::DataOfID(int ID) const
{
    // True when the index is rebuilt right here, so a miss after that needs no second build.
    const bool built = FIndexStale;
    if (built)
        BuildIndex();
    auto found = [&]() -> TBaseClass* {
        const auto it = FIndex.find(ID);
        // The range and HasID checks reject an entry left by rows that shrank or a key changed in
        // place.
        if (it == FIndex.end() || it->second >= RowCount() || !FRows[it->second].Data->HasID(ID))
            return nullptr;
        return FRows[it->second].Data;
    };
    if (TBaseClass* data = found())
        return data;
    // A key changed behind the list's back: look again in a fresh index, as the scan would.
    if (built)
        return nullptr;
    BuildIndex();
    return found();
}

int TListView::IndexOfData(const TBaseClass* AData) const
{
    return RowIndexOf(AData);
}

int TListView::IndexOfCaption(const QString& Caption) const
{
    // Every row scanned gets its texts built on the way.
    for (int i = 0; i < RowCount(); ++i)
        if (FilledRow(i).Caption == Caption)
            return i;
    return -1;
}

void TListView::Renumer()
{
    // Every record in the collection is renumbered, shown or not, with keys "0", "1" and on.
    for (int i = 0; i < Count(); ++i)
        FItems[i]->SetID(QString::number(i));
    Touch();
}

void TListView::SetWidths(const std::vector<int>& Widths)
{
    FColumnsWidth = Widths;
    // 0 keeps the last view width, so the new weights apply to the view as last sized.
    lvResize(0);
}

void TListView::lvResize(int viewWidth)
{
    if (FColumnsWidth.empty())
        return;
    if (viewWidth > 0)
        FViewWidth = viewWidth;
    if (FViewWidth <= 0)
        return;
    int sum = 0;
    for (int w : FColumnsWidth)
        sum += w;
    if (sum <= 0)
        return;
    for (size_t i = 0; i < FColumnsWidth.size() && i < FColumnPixels.size(); ++i)
        // nearbyint rounds halves to the even neighbour.
        FColumnPixels[i] = int(std::nearbyint(double(FColumnsWidth[i]) * (FViewWidth - 9) / sum));
    emit ColumnsChanged();
}

void TListView::SetColumnWidth(int column, int width)
{
    FColumnPixels[column] = width;
    emit ColumnsChanged();
}

QString TListView::RowText(int row, int column) const
{
    const TRow& r = FilledRow(row);
    if (column == 0)
        return r.Caption;
    // A column the filler gave no text for reads as empty.
    return column - 1 < r.SubItems.size() ? r.SubItems[column - 1] : QString();
}

void TListView::SetRowChecked(int row, bool checked)
{
    // Stored on the row; RowChecked ignores it when OnChecked is set.
    FRows[row].Checked = checked;
    Touch();
}

QString TListView::ClipboardText() const
{
    QString text;
    for (int c = 0; c < ColumnCount(); ++c)
        if (FColumnPixels[c] > 0)
            text += FCaptions[c] + '\t';
    text += "\r\n";
    for (int r = 0; r < RowCount(); ++r) {
        text += RowText(r, 0) + '\t';
        for (int c = 1; c < ColumnCount(); ++c)
            if (FColumnPixels[c] > 0)
                text += RowText(r, c) + '\t';
        text += "\r\n";
    }
    return text;
}
