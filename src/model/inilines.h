#pragma once
// The lines of an INI text as every reader of one takes them, walked in place without a copy,
// so that blank and stray lines cost no more than their text.
#include <QStringView>

struct TIniLine
{
    enum TKind { Blank, Heading, Entry, Stray };
    TKind Kind = Blank;  // Blank: empty or a ";" comment
    QStringView Text;    // the line without its end
    int Number = 0;      // from 1
    qsizetype Start = 0; // where the line starts in the text
    QStringView Name;    // Heading: the section's name, trimmed
    bool Closed = true;  // Heading: its "]" is there (a cut line lacks it)
    qsizetype Eq = -1;   // Entry: where its first "=" stands in Text
};

// Calls visit(const TIniLine&) for every line. CR LF, LF and a lone CR (old Mac editors) all end
// a line.
template <class TVisit> void ForEachIniLine(QStringView text, TVisit visit)
{
    int number = 0;
    for (qsizetype start = 0; start <= text.size();) {
        qsizetype end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n')
            ++end;
        TIniLine line;
        line.Text = text.mid(start, end - start);
        line.Number = ++number;
        line.Start = start;
        start = end + (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n' ? 2 : 1);
        const QStringView trimmed = line.Text.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(';')) {
            line.Kind = TIniLine::Blank;
        } else if (trimmed.startsWith('[')) {
            const qsizetype close = trimmed.indexOf(']');
            line.Kind = TIniLine::Heading;
            line.Closed = close >= 0;
            line.Name = trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
        } else {
            line.Eq = line.Text.indexOf('=');
            line.Kind = line.Eq < 0 ? TIniLine::Stray : TIniLine::Entry;
        }
        visit(line);
    }
}
