/*
 * Tests THtmlPage, which joins added lines with CR LF and picks the byte encoding of the page, and
 * WritePageFile, which must replace a file whole or leave things as they were. Read returns an
 * empty array when the file cannot be opened.
 */
#include "reports/htmlpage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray Read(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Text ends every added line, the empty one too, with CR LF. Bytes writes one byte per letter when
// every character fits the code page.
TEST(HtmlPage, LinesEndWithCrLfAndFitTheCodePage)
{
    THtmlPage page;
    page.Add(THtmlPage::CharsetMeta);
    page.AddEmpty();
    page.Add("Ёж");
    EXPECT_EQ(page.Text(), THtmlPage::CharsetMeta + "\r\n\r\nЁж\r\n");
    EXPECT_TRUE(page.Bytes().endsWith("\r\n\r\n\xA8\xE6\r\n"));
}

// One character outside the code page switches the whole page to UTF-8 with a three-byte prefix,
// and CharsetMeta is rewritten to declare utf-8.
TEST(HtmlPage, TextOutsideTheCodePageDeclaresUtf8)
{
    THtmlPage page;
    page.Add("<title>Łódź</title>");
    page.Add(THtmlPage::CharsetMeta);
    const QByteArray bytes = page.Bytes();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(QString::fromUtf8(bytes.mid(3)), "<title>Łódź</title>\r\n<meta http-equiv=\"content-type\" "
                                               "content=\"text/html;charset=utf-8\" />\r\n");
}

TEST(HtmlPage, WritingReplacesTheFileAndLeavesNoTemporaryFile)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("page.html");
    ASSERT_TRUE(WritePageFile(target, "old"));
    ASSERT_TRUE(WritePageFile(target, "new"));
    EXPECT_EQ(Read(target), "new");
    // The folder listing proves that no temporary file is left beside the page after the
    // replacement.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"page.html"});
}

TEST(HtmlPage, AFailedWriteKeepsWhatWasThere)
{
    QTemporaryDir dir;
    // A folder cannot be replaced by a page.
    const QString target = dir.filePath("page.html");
    ASSERT_TRUE(QDir(dir.path()).mkdir("page.html"));
    ASSERT_TRUE(WritePageFile(dir.filePath("page.html/inner.html"), "inner"));
    EXPECT_FALSE(WritePageFile(target, "new"));
    EXPECT_EQ(Read(dir.filePath("page.html/inner.html")), "inner");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
    // Writing into a folder that does not exist fails as well.
    EXPECT_FALSE(WritePageFile(dir.filePath("missing/page.html"), "new"));
}
