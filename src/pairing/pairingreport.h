#pragma once
// The pairing report: what the search tried, a line a step, each step indented by its depth in
// the search. A round of thousands of pairs indents its lines by thousands of spaces and names
// every player tried, so the lines are kept as their pieces (fixed texts, shared names,
// indents as numbers) and laid out only when read.
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

class TPairingReport
{
public:
    // The text after indent spaces, on a new line or at the end of the last one (lost when
    // there is no line yet).
    void Add(int indent, const QString& text, bool newLine);
    // The texts one after the other, the first after indent spaces.
    void Add(int indent, std::initializer_list<QString> texts, bool newLine);
    int LineCount() const { return int(FLineStarts.size()); }
    // The lines from `from` on.
    QStringList Lines(int from = 0) const;

private:
    struct TPiece
    {
        int Indent;
        QString Text;
    };
    std::vector<TPiece> FPieces;
    std::vector<std::size_t> FLineStarts; // the first piece of each line
};
