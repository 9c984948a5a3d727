#pragma once
// The pairing report: what the search tried, a line a step, each step indented by its depth in
// the search. A round of thousands of pairs indents its lines by thousands of spaces, so the
// indents are kept as numbers and the lines are laid out only when read.
#include <QString>
#include <QStringList>
#include <vector>

class TPairingReport
{
public:
    // The text after indent spaces, on a new line or at the end of the last one (lost when
    // there is no line yet).
    void Add(int indent, const QString& text, bool newLine);
    int LineCount() const { return int(FLines.size()); }
    // The lines from `from` on.
    QStringList Lines(int from = 0) const;

private:
    struct TPiece
    {
        int Indent;
        QString Text;
    };
    std::vector<std::vector<TPiece>> FLines;
};
