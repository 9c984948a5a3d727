#pragma once
// Game protocols: a ruled score card for every game of a round, several cards per row,
// as a PDF file or a Word document.
#include "bitmap.h"

#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TDialogService;
class TExportProgress;
class TDocxDocument;
class TDocxTable;
class TListView;
class TPair;
class TTurnir;

struct TProtocolParams
{
    QString TurnirName;
    bool PairMode = false; // a pair tournament: names read "first - second"
    int SetCount = 0;      // sets of the longest match of the scoring system
    int CardsPerRow = 3;
    int PageWidth = 700;
    // The board's code for results from the tables, under the tournament's name.
    std::function<QString(const TPair&)> BoardCode{};
};
// The tournament's name and mode, its scoring system's sets and the report parameters.
TProtocolParams ProtocolParamsOf(const TTurnir& turnir);
// The pairs of the rows a pairings view shows, in view order.
std::vector<const TPair*> ShownPairs(const TListView& pairsView);

// A card's size in surface pixels; each of its SetCount + 8 rows is 24 pixels high.
struct TCardGeometry
{
    int W = 0;    // width
    int H = 0;    // height
    int Half = 0; // the line between the two players
    int B = 0;    // width of the side boxes
};
TCardGeometry CardGeometry(const TProtocolParams& params);

// text padded with equal runs of spaces to n characters (n − 1 when the difference is odd).
QString CenterText(const QString& text, int n);

struct TNameLines
{
    QString Line1;
    QString Line2;
};
// A name in two lines, parted at its first space (" - " in a pair tournament); a name
// without the separator is all line 2.
TNameLines NameLines(const QString& name, bool pairMode);

// One text of a card and the rectangle (left, top, right, bottom) it is stretched into.
struct TCardText
{
    QString Text;
    QRect Rect;
};
std::vector<TCardText> CardTexts(const TPair& pair, const TProtocolParams& params);
// Renders text in "Courier New" and stretches it to fill the rectangle exactly.
void DrawTextInRect(QPainter& painter, const QString& text, const QRect& rect);
TBitmap DrawCard(const TPair& pair, const TProtocolParams& params);

// "Протоколы для " + round + " тура".
QString ProtocolsTitle(int round);

// The card table of the Word document, built once and copied into the grid per game.
std::unique_ptr<TDocxTable> BuildWordCard(const QString& turnirName, int setCount, double width,
                                          double rowHeight);
// The whole Word document: a grid of CardsPerRow columns holding one card per pair.
std::unique_ptr<TDocxDocument> WordProtocolsDocument(const std::vector<const TPair*>& pairs,
                                                     const TProtocolParams& params);

// Each returns true when the document was written in folder and opened.
bool PdfProtocols(const std::vector<const TPair*>& pairs, int round, const TProtocolParams& params,
                  TDialogService& dialogs, const QString& folder, TExportProgress* progress = nullptr);
bool WordProtocols(const std::vector<const TPair*>& pairs, int round, const TProtocolParams& params,
                   TDialogService& dialogs, const QString& folder);
