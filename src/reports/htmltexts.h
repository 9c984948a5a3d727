#pragma once
// The value texts of the HTML site: numbers, results, sets, titles, dates, and escaping.
#include <QDateTime>
#include <QString>

// "&", "<", ">" and the double quote as entities: data never becomes markup.
QString HtmlEscape(const QString& text);

// Fixed-point with a point as the decimal separator, padded with leading spaces to width.
QString FixedText(double value, int width, int decimals);
// Cut toward zero, in decimal.
QString WholeText(double value);
// One decimal with the locale's decimal separator.
QString LocaleOneDecimal(double value);

// Whole points as an integer, others with one decimal: 3 gives "3", 2.5 gives "2,5".
QString PointsText(double x);
// Like PointsText, but half a point alone is "&frac12;".
QString ScoreText(double x);
// The sets of a game from a set difference: 2 gives "4:2", 0 gives "3:3". Pair games are
// played to one set fewer, so both numbers are one less.
QString SetsText(int diff, bool pairMode);
QString RatingTitle(double rating);

// The tournament date as day, month, year joined by the locale's date separator.
QString MenuDateText(const QDate& date);
QString FooterText(const QDateTime& now);

// "rnd" + the round with at least two digits + "/".
QString TourDir(int tour);
