#pragma once
// A list of records: the collection that owns them (what is saved and freed) and the
// filtered, sorted rows that show them (what lookups, sorting and the clipboard see).
// The owner supplies the row filter, the row texts and the row comparison.
#include "records.h"

#include <QObject>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

class TListView : public QObject
{
    Q_OBJECT
public:
    using TFilter = std::function<bool(const TBaseClass*)>;
    // Texts of the columns after the caption column.
    using TFiller = std::function<QStringList(const TBaseClass*)>;
    // Negative, zero or positive, reading FSortKey and FSortDirection as the owner likes.
    using TCompare = std::function<int(const TBaseClass*, const TBaseClass*)>;
    using TRowDeleted = std::function<void(TBaseClass*)>;
    using TCaptioner = std::function<QString(const TBaseClass*)>;
    using TGroupOf = std::function<int(const TBaseClass*)>;

    explicit TListView(const QStringList& Captions, QObject* parent = nullptr);
    ~TListView() override;

    // Frees every record and removes every row.
    virtual void Clear();
    // Takes the record over; returns its row, or -1 when the filter hides it.
    int AddData(std::unique_ptr<TBaseClass> AData);
    // Takes the record out of the list and frees it; a record not in the list is left alone.
    void RemoveData(TBaseClass* AData);
    // Frees every record doomed picks, in one pass: removing them one by one scans the list for
    // each, which a round of thousands of records makes quadratic.
    void RemoveWhere(const TFilter& doomed);
    void CheckFilter();
    void RefreshItems();
    void RefreshAll();
    virtual void Sort();
    // Column from 0: the same column again reverses the direction, another one sorts
    // ascending by it.
    void ColumnClick(int Column);
    // The record of the first row whose key is ID; records without a row are not found.
    TBaseClass* DataOfID(int ID) const;
    // Code that changes records' keys itself, not through the list, says so here before
    // the next lookup.
    void KeysChanged() { FIndexStale = true; }
    int IndexOfData(const TBaseClass* AData) const;
    int IndexOfCaption(const QString& Caption) const;
    // Keys 0, 1, 2, … in collection order.
    void Renumer();
    void SetWidths(const std::vector<int>& Widths);
    // Distributes the view's width over the columns by ColumnsWidth.
    void lvResize(int viewWidth);
    // Rows as a spreadsheet takes them: TAB after every cell, CR LF after every line.
    QString ClipboardText() const;

    // Collection.
    const std::vector<std::unique_ptr<TBaseClass>>& FCollection() const { return FItems; }
    int Count() const { return int(FItems.size()); }
    TBaseClass* Item(int index) const { return FItems[index].get(); }
    template <class T> T* ItemAs(int index) const { return static_cast<T*>(FItems[index].get()); }
    // Hands a record over without freeing it (moving records between lists).
    std::unique_ptr<TBaseClass> Extract(TBaseClass* AData);
    // Groups the records by a key that does not change while a record is in the list, as its
    // round does: a step over one round then reads that round's records, not every round's,
    // which at thousands of players lie over more memory than the caches hold.
    void GroupBy(TGroupOf groupOf);
    // The records of the group in collection order; none in a list not grouped.
    const std::vector<TBaseClass*>& Group(int group) const;

    // Rows.
    int RowCount() const { return int(FRows.size()); }
    TBaseClass* Row(int row) const { return FRows[row].Data; }
    template <class T> T* RowAs(int row) const { return static_cast<T*>(FRows[row].Data); }
    QString RowText(int row, int column) const;
    bool RowChecked(int row) const { return OnChecked ? OnChecked(FRows[row].Data) : FRows[row].Checked; }
    void SetRowChecked(int row, bool checked);

    // Columns.
    int ColumnCount() const { return int(FCaptions.size()); }
    QString ColumnCaption(int column) const { return FCaptions[column]; }
    int ColumnWidth(int column) const { return FColumnPixels[column]; }
    void SetColumnWidth(int column, int width);
    const std::vector<int>& ColumnsWidth() const { return FColumnsWidth; }

    // Bulk changes announce themselves once, when the outermost update ends.
    void BeginUpdate();
    void EndUpdate();

