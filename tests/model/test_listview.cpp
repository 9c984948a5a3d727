/*
 * Tests a list view that owns every record in a collection but shows as rows only the records its
 * filter passes, sorted by the clicked column. TNamesList feeds it records with an ID, a name and
 * a rating, and hides ratings under its Bar. The tests drive adding, filtering, sorting, removing,
 * grouping, column widths, clipboard text and lookup by ID, and check the list's answers against
 * plain scans of its rows or collection. TGroupIndex and TParticipantIndex are tested on their
 * own: values are added, Build is called, and only then are they looked up.
 */
#include "model/groupindex.h"
#include "model/participantindex.h"
#include "support/nameslist.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <limits>
#include <map>

TEST(ListView, FilteredRecordsStayInTheCollectionButAreNotFound)
{
    TNamesList names;
    names.Bar = 1000;
    names.Add(1, "Б", 1500);
    // AddData answers with the new row, or -1 when the record gets none; the hidden record still
    // counts in Count, which is why Count is 3 while RowCount is 1.
    EXPECT_EQ(names.List.AddData(std::make_unique<TBrik>()), -1); // rating 0 is hidden
    TBrik* low = names.Add(3, "А", 900);
    EXPECT_EQ(names.List.Count(), 3);
    EXPECT_EQ(names.List.RowCount(), 1);
    // Lookups by ID and by record search only the shown rows, so the hidden record with rating 900
    // under a Bar of 1000 is not found.
    EXPECT_EQ(names.List.DataOfID(3), nullptr);
    EXPECT_EQ(names.List.IndexOfData(low), -1);
    // Lowering the Bar changes nothing by itself; RefreshAll has to run the filter again before
    // the record turns up.
    names.Bar = 0;
    names.List.RefreshAll();
    EXPECT_EQ(names.List.DataOfID(3), low);
    // With a Bar of 0 all three records show in the order they were added, so ID 3 is in row 2.
    EXPECT_EQ(names.List.IndexOfCaption("3"), 2);
    // A null record is turned away: -1 and no change to Count.
    EXPECT_EQ(names.List.AddData(nullptr), -1);
    EXPECT_EQ(names.List.Count(), 3);
}

TEST(ListView, ColumnClickTogglesTheDirection)
{
    TNamesList names;
    names.Add(1, "Б", 1);
    names.Add(2, "В", 1);
    names.Add(3, "А", 1);
    // Column 1 holds the names, so sorting by it puts А(3), Б(1), В(2) first to last.
    names.List.ColumnClick(1);
    EXPECT_EQ(names.Captions(), QStringList({"3", "1", "2"}));
    names.List.ColumnClick(1);
    EXPECT_EQ(names.List.FSortDirection, -1);
    EXPECT_EQ(names.Captions(), QStringList({"2", "1", "3"}));
    // A new column starts ascending again, and column 0 is stored as sort key 1, not 0.
    names.List.ColumnClick(0);
    EXPECT_EQ(names.List.FSortKey, 1);
    EXPECT_EQ(names.List.FSortDirection, 1);
    EXPECT_EQ(names.Captions(), QStringList({"1", "2", "3"}));
}

TEST(ListView, RemoveRenumberAndClear)
{
    TNamesList names;
    names.Add(7, "a", 1);
    TBrik* middle = names.Add(8, "b", 1);
    names.Add(9, "c", 1);
    names.List.ColumnClick(1);
    names.List.ColumnClick(1); // rows now c, b, a
    // Renumer gives each record its row position as its ID, counting from 0, so the descending c,
    // b, a become 0, 1, 2.
    names.List.Renumer();
    EXPECT_EQ(names.List.Item(0)->GetID(), "0");
    EXPECT_EQ(names.List.Item(2)->GetID(), "2");

    TBrik stranger;
    names.List.RemoveData(&stranger); // not ours: left alone
    names.List.RemoveData(middle);
    EXPECT_EQ(names.List.Count(), 2);
    EXPECT_EQ(names.List.RowCount(), 2);
    QSignalSpy changed(&names.List, &TListView::Changed);
    names.List.Clear();
    EXPECT_EQ(names.List.Count(), 0);
    EXPECT_EQ(names.List.RowCount(), 0);
    // Clear empties the collection and the rows together and emits Changed once.
    EXPECT_EQ(changed.count(), 1);
}

