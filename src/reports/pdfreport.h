#pragma once
// The PDF layout engine: a queue of bitmaps, texts and layout commands, laid out in order
// onto A4 pages. Coordinates are surface pixels, y growing downward.
#include "bitmap.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

class TListView;

enum TPDFAlign { pdfLeft = 0, pdfCenter = 1, pdfRight = 2 };

// One queued item: a text's font, or a bitmap with its placement.
class TBitmapItem
{
public:
    QFont Font = SurfaceFont(8);
    TBitmap bmp;
    TPDFAlign AlignText = pdfLeft;
    bool MultiBMP = false;
};

// A table queued whole. Its cells are made when the layout comes to them and dropped once
// drawn, so a table of a million cells never lives in memory as bitmaps.
struct TQueuedTable
{
    std::vector<int> Widths;       // of the cells, one per column
    QStringList Captions;          // the heading row, repeated on every page the body continues on
    std::vector<QStringList> Rows; // the texts of every column
    double Points = 9;
};

struct TBiEntry
{
    QString Text;
    std::unique_ptr<TBitmapItem> Item;
    std::unique_ptr<TQueuedTable> Table;
};
using TBiList = std::deque<TBiEntry>;

// Every table row is this many surface pixels high.
constexpr int CellHeight = 18;

// Table cells at one size: the font is measured once for all of them.
class TCellMaker
{
public:
    explicit TCellMaker(double points);
    // A cell: width × 18 pixels, a box with the wanted edges, the text a few pixels clear of both
    // lines: on the left, or on the right for a number (a text without letters), so that figures
    // line up in a column. A text too wide for the cell is cut with "…" inside it; a number is
    // squeezed instead, as a cut number would read as another one, and so is a text of which the
    // cut would keep nothing. A cell of a hidden column (one pixel or less) draws no text:
    // squeezed into one pixel it could only be glued onto its neighbour's.
    TBitmap Cell(const QString& text, int width, bool topEdge, bool leftEdge) const;
    // A heading cell height pixels high: a caption too wide for one line is broken at a space
    // onto two when the cell is high enough, rather than squeezed.
    TBitmap Heading(const QString& caption, int width, int height, bool leftEdge) const;
    // The width of a cell that shows text whole; 0 for a blank text.
    int Needs(const QString& text) const;
    // The width of a heading cell that shows the caption whole on at most two lines.
    int HeadingNeeds(const QString& caption) const;
    // Whether the caption takes two lines in a heading cell width pixels wide.
    bool HeadingWraps(const QString& caption, int width) const;
    // The width each column needs to show its caption (on two lines at most) and every text of
    // its rows whole.
    std::vector<int> ColumnNeeds(const QStringList& captions, const std::vector<QStringList>& rows) const;

private:
    // One line of text as a cell draws it.
    struct TLine
    {
        QString Text;
        int X;
        double Squeeze;
        int Baseline;
    };
    TLine Fit(const QString& text, int width, int baseline) const;
    // The caption broken at the space that makes its longer line shortest; the second line is
    // empty when no break makes it shorter.
    std::pair<QString, QString> HeadingLines(const QString& caption) const;
    TBitmap Draw(const std::vector<TLine>& lines, int width, int height, bool topEdge, bool leftEdge) const;

    QFont FFont;
    QFontMetrics FMetrics;
};
TBitmap CellBitmap(const QString& text, int width, bool topEdge, bool leftEdge, double points = 9);

// The texts of lv's rows, one per column; numbering puts 1, 2, … in the first column instead of
// the rows' captions.
std::vector<QStringList> RowTexts(const TListView& lv, bool numbering);

class TPDFReport
{
public:
    // The queue is BMPList when given (the caller keeps it), else one of the report's own.
    explicit TPDFReport(TBiList* BMPList = nullptr);
    virtual ~TPDFReport();
    TPDFReport(const TPDFReport&) = delete;
    TPDFReport& operator=(const TPDFReport&) = delete;

