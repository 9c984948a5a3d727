/*
 * Checks FlowInColumns, which takes a table of number and name rows and returns pages whose rows
 * hold several copies of those two columns side by side. Rows fill one column group from top to
 * bottom before the next group starts. Numbered gives each row a number and a matching name, so a
 * cell that lands in the wrong place shows up.
 */
#include "reports/pagedreports.h"

#include <gtest/gtest.h>

namespace {

TReportTable Numbered(int rows)
{
    TReportTable table;
    table.Captions = {"№", "Имя"};
    table.Widths = {30, 100};
    for (int i = 1; i <= rows; ++i)
        table.Rows.push_back({QString::number(i), QString("Игрок %1").arg(i)});
    return table;
}

TEST(FlowInColumns, DownEachColumnThenTheNextPageByPage)
{
    struct TCase
    {
        // First and Other are lines per page. In the first case, 2 lines × 3 groups put rows 1–6
        // on page one, and the 4 rows left over fill 2 lines, not 3.
        int Rows, Columns, First, Other;
        // the numbers each page shows, line by line, "" where no row reaches
        std::vector<std::vector<QStringList>> Pages;
    } cases[] = {
        {10, 3, 2, 3, {{{"1", "3", "5"}, {"2", "4", "6"}}, {{"7", "9", ""}, {"8", "10", ""}}}},
        // The last page shares its rows out evenly.
        {5, 2, 4, 4, {{{"1", "4"}, {"2", "5"}, {"3", ""}}}},
        {6, 3, 2, 2, {{{"1", "3", "5"}, {"2", "4", "6"}}}},
        {0, 3, 2, 2, {{}}},
    };
    for (const TCase& c : cases) {
        const std::vector<TReportTable> pages = FlowInColumns(Numbered(c.Rows), c.Columns, c.First, c.Other);
        // A table with no rows still gives one page, and that page has no lines.
        ASSERT_EQ(pages.size(), c.Pages.size()) << c.Rows;
        for (size_t p = 0; p < pages.size(); ++p) {
            // Every page repeats both captions once for each column group.
            EXPECT_EQ(pages[p].Captions.size(), 2 * c.Columns);
            EXPECT_EQ(pages[p].Captions.count("Имя"), c.Columns);
            EXPECT_EQ(pages[p].Widths.size(), size_t(2 * c.Columns));
            ASSERT_EQ(pages[p].Rows.size(), c.Pages[p].size()) << c.Rows << " page " << p;
            for (size_t line = 0; line < c.Pages[p].size(); ++line) {
                QStringList numbers;
                for (int k = 0; k < c.Columns; ++k) {
                    numbers.append(pages[p].Rows[line][2 * k]);
                    // A row keeps its cells together.
                    const QString name = pages[p].Rows[line][2 * k + 1];
                    EXPECT_EQ(name, numbers.last().isEmpty() ? QString() : "Игрок " + numbers.last());
                }
                EXPECT_EQ(numbers, c.Pages[p][line]) << c.Rows << " page " << p;
            }
        }
    }
}

} // namespace
