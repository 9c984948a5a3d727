/*
 * Tests TParticipants, which works on a TListView of TBrik records and keeps start numbers
 * (CatalogNumber), team numbers, moves, deletions, shuffles and sorts in step with the row order.
 * The fixture builds a six-column list whose OnData gives the team and the name, and a
 * TDeleteRecorder that records the names WMPlayerDelete is called with. Most checks compare
 * "number:name" rows against the collection order, which must match after moves, deletions and
 * sorts.
 */
#include "model/messages.h"
#include "model/participants.h"
#include "model/records.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <functional>
#include <set>

namespace {

class TDeleteRecorder : public TAppHandle
{
public:
    void WMPlayerDelete(TBrik* brik) override { Deleted.append(brik->FIO); }
    QStringList Deleted;
};

class ParticipantsTest : public ::testing::Test
{
protected:
    ParticipantsTest()
        : List({"Номер", "Команда", "ФИО", "Разряд", "Рейтинг", "Федерация"}), Participants(List, &Handle)
    {
        // Key 0 is not the number column, since clicking column 0 stores key 1.
        List.FSortKey = 0;
        // OnData gives the texts of the columns after the first, team then name, so RowText(row,
        // 1) is the team.
        List.OnData = [](const TBaseClass* data) {
            const auto* b = static_cast<const TBrik*>(data);
            return QStringList{QString::number(b->Team), b->FIO};
        };
    }

    void Add(const QStringList& names)
    {
        for (const QString& name : names) {
            auto brik = std::make_unique<TBrik>();
            brik->FIO = name;
            // Start numbers run 1, 2, 3 in the order added, and ratings 100, 101, 102, which the
            // rating sort below relies on.
            brik->CatalogNumber = List.Count() + 1;
            brik->Rating = 100 + List.Count();
            List.AddData(std::move(brik));
        }
    }

    // "number:name" of every row, in row order.
    QStringList Rows() const
    {
        QStringList rows;
        for (int i = 0; i < List.RowCount(); ++i)
            rows.append(QString::number(List.RowAs<TBrik>(i)->CatalogNumber) + ":" +
                        List.RowAs<TBrik>(i)->FIO);
        return rows;
    }

    QStringList Collection() const
    {
        QStringList items;
        for (const TBrik* b : TRecords<TBrik>(List))
            items.append(QString::number(b->CatalogNumber) + ":" + b->FIO);
        return items;
    }

    std::vector<int> Teams() const
    {
        std::vector<int> teams;
        for (int i = 0; i < List.RowCount(); ++i)
            teams.push_back(List.RowAs<TBrik>(i)->Team);
        return teams;
    }

