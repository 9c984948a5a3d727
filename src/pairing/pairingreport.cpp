/*
 * Keeps report lines as pieces with numeric indents and joins them into text only when Lines is
 * called. A line is the range of pieces from its start up to the next line's start.
 */
#include "pairingreport.h"

void TPairingReport::Add(int indent, const QString& text, bool newLine)
{
    if (newLine)
        FLineStarts.push_back(FPieces.size());
    else if (FLineStarts.empty())
        return;
    FPieces.push_back({indent, text});
}

void TPairingReport::Add(int indent, std::initializer_list<QString> texts, bool newLine)
{
    for (const QString& text : texts) {
        Add(indent, text, newLine);
        // Only the first text gets the indent and may open a line; the rest continue it.
        indent = 0;
        newLine = false;
    }
}

QStringList TPairingReport::Lines(int from) const
{
    QStringList lines;
    lines.reserve(std::max(0, LineCount() - from));
    for (std::size_t i = std::size_t(std::max(0, from)); i < FLineStarts.size(); ++i) {
        // The last line runs to the end of the pieces.
        const std::size_t end = i + 1 < FLineStarts.size() ? FLineStarts[i + 1] : FPieces.size();
        QString line;
        for (std::size_t piece = FLineStarts[i]; piece < end; ++piece)
            line += QString(FPieces[piece].Indent, QLatin1Char(' ')) + FPieces[piece].Text;
        lines.append(line);
    }
    return lines;
}