TEST(ListView, RemoveWhereFreesThePickedRecordsAndTheirRowsAtOnce)
{
    TNamesList names;
    names.Bar = 10;
    for (int i = 1; i <= 6; ++i)
        names.Add(i, QString("n%1").arg(i), i * 10 - 5); // 1 is filtered out
    std::vector<const TBaseClass*> told;
    names.List.OnDeletion = [&told](TBaseClass* record) { told.push_back(record); };
    TBaseClass* second = names.List.DataOfID(2);
    QSignalSpy changed(&names.List, &TListView::Changed);
    // Record 1 is picked too, although its rating of 5 is under the Bar of 10 and it has no row;
    // 2, 4 and 6 go with it, leaving 3 and 5.
    names.List.RemoveWhere([](const TBaseClass* record) { return record->GetID().toInt() % 2 == 0 || record->GetID() == "1"; });
    EXPECT_EQ(names.List.Count(), 2);
    EXPECT_EQ(names.Captions(), QStringList({"3", "5"}));
    // Only records with rows are told of, as when removed one by one.
    EXPECT_EQ(told.size(), 3u);
    EXPECT_NE(std::find(told.begin(), told.end(), second), told.end());
    // The whole batch emits Changed once, and the next call, which picks nothing, emits none.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(names.List.DataOfID(5)->GetID(), "5");
    EXPECT_EQ(names.List.DataOfID(4), nullptr);
    names.List.RemoveWhere([](const TBaseClass*) { return false; });
    EXPECT_EQ(changed.count(), 1);
}

namespace {

// The round's records in collection order, as a scan of the whole collection finds them.
std::vector<TBaseClass*> ScannedRound(const TListView& list, int tour)
{
    std::vector<TBaseClass*> round;
    for (TPlayer* record : TRecords<TPlayer>(list))
        if (record->Tour == tour)
            round.push_back(record);
    return round;
}

} // namespace

TEST(ListView, GroupsKeepTheirRecordsInCollectionOrderThroughEveryChange)
{
    TListView list({"a"});
    int shown = 1;
    // A record shows only when it is in the shown round and has Status 0, so status-1 records sit
    // in the groups without rows.
    list.ItemFilter = [&shown](const TBaseClass* r) {
        const auto* record = static_cast<const TPlayer*>(r);
        return record->Tour == shown && record->Status == 0;
    };
    const auto add = [&list](int tour, int status) {
        auto record = std::make_unique<TPlayer>(nullptr, 0, nullptr);
        record->Tour = tour;
        record->Status = status;
        TPlayer* added = record.get();
        list.AddData(std::move(record));
        return added;
    };
    // This record is added before GroupBy, so grouping has to take in records already held, not
    // just later ones.
    add(1, 0); // added before the list is grouped
    list.GroupBy([](const TBaseClass* r) { return static_cast<const TPlayer*>(r)->Tour; });
    list.ShownGroup = [&shown] { return shown; };
    std::vector<TPlayer*> made;
    for (int i = 0; i < 12; ++i)
        made.push_back(add(i % 3, i % 4 == 3 ? 1 : 0));
    list.RemoveData(made[4]);
    // made[7] has Status 1 and so no row; Extract has to take it out of its group and hand back
    // ownership even so.
    std::unique_ptr<TBaseClass> taken = list.Extract(made[7]);
    list.RemoveWhere([&made](const TBaseClass* r) { return r == made[9] || r == made[10]; });
    add(1, 0);
    // No record has round 5, so its group has to come back empty rather than fail.
    for (int tour : {0, 1, 2, 5})
        EXPECT_EQ(list.Group(tour), ScannedRound(list, tour)) << "round " << tour;

    // The rows a grouped filter finds are the ones a scan of the collection finds.
    for (shown = 0; shown <= 2; ++shown) {
        // Changing shown does not refilter by itself; CheckFilter applies ItemFilter again for the
        // newly shown round.
        list.CheckFilter();
        std::vector<TBaseClass*> rows, expected;
        for (int row = 0; row < list.RowCount(); ++row)
            rows.push_back(list.Row(row));
        for (TBaseClass* record : ScannedRound(list, shown))
            if (list.ItemFilter(record))
                expected.push_back(record);
        EXPECT_EQ(rows, expected) << "round " << shown;
    }
    list.Clear();
    // Clear has to empty the groups as well as the collection.
    EXPECT_TRUE(list.Group(1).empty());
}