    int FSortKey = 1;
    int FSortDirection = 1;
    QString SaveName;
    QString ListType;

    TFilter ItemFilter;
    // In a grouped list, the group outside which ItemFilter passes nothing: the filter then
    // reads only that group's records.
    std::function<int()> ShownGroup;
    TFiller OnData;
    TCompare OnCompare;
    TRowDeleted OnDeletion;
    // The text of the first column; the record's key unless the owner says otherwise.
    TCaptioner OnCaption;
    // Whether a row's check box is set, for lists whose records carry the mark themselves.
    TFilter OnChecked;

signals:
    // The rows, their texts or their order changed.
    void Changed();
    void ColumnsChanged();

protected:
    // Sorts the rows by what was taken of each, side by side: items[i] stands for row i and
    // names it in its Row. Stable; rows already in order, as the standings are when a round is
    // paired, are not moved, and the check reads each item once.
    template <class TItem, class TBefore> void SortRows(std::vector<TItem>& items, TBefore before)
    {
        if (!std::is_sorted(items.begin(), items.end(), before)) {
            std::stable_sort(items.begin(), items.end(), before);
            std::vector<int> order;
            order.reserve(items.size());
            for (const TItem& item : items)
                order.push_back(item.Row);
            ArrangeRows(order);
        }
        Touch();
    }

private:
    // A row's texts are made when first read, not when the rows are refreshed: a refresh of
    // thousands of rows of which a view shows a screenful must not format every one.
    struct TRow
    {
        explicit TRow(TBaseClass* data) : Data(data) {}
        TBaseClass* Data = nullptr;
        bool Checked = false;
        mutable bool Filled = false;
        mutable QString Caption;
        mutable QStringList SubItems;
    };
    const TRow& FilledRow(int row) const;
    QString CaptionOf(const TBaseClass* data) const { return OnCaption ? OnCaption(data) : data->GetID(); }
    int RowIndexOf(const TBaseClass* AData) const;
    void DeleteRow(int row);
    // order[i] is the present row that comes i-th.
    void ArrangeRows(const std::vector<int>& order);
    void Touch();
    void BuildIndex() const;
    // The records that can pass the filter, in collection order.
    template <class F> void ForEachCandidate(F f) const;

    QStringList FCaptions;
    std::vector<int> FColumnPixels;
    std::vector<int> FColumnsWidth;
    std::vector<std::unique_ptr<TBaseClass>> FItems;
    TGroupOf FGroupOf;
    std::map<int, std::vector<TBaseClass*>> FGroups;
    std::vector<TRow> FRows;
    int FViewWidth = 0;
    int FUpdateCount = 0;
    bool FDirty = false;
    // Key -> the first row holding it, so that lookups do not scan the rows. Rebuilt on the
    // first lookup after the rows changed.
    mutable std::unordered_map<int, int> FIndex;
    mutable bool FIndexStale = true;
};

// A typed view of a list's collection, for range-for loops over records of one kind.
template <class T> class TRecords
{
public:
    explicit TRecords(const TListView& list) : FList(list) {}
    struct iterator
    {
        const TListView* List;
        int Index;
        T* operator*() const { return List->ItemAs<T>(Index); }
        iterator& operator++()
        {
            ++Index;
            return *this;
        }
        bool operator!=(const iterator& other) const { return Index != other.Index; }
    };
    iterator begin() const { return {&FList, 0}; }
    iterator end() const { return {&FList, FList.Count()}; }

private:
    const TListView& FList;
};

// A typed view of one group of a grouped list, in collection order.
template <class T> class TGroupRecords
{
public:
    TGroupRecords(const TListView& list, int group) : FGroup(list.Group(group)) {}
    struct iterator
    {
        std::vector<TBaseClass*>::const_iterator At;
        T* operator*() const { return static_cast<T*>(*At); }
        iterator& operator++()
        {
            ++At;
            return *this;
        }
        bool operator!=(const iterator& other) const { return At != other.At; }
    };
    iterator begin() const { return {FGroup.begin()}; }
    iterator end() const { return {FGroup.end()}; }
    std::size_t size() const { return FGroup.size(); }

private:
    const std::vector<TBaseClass*>& FGroup;
};
