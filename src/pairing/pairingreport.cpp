#include "pairingreport.h"

void TPairingReport::Add(int indent, const QString& text, bool newLine)
{
    if (newLine)
        FLines.emplace_back();
    else if (FLines.empty())
        return;
    FLines.back().push_back({indent, text});
}

QStringList TPairingReport::Lines(int from) const
{
    QStringList lines;
    lines.reserve(std::max(0, LineCount() - from));
    for (size_t i = size_t(std::max(0, from)); i < FLines.size(); ++i) {
        QString line;
        for (const TPiece& piece : FLines[i])
            line += QString(piece.Indent, QLatin1Char(' ')) + piece.Text;
        lines.append(line);
    }
    return lines;
}
