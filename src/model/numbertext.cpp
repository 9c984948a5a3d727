#include "numbertext.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cmath>

QString NumberCode(int n)
{
    const auto u = static_cast<quint32>(n);
    QString code;
    for (int shift = 24; shift >= 0; shift -= 8)
        code += QChar(48 + ((u >> shift) & 0xFF));
    return code;
}

QString NormalizeNumber(const QString& text)
{
    QString s = text.trimmed();
    s.replace('.', ',');
    s.replace(',', QLocale().decimalPoint());
    return s;
}

static QLocale StrictLocale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    return locale;
}

namespace {

// Plain integers, most numbers of a file, read without the locale.
bool IsPlainInteger(const QString& text)
{
    if (text.isEmpty() || text.size() > 9)
        return false;
    for (qsizetype i = text.startsWith('-') ? 1 : 0; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return text != "-";
}

// A plain decimal ("-12,5" or "1500.25"), most fractional numbers of a file, read without the
// locale. An exact integer divided by an exact power of ten rounds once, as the locale would.
bool ParsePlainDecimal(const QString& text, double& value)
{
    constexpr int MaxDigits = 15; // every such integer and its power of ten are exact doubles
    static constexpr double Powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    qsizetype i = text.startsWith('-') ? 1 : 0;
    qint64 digits = 0;
    int count = 0;
    int fraction = -1;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= '0' && c <= '9') {
            if (++count > MaxDigits)
                return false;
            digits = digits * 10 + (c.unicode() - '0');
            if (fraction >= 0)
                ++fraction;
        } else if ((c == ',' || c == '.') && fraction < 0) {
            fraction = 0;
        } else {
            return false;
        }
    }
    if (count == 0 || fraction == 0)
        return false;
    value = static_cast<double>(digits) / Powers[std::max(fraction, 0)];
    if (text.startsWith('-'))
        value = -value;
    return true;
}

} // namespace

// The locale reads "nan" and "inf" too; no rating, score or point total may be one, since
// every comparison of such a number fails and sorting by it breaks.
static bool ParseFloat(const QString& text, double& value)
{
    if (ParsePlainDecimal(text, value))
        return true;
    bool ok = false;
    value = StrictLocale().toDouble(NormalizeNumber(text), &ok);
    return ok && std::isfinite(value);
}

double TextToFloat(const QString& text)
{
    if (IsPlainInteger(text))
        return text.toInt();
    double value = 0;
    return ParseFloat(text, value) ? value : 0.0;
}

int TextToInt(const QString& text)
{
    return StrToIntDef0(NormalizeNumber(text));
}

bool IsFloatText(const QString& text)
{
    double value = 0;
    return ParseFloat(text, value);
}

bool IsIntText(const QString& text)
{
    bool ok = false;
    NormalizeNumber(text).toInt(&ok, 10);
    return ok;
}

QString FloatText(double value)
{
    if (value == 0.0)
        return QStringLiteral("0"); // no "-0"
    // Whole numbers of up to 15 digits print as the general format prints them, only faster.
    if (std::abs(value) < 1e15 && value == std::trunc(value))
        return QString::number(qint64(value));
    QString s = QString::number(value, 'g', 15);
    if (s.contains('e')) {
        // Exponent form as the general format writes it: 1E20, 1,5E-7.
        s = s.toUpper();
        s.replace("E+", "E");
        const qsizetype e = s.indexOf('E');
        QString exponent = s.mid(e + 1);
        const bool negative = exponent.startsWith('-');
        if (negative)
            exponent.remove(0, 1);
        while (exponent.size() > 1 && exponent.startsWith('0'))
            exponent.remove(0, 1);
        s = s.left(e + 1) + (negative ? "-" : "") + exponent;
    }
    s.replace('.', QLocale().decimalPoint());
    return s;
}

int StrToIntDef0(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

QString NextField(QString& line)
{
    const qsizetype tab = line.indexOf('\t');
    if (tab < 0) {
        line.remove(0, 1);
        return QString();
    }
    QString field = line.left(tab);
    line.remove(0, tab + 1);
    return field;
}

int TextToSex(const QString& text)
{
    return (text == "1" || text == "F" || text == QStringLiteral("Жен.")) ? 1 : 0;
}

QString SexText(int code)
{
    static const QStringList names{QStringLiteral("Муж."), QStringLiteral("Жен.")};
    return (code == 0 || code == 1) ? names[code] : QStringLiteral("отс.");
}

int TextToLeague(const QString& text)
{
    return (text == "1" || text == QStringLiteral("Первая")) ? 1 : 0;
}

QString LeagueText(int code)
{
    static const QStringList names{QStringLiteral("Высшая"), QStringLiteral("Первая")};
    return (code == 0 || code == 1) ? names[code] : QStringLiteral("отс.");
}
