/*
 * Checks that TLogFile writes CR LF lines with a time stamp before every line but the first, and
 * that a write whose last argument is false is continued on the same line by the next write.
 */
#include "model/logfile.h"
#include "model/textfile.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(LogFile, TimeStampStartsEveryLineButTheFirst)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("Turnur.log");
    TLogFile log(name);
    log.Write(0, "первая", true);
    log.Write(2, "вторая", false);
    log.Write(0, " и дальше", true);
    log.Write(1, "третья", true);

    QString text;
    ASSERT_TRUE(ReadTextFile(name, text));
    const QStringList lines = text.split("\r\n");
    ASSERT_EQ(lines.size(), 4); // the last one empty
    EXPECT_EQ(lines[0], "первая");
    const QRegularExpression stamp("^.+ \\d\\d:\\d\\d:\\d\\d:");
    EXPECT_TRUE(stamp.match(lines[1]).hasMatch()) << lines[1].toStdString();
    // The first argument sets the spaces after the stamp's colon: 2 gives two before "вторая", 1
    // gives one before "третья".
    EXPECT_TRUE(lines[1].endsWith(":  вторая и дальше"));
    EXPECT_TRUE(stamp.match(lines[2]).hasMatch());
    EXPECT_TRUE(lines[2].endsWith(": третья"));
}
