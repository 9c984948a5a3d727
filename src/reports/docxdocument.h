#pragma once
// A Word document written as Office Open XML: the page, typed paragraphs and tables whose
// cells can be split, merged and hold tables of their own, and "Стр. N из M" in the footer of
// every page. Sizes are in points. The size last set is the document's default in its styles:
// only texts of another size carry a size of their own, so a table of thousands of cells
// stays small.
#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

class TDocxTable;

enum TDocxAlign { daLeft = 0, daCenter = 1, daRight = 2 };
enum TDocxVAlign { dvTop = 0, dvCenter = 1, dvBottom = 2 };

class TDocxCell
{
public:
    double Width = 0;
    // What the cell's range shows; "\n" breaks the line.
    QString Text;
    TDocxAlign Alignment = daLeft;
    TDocxVAlign VerticalAlignment = dvTop;
    double FontSize = 0; // 0: the table's size
    std::vector<std::unique_ptr<TDocxTable>> Nested;

    // The lower cells of a vertical merge keep their place in their rows.
    bool MergedIntoAbove = false;
    int RowSpan = 1;
};

class TDocxTable
{
public:
    // rows × columns cells sharing width equally.
    TDocxTable(int rows, int columns, double width);

    int RowCount() const { return int(FRows.size()); }
    // Cells of a row, counted as Word counts them after splits.
    int CellCount(int row) const { return int(FRows[row - 1].size()); }
    // Rows and cells from 1.
    TDocxCell& Cell(int row, int column) { return *FRows[row - 1][column - 1]; }
    const TDocxCell& Cell(int row, int column) const { return *FRows[row - 1][column - 1]; }
    // A new last row shaped as the last one, empty.
    void AddRow();
    // The cell becomes `parts` cells side by side sharing its width; a merged cell is split
    // over all its rows.
    void Split(int row, int column, int parts);
    // Merges the cell with the cell below it (same left edge): one cell over both rows.
    void MergeDown(int row, int column);
    // Sets a cell's width, over all its rows when merged.
    void SetWidth(int row, int column, double width);

    double RowHeight = 0;     // at least this high; 0: as the text needs
    double BorderWidth = 0.5; // points, every line of the table
    double CellMargin = 5.4;  // points left and right of a cell's text, Word's own default
    double FontSize = 0;      // 0: the document's size
    int HeadingRows = 0;      // rows repeated at the top of every page the table continues on
    bool KeepRowsWhole = false; // a row that does not fit the rest of a page starts the next one

private:
    friend class TDocxWriter;
    double LeftOf(int row, int column) const;
    // The cell of a row whose left edge is at x, or 0.
    int ColumnAt(int row, double x) const;

    std::vector<std::vector<std::unique_ptr<TDocxCell>>> FRows;
};

class TDocxDocument
{
public:
    TDocxDocument();
    ~TDocxDocument();

    // A4 portrait.
    static constexpr double PageWidth = 595.3;
    static constexpr double PageHeight = 841.9;

    void SetMargins(double top, double bottom, double left, double right);
    // A4 landscape instead of portrait, for what is typed or added from now on.
    void SetLandscape() { FLandscape = true; }
    double TextWidth() const { return (FLandscape ? PageHeight : PageWidth) - FLeftMargin - FRightMargin; }
    double TextHeight() const { return (FLandscape ? PageWidth : PageHeight) - FTopMargin - FBottomMargin; }
    // What is typed or added from now on.
    void SetFontSize(double size) { FFontSize = size; }
    double FontSize() const { return FFontSize; }
    void SetFontName(const QString& name) { FFontName = name; }
    void SetTitle(const QString& title) { FTitle = title; }

    // Types text into the current paragraph; "\n" starts a new paragraph.
    void TypeText(const QString& text);
    // What is typed or added from now on begins a new page.
    void NewPage();
    // A table after the current paragraph; typing goes on in a paragraph after it.
    TDocxTable& AddTable(int rows, int columns);
    int TableCount() const;
    // The index-th table of the body from 0, or nullptr.
    TDocxTable* Table(int index);
    // Texts of the paragraphs outside tables, in order.
    std::vector<QString> Paragraphs() const;

    // The .docx package.
    QByteArray Package() const;
    // Through a temporary file: a failed save keeps the old file.
    bool SaveToFile(const QString& fileName) const;

private:
    friend class TDocxWriter;
    struct TBlock
    {
        QString Text;
        double FontSize = 0;
        bool NewPage = false;
        std::unique_ptr<TDocxTable> Table;
    };
    std::vector<TBlock> FBlocks;
    double FTopMargin = 72, FBottomMargin = 72, FLeftMargin = 72, FRightMargin = 72;
    double FFontSize = 10;
    bool FLandscape = false;
    QString FFontName = QStringLiteral("Arial");
    QString FTitle;
};
