/*
 * Tests the number text helpers. FloatText writes with the current locale's decimal separator;
 * TextToFloat and IsFloatText accept either a point or a comma, give 0 and false for group
 * separators, NaN, infinities and overflow, and read plain decimals to the same double the C
 * locale gives. NumberCode, NextField and the sex and league tables get smaller checks.
 */
#include "model/numbertext.h"
#include "support/locale.h"

#include <gtest/gtest.h>

TEST(NumberText, FloatsWriteWithTheLocaleAndReadWithEither)
{
    struct TCase
    {
        QLocale::Language Language;
        double Value;
        const char* Text;
    };
    // 0.1 + 0.2 is written "0,3", so the last-bit error is not printed; 999999999999999 is written
    // in full while 1e15 turns into "1E15".
    const TCase cases[] = {
        {QLocale::Russian, 2.5, "2,5"},       {QLocale::English, 2.5, "2.5"},
        {QLocale::Russian, 1500, "1500"},     {QLocale::English, -0.5, "-0.5"},
        {QLocale::Russian, 0.1 + 0.2, "0,3"}, {QLocale::English, 1234567.25, "1234567.25"},
        {QLocale::Russian, -1200, "-1200"},   {QLocale::English, 999999999999999, "999999999999999"},
        {QLocale::Russian, 1e15, "1E15"}};
    for (const TCase& c : cases) {
        // Each case runs under its own language, so the reading checks after it are made under
        // both Russian and English.
        TLocaleGuard guard(c.Language);
        EXPECT_EQ(FloatText(c.Value), QString(c.Text));
        EXPECT_DOUBLE_EQ(TextToFloat(" 2.5 "), 2.5);
        EXPECT_DOUBLE_EQ(TextToFloat("2,5"), 2.5);
        EXPECT_DOUBLE_EQ(TextToFloat(FloatText(c.Value)), c.Value);
        // "1 500" gives 0, not 1 or 1500: the space is not skipped as a group separator.
        EXPECT_DOUBLE_EQ(TextToFloat("1 500"), 0); // no group separators
        EXPECT_DOUBLE_EQ(TextToFloat("abc"), 0);
        EXPECT_DOUBLE_EQ(TextToFloat("-7"), -7);
        EXPECT_DOUBLE_EQ(TextToFloat("0012"), 12);
        EXPECT_DOUBLE_EQ(TextToFloat("1234567890"), 1234567890);
        EXPECT_DOUBLE_EQ(TextToFloat("-"), 0);
        EXPECT_TRUE(IsFloatText("3,75"));
        EXPECT_FALSE(IsFloatText(""));
        // No number that fails every comparison or overflows gets in.
        for (const char* notANumber : {"nan", "NaN", "inf", "-inf", "1e400"}) {
            EXPECT_DOUBLE_EQ(TextToFloat(notANumber), 0) << notANumber;
            EXPECT_FALSE(IsFloatText(notANumber)) << notANumber;
        }
        EXPECT_EQ(TextToInt(" 12 "), 12);
        EXPECT_TRUE(IsIntText("-4"));
        EXPECT_FALSE(IsIntText("4,5"));
    }
}

// Decimals are read without the locale when they are plain; the value must be the very double
// the locale gives, or totals and sort orders would shift by a bit after a load.
TEST(NumberText, PlainDecimalsReadExactlyAsTheLocaleReadsThem)
{
    const char* texts[] = {"0.1",   "2.675", "-1234.5678", "0,3",  "1500,125", "99999999999999.9",
                           "0.000001", ".5", "-0.0", "123456789.123456", "7.", "1.2.3", "1,-2"};
    for (const char* text : texts) {
        QString c = QString(text);
        // The comma becomes a point so the C locale gives the expected value for both spellings.
        c.replace(',', '.');
        bool ok = false;
        const double expected = QLocale::c().toDouble(c, &ok);
        EXPECT_EQ(IsFloatText(text), ok) << text;
        if (ok) {
            EXPECT_EQ(TextToFloat(text), expected) << text;
        }
    }
    for (int i = 0; i < 20000; ++i) {
        // i * 7919 % 100003 gives the whole part and the three-digit zero-padded i % 1000 the
        // fraction: i = 1 gives "7919.001".
        const QString text = QString("%1.%2").arg(i * 7919 % 100003).arg(i % 1000, 3, 10, QChar('0'));
        EXPECT_EQ(TextToFloat(text), QLocale::c().toDouble(text)) << text.toStdString();
    }
}

TEST(NumberText, NumberCodeIsByteWise)
{
    EXPECT_EQ(NumberCode(5), "0005");
    // Each character is '0' plus one base-256 digit, highest first: 300 is 1 * 256 + 44, and '0'
    // plus 44 is the backslash.
    EXPECT_EQ(NumberCode(300), "001\\");
    EXPECT_EQ(NumberCode(0), "0000");
    // 255 ends in '0' plus 255 but 256 has '1' in the third place, so the higher digit decides and
    // the texts sort as the numbers do.
    EXPECT_LT(NumberCode(255), NumberCode(256));
}

TEST(NumberText, NextFieldCutsAtTabs)
{
    QString line = "a\tbb\t\tc";
    EXPECT_EQ(NextField(line), "a");
    EXPECT_EQ(NextField(line), "bb");
    EXPECT_EQ(NextField(line), "");
    // Without a TAB the field is lost and one character dropped.
    EXPECT_EQ(NextField(line), "");
    EXPECT_EQ(line, "");
}

TEST(NumberText, CodeTables)
{
    EXPECT_EQ(TextToSex("F"), 1);
    EXPECT_EQ(TextToSex("Жен."), 1);
    // Reading is case-sensitive: "f" does not match and gives 0.
    EXPECT_EQ(TextToSex("f"), 0);
    EXPECT_EQ(SexText(1), "Жен.");
    // A code outside the table reads as "отс.", for sex and for league alike.
    EXPECT_EQ(SexText(2), "отс.");
    EXPECT_EQ(TextToLeague("Первая"), 1);
    EXPECT_EQ(LeagueText(0), "Высшая");
    EXPECT_EQ(LeagueText(-1), "отс.");
}
