/*
 * Checks how TPairingReport builds lines: an Add that starts a line indents it by its depth, and
 * an Add that continues puts its depth in spaces before its text on the last line, so depth 1
 * gives "x y" and depth 0 gives "Тур 1: 1-2". A continuation with no line yet is dropped, and
 * Lines(k) returns the lines from index k onward.
 */
#include "pairing/pairingreport.h"

#include <gtest/gtest.h>

TEST(PairingReport, StepsIndentByTheirDepthAndContinueTheLastLine)
{
    TPairingReport report;
    report.Add(0, "lost", false); // nothing to go on with yet
    report.Add(2, "Тур 1", true);
    report.Add(0, ": 1-2", false);
    report.Add(4, "x", true);
    report.Add(1, "y", false);
    EXPECT_EQ(report.LineCount(), 2);
    EXPECT_EQ(report.Lines(), QStringList({"  Тур 1: 1-2", "    x y"}));
    EXPECT_EQ(report.Lines(1), QStringList({"    x y"}));
    EXPECT_TRUE(report.Lines(2).isEmpty());
}