TEST(ListView, RelativeWidthsRoundHalvesToEven)
{
    TListView list({"a", "b", "c"});
    list.SetWidths({1, 1, 2});
    // Each width is a share of the width less 9 pixels, as all three sizes here show: 409 leaves
    // 400, split 1:1:2 into 100, 100 and 200.
    list.lvResize(409);
    EXPECT_EQ(list.ColumnWidth(0), 100);
    EXPECT_EQ(list.ColumnWidth(1), 100);
    EXPECT_EQ(list.ColumnWidth(2), 200);
    // 19 leaves 10, so the 1:1:2 shares are 2.5, 2.5 and 5, and a half rounds to the even 2.
    list.lvResize(19); // 2.5 and 5 pixels
    EXPECT_EQ(list.ColumnWidth(0), 2);
    EXPECT_EQ(list.ColumnWidth(2), 5);
    // With weights 3 and 1, 17 leaves 8, shared out as 6 and 2.
    list.SetWidths({3, 1});
    list.lvResize(17); // 6 and 2
    EXPECT_EQ(list.ColumnWidth(0), 6);
    EXPECT_EQ(list.ColumnWidth(1), 2);
}

TEST(ListView, ClipboardTextLeavesOutHiddenColumnsButNotTheCaption)
{
    TNamesList names;
    names.Add(1, "А", 1500);
    names.Add(2, "Б", 1600);
    names.Add(3, "В", 1700);
    names.List.SetColumnWidth(2, 0);
    // Every cell is followed by a TAB and every line ends in CR LF; the zero-width column 2 is
    // left out of the header and of each row.
    EXPECT_EQ(names.List.ClipboardText(), "Номер\tФИО\t\r\n1\tА\t\r\n2\tБ\t\r\n3\tВ\t\r\n");
    names.List.SetColumnWidth(0, 0);
    // With column 0 at zero width its header goes, but each row still starts with its caption "1".
    EXPECT_TRUE(names.List.ClipboardText().startsWith("ФИО\t\r\n1\tА\t\r\n"));
}

// The first row the plain scan finds, for comparing the index with it.
static TBaseClass* ScanForID(const TListView& list, int id)
{
    for (int r = 0; r < list.RowCount(); ++r)
        if (list.Row(r)->HasID(id))
            return list.Row(r);
    return nullptr;
}

TEST(ListView, DataOfIDFindsTheRowTheScanFinds)
{
    TNamesList names;
    auto agrees = [&](const char* step) {
        // Keys -1 and 0 and those above 9 never occur, so absent keys are checked too.
        for (int id = -1; id <= 12; ++id)
            EXPECT_EQ(names.List.DataOfID(id), ScanForID(names.List, id)) << step << ", key " << id;
    };
    // Duplicate keys: the first row holding one wins, whatever the order of the rows.
    names.Add(5, "Д", 1500);
    names.Add(2, "Б", 1200);
    names.Add(5, "А", 1800);
    names.Add(7, "В", 900);
    agrees("added");
    // Sorting by name puts the two ID-5 records in rows 0 (А) and 3 (Д).
    names.List.ColumnClick(1); // by name
    agrees("sorted");
    // Item counts in collection order: Item(2) is the third record added, the ID-5 "А", which now
    // holds row 0 and so wins the lookup.
    EXPECT_EQ(names.List.DataOfID(5), names.List.Item(2));
    // A Bar of 1000 hides the record with rating 900, so ID 7 must no longer be found.
    names.Bar = 1000;
    names.List.CheckFilter();
    agrees("filtered");
    names.Add(9, "Г", 1100);
    names.Add(3, "Е", 100); // hidden
    agrees("added after a lookup");
    // Renumer turns every key into a row position, so the lookup has to follow keys that all
    // changed at once.
    names.List.Renumer();
    agrees("renumbered");
    names.List.RemoveData(names.List.Row(0));
    agrees("removed");
    // Keys changed behind the list's back, the way an owner renumbers its rows.
    for (int r = 0; r < names.List.RowCount(); ++r)
        names.List.RowAs<TBrik>(r)->CatalogNumber = 10 - r;
    agrees("keys changed");
    // An earlier row taking a later row's key is seen only when the owner says so.
    names.List.RowAs<TBrik>(0)->CatalogNumber = names.List.RowAs<TBrik>(1)->CatalogNumber;
    // Row 0 now shares row 1's key and has to win the lookup; the check is made only after
    // KeysChanged.
    names.List.KeysChanged();
    agrees("keys changed and said so");
    names.Bar = 0;
    names.List.RefreshAll();
    agrees("refreshed");
}