    void CreateBMP(const TBitmap& BMP);
    void CreateText(const QString& Text);
    bool InsertTextAsBMP(const QString& AText, int AFontSize);
    void NewPage();
    void NewLine();
    void EmptyLine();
    void EmptyHalfLine();
    void Space();
    // The rows and columns of lv as one table; Nom_pp numbers the rows 1, 2, … in the first
    // column instead of showing the rows' captions.
    void CreateTable(const TListView& lv, bool Nom_pp);
    // A table whose cells have the given widths in surface pixels, one per caption; each row
    // holds a text per column.
    void QueueTable(const QStringList& captions, const std::vector<int>& widths,
                    std::vector<QStringList> rows);
    // The document information's title; the author is the program's maker.
    void SetDocumentTitle(const QString& title);
    // A landscape A4 page instead of a portrait one.
    void SetLandscape();

    // Lays the whole queue out into pages, each written out once it is full; false when it
    // stopped early, at a bitmap that could not be drawn. What was placed stays in the document.
    bool Execute();
    // Draws BMP stretched into ARect on the current page.
    virtual bool InsertBMP(const TBitmap& BMP, const QRect& ARect);
    // Writes the document through a temporary file, so a failed save keeps the old file.
    bool SaveToFile(const QString& fileName);
    // The layout box is laid onto an A4 page scaled to its width. A box taller than the
    // page holds at that scale would be shrunk to fit; this makes PageHeight what the page
    // holds instead (at most 1950), so a narrow box keeps readable sizes.
    void FitHeightToPage();
    // The other way round: PageWidth becomes what a page as tall as PageHeight holds.
    void FitWidthToPage();
    // The box as large as the page at the surface's own 96 pixels an inch: type prints at the
    // size it is set in.
    void FitBoxToPaper();
    // Where on its last page the queue laid out so far would end: what is left of a page for
    // the tables still to come.
    int LaidOutHeight();

    TBiList& Queue() { return *BiList; }
    // Pages started by the last layout.
    int PageCount() const { return FPageCount; }

    // The tallest layout box: the engine's own default height.
    static constexpr int MostPageHeight = 1950;
    // The surface pixels under the layout box that hold "Стр. N из M".
    static constexpr int FooterHeight = 20;

    TPDFAlign AlignText = pdfLeft;
    int PageWidth = 1550;
    int PageHeight = 1950;
    int PageLeft = 10;
    int PageTop = 10;
    bool MultiBMP = false;
    // Cells of CreateTable are drawn at this size.
    double CellPoints = 9;
    // "Стр. N из M" under the layout box of every page; the box leaves room for it.
    bool PageNumbers = true;
    int TempX = 0;
    int TempY = 0;

private:
    // Lays the queue out; while counting, nothing is drawn or removed and only the pages
    // are counted.
    bool WriterPrint(bool counting);
    void StartPage();
    void EndPage();
    // The heading cells of the table being laid out, drawn at the top of a continuation page.
    int PlaceHeading();
    void Enqueue(const QString& text, std::unique_ptr<TBitmapItem> item = nullptr);
    void PlaceTable(const TQueuedTable& table);
    void NextLine();
    // A bitmap that ends a table's row may have filled the page: the next starts a new one.
    void StartPageWhenFull();
    // bodyCell: a cell of a table's body, under the repeated heading on a new page.
    void PlaceBitmap(const TBitmap& bmp, TPDFAlign align, bool multi, bool bodyCell = false);
    void PlaceText(const QString& text, const TBitmapItem& item);
    // Surface pixels to the page's device pixels.
    QTransform PageTransform() const;
    int FooterSpace() const;

    QFont FTextFont = SurfaceFont(8);
    std::unique_ptr<TBiList> FOwnList;
    TBiList* BiList;
    int FLastHeight = 0;
    int FPageCount = 0;
    int FTotalPages = 0;
    bool FStop = false;
    bool FCounting = false;
    std::vector<TBitmap> FHeading;
    // The pages go to this file as they are finished, not into memory.
    QTemporaryFile FOutput;
    std::unique_ptr<QPdfWriter> FWriter;
    QPainter FPainter;
};