    TDeleteRecorder Handle;
    TListView List;
    TParticipants Participants;
};

TEST_F(ParticipantsTest, TeamNumbersCutTheRowsIntoEqualRuns)
{
    Add({"А", "Б", "В", "Г", "Д"});
    const struct
    {
        int Teams;
        std::vector<int> Expected;
    } cases[] = {
        {1, {1, 2, 3, 4, 5}},
        {2, {1, 1, 1, 2, 2}},
        {3, {1, 1, 2, 2, 3}},
        {5, {1, 2, 3, 4, 5}},
    };
    for (const auto& c : cases) {
        Participants.SetTeamCount(c.Teams);
        EXPECT_EQ(Teams(), c.Expected) << c.Teams << " teams";
        EXPECT_EQ(List.RowText(0, 1), QString::number(c.Expected[0])) << "the row texts follow";
    }
}

TEST_F(ParticipantsTest, MovingARowSwapsTheStartNumbersWithTheRecords)
{
    Add({"Антонов", "Борисов", "Власов"});
    // MoveUp and MoveDown answer with the row the participant ends in, and leave row 0 or the last
    // row where it is.
    EXPECT_EQ(Participants.MoveUp(0), 0) << "the first row cannot move up";
    EXPECT_EQ(Rows(), QStringList({"1:Антонов", "2:Борисов", "3:Власов"}));

    EXPECT_EQ(Participants.MoveUp(1), 0);
    // The start numbers stay with the positions: Борисов moves up and takes 1, Антонов drops to 2.
    EXPECT_EQ(Rows(), QStringList({"1:Борисов", "2:Антонов", "3:Власов"}));
    EXPECT_EQ(Teams(), (std::vector<int>{1, 2, 3}));

    EXPECT_EQ(Participants.MoveDown(2), 2) << "the last row cannot move down";
    EXPECT_EQ(Participants.MoveDown(1), 2);
    EXPECT_EQ(Rows(), QStringList({"1:Борисов", "2:Власов", "3:Антонов"}));
}

TEST_F(ParticipantsTest, AMovedOrderSurvivesDeletingAnotherParticipant)
{
    Add({"Антонов", "Борисов", "Власов", "Голубев"});
    Participants.MoveDown(0);
    // After the move, row 3 is still Голубев; deleting him tells the handle and must not undo the
    // moved order.
    Participants.Delete(List.RowAs<TBrik>(3));
    EXPECT_EQ(Handle.Deleted, QStringList({"Голубев"}));
    EXPECT_EQ(Rows(), QStringList({"1:Борисов", "2:Антонов", "3:Власов"}));
    EXPECT_EQ(Collection(), Rows()) << "the file lists participants in start order";
}

TEST_F(ParticipantsTest, DeletingRenumbersTheRest)
{
    Add({"Антонов", "Борисов", "Власов"});
    Participants.Delete(List.RowAs<TBrik>(0));
    EXPECT_EQ(Rows(), QStringList({"1:Борисов", "2:Власов"}));
    // The row texts show the new numbers at once.
    EXPECT_EQ(List.RowText(0, 0), "1");
}

TEST_F(ParticipantsTest, SortingByNameThenByNumberKeepsTheAlphabeticalStartOrder)
{
    Add({"Сидоров", "Антонов", "Петров", "Борисов"});
    Participants.ColumnClick(2); // "ФИО"
    // Sorting by name renumbers 1 to 4 in the new order, so a later sort by number keeps the
    // alphabetical order.
    EXPECT_EQ(Rows(), QStringList({"1:Антонов", "2:Борисов", "3:Петров", "4:Сидоров"}));
    EXPECT_EQ(Teams(), (std::vector<int>{1, 2, 3, 4}));
    Participants.ColumnClick(0); // "Номер"
    EXPECT_EQ(Rows(), QStringList({"1:Антонов", "2:Борисов", "3:Петров", "4:Сидоров"}));
    EXPECT_EQ(Collection(), Rows());
}

TEST_F(ParticipantsTest, ClickingAColumnTwiceSortsDescending)
{
    Add({"Антонов", "Борисов", "Власов"});
    Participants.ColumnClick(4); // "Рейтинг": 100, 101, 102
    Participants.ColumnClick(4);
    // The second click sorts by rating descending, 102 first, and renumbers from 1.
    EXPECT_EQ(Rows(), QStringList({"1:Власов", "2:Борисов", "3:Антонов"}));
    // "Команда" and "Федерация" compare everything as equal: the order stays.
    Participants.ColumnClick(1);
    // Equal keys keep the existing order, so the sort is stable.
    EXPECT_EQ(Rows(), QStringList({"1:Власов", "2:Борисов", "3:Антонов"}));
}

TEST(ParticipantsSortTest, MovesAndReportsLeaveTheClickedColumnAlone)
{
    // After a move (or a report that orders the list by number) the next click on "Номер"
    // sorts ascending unless "Номер" was the column clicked last.
    struct TCase
    {
        const char* Name;
        int FirstClick; // -1: none
        std::function<void(TParticipants&, TListView&)> Between;
        QStringList Expected;
    };
    const std::vector<TCase> cases{
        {"move on a new list", -1, [](TParticipants& p, TListView&) { p.MoveDown(0); },
         {"1:Антонов", "2:Сидоров", "3:Петров"}},
        {"move after sorting by name", 2, [](TParticipants& p, TListView&) { p.MoveUp(1); },
         {"1:Петров", "2:Антонов", "3:Сидоров"}},
        {"a report sorting by number", -1,
         [](TParticipants&, TListView& l) {
             // Sorting with key 1 straight through the list, without a click, must not count as
             // the number column having been clicked.
             l.FSortKey = 1;
             l.Sort();
         },
         {"1:Сидоров", "2:Антонов", "3:Петров"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TListView list({"Номер", "Команда", "ФИО", "Разряд", "Рейтинг", "Федерация"});
        TParticipants participants(list, nullptr);
        list.FSortKey = 0;
        for (const char* name : {"Сидоров", "Антонов", "Петров"}) {
            auto brik = std::make_unique<TBrik>();
            brik->FIO = name;
            brik->CatalogNumber = list.Count() + 1;
            list.AddData(std::move(brik));
        }
        const auto rows = [&list] {
            QStringList rows;
            for (int i = 0; i < list.RowCount(); ++i)
                rows.append(QString::number(list.RowAs<TBrik>(i)->CatalogNumber) + ":" +
                            list.RowAs<TBrik>(i)->FIO);
            return rows;
        };
        if (c.FirstClick >= 0)
            participants.ColumnClick(c.FirstClick);
        c.Between(participants, list);
        participants.ColumnClick(0);
        EXPECT_EQ(rows(), c.Expected);
        participants.ColumnClick(0);
        // The second click reverses and renumbers, so the last name of the ascending order now
        // holds number 1.
        EXPECT_EQ(rows().first(), "1:" + c.Expected.last().section(':', 1)) << "the second click reverses";
    }
}

TEST_F(ParticipantsTest, ShufflingGivesStartNumbersOneToNInRowAndCollectionOrder)
{
    Add({"Один"});
    // A single participant keeps number 1.
    Participants.Shuffle();
    EXPECT_EQ(Rows(), QStringList({"1:Один"}));

    List.Clear();
    Add({"А", "Б", "В", "Г", "Д", "Е", "Ж"});
    Participants.Shuffle();
    EXPECT_EQ(Collection(), Rows());
    std::set<QString> names;
    for (int i = 0; i < List.RowCount(); ++i) {
        EXPECT_EQ(List.RowAs<TBrik>(i)->CatalogNumber, i + 1);
        names.insert(List.RowAs<TBrik>(i)->FIO);
    }
    EXPECT_EQ(names.size(), 7u) << "nobody lost, nobody doubled";
    // Shuffling leaves the list with sort key 0, not sorted by the number column.
    EXPECT_EQ(List.FSortKey, 0);
}

TEST_F(ParticipantsTest, BrikExistsComparesEverythingButTheNumber)
{
    Add({"Иванов И."});
    TBrik same;
    same.FIO = "Иванов И.";
    same.Rating = 100;
    same.CatalogNumber = 42;
    // Name and rating match, so the record counts as existing although its number is 42, not 1.
    EXPECT_TRUE(Participants.BrikExists(same));
    same.Rating = 100.5;
    EXPECT_FALSE(Participants.BrikExists(same));
}

TEST_F(ParticipantsTest, ToolBarCommandsFollowTheCurrentRow)
{
    // With no participants there is nothing to shuffle, but adding stays possible.
    EXPECT_FALSE(Participants.Commands(-1, false).Shuffle);
    EXPECT_TRUE(Participants.Commands(-1, false).Add);
    Add({"А", "Б", "В"});
    const struct
    {
        int Row;
        bool Selected, Up, Down, Delete;
    } cases[] = {
        {-1, false, false, false, false}, {0, true, false, true, true},   {1, true, true, true, true},
        {2, true, true, false, true},     {2, false, true, false, false},
    };
    for (const auto& c : cases) {
        const TParticipantCommands commands = Participants.Commands(c.Row, c.Selected);
        EXPECT_EQ(commands.Up, c.Up) << c.Row;
        EXPECT_EQ(commands.Down, c.Down) << c.Row;
        EXPECT_EQ(commands.Delete, c.Delete) << c.Row;
        EXPECT_EQ(commands.Edit, c.Delete) << c.Row;
        EXPECT_TRUE(commands.Shuffle);
    }
}

} // namespace
