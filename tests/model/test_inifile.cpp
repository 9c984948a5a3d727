/*
 * Checks the profile-style reader and writer and the text codec beneath the tournament file.
 * Parsing is checked for case-blind section and key lookup, trimmed and unquoted values, and lines
 * that are not entries. Writing is checked for section order, replaced keys and flattened line
 * breaks. Encoding is checked against the Windows-1251 converter with a UTF-8 fallback, and a
 * failed write must leave the old file.
 */
#include "model/inifile.h"
#include "model/textfile.h"

#include <QTemporaryDir>
#include <QTextCodec>
#include <gtest/gtest.h>

TEST(IniFile, ReadsWhatWindowsProfilesHold)
{
    TIniFile ini;
    // The text mixes CRLF and a bare LF line end, a blank line and a ";" comment, so each must be
    // skipped or split alike.
    EXPECT_TRUE(ini.Parse("[Values]\r\nКоличество туров= 7 \r\n\r\n; comment\r\nName=\"  quoted \"\r\n"
                          "[Список игроков]\r\n1={a=b\tc}\r\n2={d}\n"));
    // Section and key are matched without regard to case, Cyrillic included, and " 7 " is trimmed
    // before it is read as 7.
    EXPECT_EQ(ini.ReadInteger("values", "КОЛИЧЕСТВО ТУРОВ", 0), 7);
    // One pair of surrounding quotes is stripped and the spaces inside them are kept.
    EXPECT_EQ(ini.ReadString("Values", "name", ""), "  quoted ");
    EXPECT_EQ(ini.ReadInteger("Values", "missing", 42), 42);
    EXPECT_EQ(ini.ReadInteger("Values", "Name", 5), 5); // not a number
    const auto entries = ini.ReadSection("список игроков");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Key, "1");
    EXPECT_EQ(entries[0].Value, "{a=b\tc}"); // only the first "=" separates
    EXPECT_TRUE(ini.ReadSection("nothing").empty());
}

TEST(IniFile, SkipsLinesThatAreNoEntriesAndNamesTheirSections)
{
    TIniFile ini;
    // Text before the first heading is dropped without being counted as a stray line of Values.
    EXPECT_TRUE(ini.Parse("garbage before any section\r\n[Values]\r\nA=1\r\n[List]\r\n0={x}\r\n"));
    EXPECT_EQ(ini.ReadInteger("Values", "A", 0), 1);
    EXPECT_FALSE(ini.HasStrayLines("Values"));
    EXPECT_TRUE(ini.Parse("[Values]\r\nno equals sign\r\nB=2\r\n[List]\r\n0={x}\r\n"));
    EXPECT_EQ(ini.ReadInteger("Values", "B", 0), 2);
    EXPECT_TRUE(ini.HasStrayLines("VALUES"));
    EXPECT_FALSE(ini.HasStrayLines("List"));
    EXPECT_FALSE(ini.HasStrayLines("Missing"));
    // A heading cut before its bracket is damage; its section is read all the same.
    EXPECT_FALSE(ini.Parse("[Values]\r\nA=1\r\n[List\r\n0={x}\r\n"));
    EXPECT_EQ(ini.ReadSection("List").size(), 1u);
}

TEST(IniFile, WritesSectionsInFirstWrittenOrderAndReplacesKeys)
{
    TIniFile ini;
    ini.WriteInteger("Values", "a", 1);
    ini.WriteString("List", "0", "{x}");
    ini.WriteInteger("VALUES", "b", 2);
    ini.WriteInteger("Values", "A", 3);
    ini.WriteString("Values", "c", "two\r\nlines");
    // "A" replaces "a" in place and keeps the first-written spelling, "VALUES" joins Values, and
    // the CRLF inside a value becomes one space.
    EXPECT_EQ(ini.ToText(), "[Values]\r\na=3\r\nb=2\r\nc=two lines\r\n[List]\r\n0={x}\r\n");
}

TEST(TextFile, CodePageOrUtf8WithMark)
{
    const QString russian = "Иванов И.И.";
    // Cyrillic fits the code page, so the length in bytes equals the length in characters.
    EXPECT_EQ(EncodeText(russian).size(), russian.size()); // one byte a character
    EXPECT_EQ(DecodeText(EncodeText(russian)), russian);
    const QString polish = "Łukasz Żółć";
    const QByteArray utf8 = EncodeText(polish);
    // Letters missing from the code page send the whole text to UTF-8 behind a byte order mark.
    EXPECT_TRUE(utf8.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(DecodeText(utf8), polish);
    // A UTF-16 text behind FF FE. The loop copies each QChar's two bytes in the machine's own
    // order, which matches that mark on a little-endian machine.
    QByteArray utf16("\xFF\xFE", 2);
    for (QChar c : QString("Ёж"))
        utf16 += QByteArray(reinterpret_cast<const char*>(&c), 2);
    EXPECT_EQ(DecodeText(utf16), "Ёж");
}

TEST(TextFile, EveryCharacterAndByteAsTheCodePageHasThem)
{
    // The code page's own converter is the reference: every character either has its byte or
    // sends the whole text to UTF-8, and every byte reads as the converter reads it.
    QTextCodec* codec = QTextCodec::codecForName("Windows-1251");
    ASSERT_NE(codec, nullptr);
    // Every code unit of the Basic Multilingual Plane except surrogates, each followed by "Ёж" so
    // the rest of the text always fits the code page.
    for (int u = 0; u < 0x10000; ++u) {
        if (QChar::isSurrogate(char32_t(u)))
            continue;
        const QString text = QString(QChar(char16_t(u))) + "Ёж";
        const QByteArray expected =
            codec->canEncode(text) ? codec->fromUnicode(text) : QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        ASSERT_EQ(EncodeText(text), expected) << u;
    }
    // A character beyond the Basic Multilingual Plane, held as a surrogate pair, also sends the
    // text to UTF-8.
    EXPECT_TRUE(EncodeText(QString::fromUtf8("мат \xF0\x9F\x98\x80")).startsWith("\xEF\xBB\xBF"));
    QByteArray bytes;
    // Bytes 1 to 255; byte 0 is left out.
    for (int b = 1; b < 0x100; ++b)
        bytes += char(b);
    EXPECT_EQ(DecodeText(bytes), codec->toUnicode(bytes));
}

TEST(TextFile, FailedWriteKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("t.sav");
    ASSERT_TRUE(WriteTextFile(name, "old"));
    const QString asDirectory = dir.filePath("folder");
    ASSERT_TRUE(QDir().mkdir(asDirectory));
    // Writing onto a directory fails and leaves it a directory; a missing parent folder fails too,
    // and the earlier file reads back unchanged.
    EXPECT_FALSE(WriteTextFile(asDirectory, "new"));
    EXPECT_TRUE(QFileInfo(asDirectory).isDir());
    EXPECT_FALSE(WriteTextFile(dir.filePath("missing/t.sav"), "new"));
    QString text;
    ASSERT_TRUE(ReadTextFile(name, text));
    EXPECT_EQ(text, "old");
}
