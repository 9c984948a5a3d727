#pragma once
// Number texts and field cutting shared by every record line, dialog and report.
#include <QString>

// Four characters, one per byte of n (most significant first), each as 48 + byte value.
// Only ever compared: it keys pairs independently of how the numbers are written.
QString NumberCode(int n);

// Trims, turns "." into "," and then "," into the locale's decimal separator, so that
// numbers written under any locale read under the current one.
QString NormalizeNumber(const QString& text);
double TextToFloat(const QString& text);
int TextToInt(const QString& text);
bool IsFloatText(const QString& text);
bool IsIntText(const QString& text);

// A float as shown and stored: shortest general form, at most 15 significant digits,
// the locale's decimal separator, no group separators.
QString FloatText(double value);

// A plain decimal integer parse: 0 for anything that is not one.
int StrToIntDef0(const QString& text);

// Cuts the text before the first TAB off the line; without a TAB it returns empty text
// and drops the line's first character.
QString NextField(QString& line);

int TextToSex(const QString& text);
QString SexText(int code);
int TextToLeague(const QString& text);
QString LeagueText(int code);
