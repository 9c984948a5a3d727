/*
 * Builds the text of the site's stylesheet as a list of lines. Three link rules come first as
 * literal text. Every rule after them is added through one of two helpers: one spreads a rule over
 * several lines with tab-indented declarations, the other keeps it on a single line. The lines are
 * then joined into one text.
 */
#include "htmlstylesheet.h"

#include <QStringList>

namespace {

// Adds the selector, "{", each declaration on its own tab-indented line, then "}". Two
// declarations give five lines.
void Block(QStringList& lines, const QString& selector, const QStringList& declarations)
{
    lines << selector << "{";
    for (const QString& declaration : declarations)
        lines << "\t" + declaration;
    lines << "}";
}

void OneLine(QStringList& lines, const QString& selector, const QString& declaration)
{
    // The whole rule goes on one line, with a tab after the opening brace.
    lines << selector + "{\t" + declaration + "}";
}

} // namespace

QString SwissStyleSheet()
{
    QStringList lines{"a {\tcolor: #000000;\t/*text-decoration: none;*/ }", "a:visited {\tcolor: #000000; }",
                      "/*a:hover { text-decoration:underline; }*/"};
    Block(lines, "BODY", {"FONT-FAMILY: Arial, Helvetica, sans-serif;", "font-size : 9pt;"});
    Block(lines, ".TournamentName", {"font-size : 14pt;", "font-weight : bold;"});
    Block(lines, ".TournamentDate", {"font-size : 10pt;", "font-weight : bold;"});
    Block(lines, ".FrameHeader", {"font-size : 14pt;", "font-weight : bold;"});
    Block(lines, "TABLE",
          {"FONT-FAMILY: Arial, Helvetica, sans-serif;", "font-size : 9pt;", "border-collapse : collapse;",
           "border : 0px;"});
    OneLine(lines, "TABLE.player", "background-color : #FFF5EE;");
    OneLine(lines, ".r1 TD", "background-color: #FFFFFF;");
    OneLine(lines, ".r2 TD", "background-color: #FFF5EE;");
    OneLine(lines, "TD.w", "background-color : White;");
    OneLine(lines, "TD.b", "background-color : #DCDCDC;");
    Block(lines, "TD.noborder", {"border : 0px;"});
    Block(lines, ".round TD", {"width: 15px;", "text-align: center;", "background : ButtonFace;"});
    Block(lines, "TD.CrossTableCrossCell", {"background : Black;"});
    Block(lines, ".MenuListBox", {"font-weight : bold;"});
    Block(lines, "TD.score", {"width: 15px;", "text-align: center;"});
    Block(lines, "TH,TD", {"text-align : left;", "border : thin inset White;", "padding: 3;"});
    Block(lines, "TH", {"background : #FFCC99;", "font-size: 9pt;"});
    Block(lines, "TD", {"vertical-align : top;"});
    // The lines are joined by LF then CR, and a CR LF closes the text. The line count the header
    // states depends on every Block and OneLine call above, so adding or changing a rule changes
    // it.
    return lines.join("\n\r") + "\r\n";
}