TEST(GroupIndex, GroupsValuesUnderAnyNumberInTheOrderTheyCame)
{
    // Numbers far apart, negative and colliding in a small table, through several growths.
    TGroupIndex<int> index;
    std::map<int, std::vector<int>> expected;
    for (int i = 0; i < 3000; ++i) {
        // Multiples of 3 give 0 to -96, other multiples of 5 give seven numbers just above
        // INT_MIN, and the rest are multiples of 65536 that differ only in their high bits; e.g. i
        // = 5 gives INT_MIN + 5.
        const int number = (i % 3 == 0) ? -(i % 97) : (i % 5 == 0) ? std::numeric_limits<int>::min() + i % 7
                                                                   : (i % 211) * 65536;
        index.Add(number, i);
        expected[number].push_back(i);
    }
    // Build is called once all values are in; lookups come after it.
    index.Build();
    for (const auto& [number, values] : expected) {
        const auto found = index.Of(number);
        EXPECT_EQ(std::vector<int>(found.begin(), found.end()), values) << number;
    }
    // 12345 is never added, so its range is empty.
    EXPECT_TRUE(index.Of(12345).empty());
    std::map<int, std::vector<int>> walked;
    index.ForEach([&](int number, int value) { walked[number].push_back(value); });
    EXPECT_EQ(walked, expected);
}

TEST(GroupIndex, FindsStartNumbersWithGapsAndNothingOutsideThem)
{
    // Numbers close together, as start numbers are, are found by their offset.
    TGroupIndex<int> index;
    std::map<int, std::vector<int>> expected;
    for (int i = 0; i < 600; ++i) {
        // 7 and 300 share no factor, so the numbers run over all of 5 to 304, each hit twice in
        // 600 steps; those ending in 3 are left out as gaps.
        const int number = 5 + (i * 7) % 300;
        if (number % 10 == 3)
            continue;
        index.Add(number, i);
        expected[number].push_back(i);
    }
    index.Build();
    // From -2 to 319 covers numbers below, inside and above the added range, and the gaps; each
    // must give exactly the values added under it.
    for (int number = -2; number < 320; ++number) {
        const auto found = index.Of(number);
        EXPECT_EQ(std::vector<int>(found.begin(), found.end()), expected[number]) << number;
    }
    // expected[number] above made empty entries for every number never added; they are dropped so
    // the comparison with ForEach, which visits only added values, is fair.
    std::erase_if(expected, [](const auto& group) { return group.second.empty(); });
    std::map<int, std::vector<int>> walked;
    index.ForEach([&](int number, int value) { walked[number].push_back(value); });
    EXPECT_EQ(walked, expected);
    EXPECT_TRUE(index.Of(std::numeric_limits<int>::min()).empty());
    EXPECT_TRUE(index.Of(std::numeric_limits<int>::max()).empty());
    TGroupIndex<int> empty;
    // Before Build, ForEach visits nothing even without values; Build on an empty index must leave
    // Of and ForEach empty too.
    empty.ForEach([](int, int) { ADD_FAILURE() << "a value before Build"; });
    empty.Build();
    EXPECT_TRUE(empty.Of(0).empty());
    empty.ForEach([](int, int) { ADD_FAILURE() << "a value in an empty index"; });
}

TEST(ParticipantIndex, FindsTheFirstValueOfEachParticipantEvenWhenTwoShareANumber)
{
    // A damaged file may give two participants one start number: each keeps its own values.
    TBrik first, twin, other, absent;
    first.CatalogNumber = twin.CatalogNumber = 7;
    other.CatalogNumber = 9;
    absent.CatalogNumber = 8;
    TParticipantIndex<int> index;
    index.Add(&twin, 1);
    // twin and first share number 7 but are added in the order twin, first, twin again.
    index.Add(&first, 2);
    index.Add(nullptr, 3);
    index.Add(&twin, 4);
    index.Add(&other, 5);
    index.Build();
    const auto of = [&](const TBrik* participant) {
        const int* value = index.Of(participant);
        return value ? *value : -1;
    };
    EXPECT_EQ(of(&first), 2);
    // twin's first value, 1, is found, not the later 4, and first keeps its own 2 despite the
    // shared number.
    EXPECT_EQ(of(&twin), 1);
    EXPECT_EQ(of(&other), 5);
    EXPECT_EQ(of(&absent), -1);
    // The value added under null is not given back for null.
    EXPECT_EQ(of(nullptr), -1);
}
