/*
 * Builds a Word document in memory and packs it as a .docx archive. The document is a list of
 * blocks, each a paragraph or a table; TypeText, NewPage and AddTable append to it. The
 * constructor starts the list with a paragraph and AddTable ends with one, so the last block is
 * always a paragraph that the next text extends. Tables are rows of cells, numbered from 1, with
 * widths in points; Split, MergeDown and SetWidth reshape them and find a cell in lower rows by
 * its left edge. TDocxWriter turns the blocks into the document, styles, footer and core-property
 * parts, and Package zips these with fixed content-type and relationship parts.
 */
#include "docxdocument.h"

#include "model/textfile.h"

#include <QBuffer>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>
#include <set>

#include <quazip.h>
#include <quazipfile.h>

namespace {

const QString WordNs = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
const QString RelationsNs =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
// Tolerance in points for matching cell edges and font sizes.
constexpr double Epsilon = 0.01;

// Points to twentieths of a point, rounded: 10 points give 200, 72.5 give 1450.
int Twips(double points)
{
    return int(std::lround(points * 20));
}

// Points to half points, the unit of Word's font sizes: 10.5 gives 21.
int HalfPoints(double points)
{
    return int(std::lround(points * 2));
}

} // namespace

// Every cell gets an equal share of the width, and at least one column is made: a width of 480
// over 3 columns gives 160 each. With rows at 0 the table has no rows.
TDocxTable::TDocxTable(int rows, int columns, double width)
{
    columns = std::max(columns, 1);
    for (int r = 0; r < rows; ++r) {
        FRows.emplace_back();
        for (int c = 0; c < columns; ++c) {
            FRows.back().push_back(std::make_unique<TDocxCell>());
            FRows.back().back()->Width = width / columns;
        }
    }
}

// The new row copies only the last row's cell widths; on a table with no rows it gets no cells.
void TDocxTable::AddRow()
{
    std::vector<std::unique_ptr<TDocxCell>> row;
    if (!FRows.empty())
        for (const auto& cell : FRows.back()) {
            row.push_back(std::make_unique<TDocxCell>());
            row.back()->Width = cell->Width;
        }
    FRows.push_back(std::move(row));
}

// The sum of the widths before column in that row: widths 100 and 50 put column 3 at 150.
double TDocxTable::LeftOf(int row, int column) const
{
    double x = 0;
    for (int c = 1; c < column; ++c)
        x += Cell(row, c).Width;
    return x;
}

// The column whose left edge lies within Epsilon of x, or 0 when x falls inside a cell or beyond
// the last cell's left edge.
int TDocxTable::ColumnAt(int row, double x) const
{
    double left = 0;
    for (int c = 1; c <= CellCount(row); ++c) {
        if (std::abs(left - x) < Epsilon)
            return c;
        left += Cell(row, c).Width;
    }
    return 0;
}

void TDocxTable::Split(int row, int column, int parts)
{
    if (parts < 2)
        return;
    // The cell's left edge finds its counterpart in each lower row that it spans; rows with no
    // cell starting there are left as they are.
    const double x = LeftOf(row, column);
    const int span = Cell(row, column).RowSpan;
    for (int r = row; r < row + span && r <= RowCount(); ++r) {
        const int c = r == row ? column : ColumnAt(r, x);
        if (c == 0)
            continue;
        auto& cells = FRows[r - 1];
        TDocxCell& original = *cells[c - 1];
        // Splitting 90 into 3 leaves 30 in the original and inserts two cells of 30 right after
        // it; these take the alignments, font size, span and merge state, but not the text or
        // nested tables.
        original.Width /= parts;
        for (int i = 1; i < parts; ++i) {
            auto part = std::make_unique<TDocxCell>();
            part->Width = original.Width;
            part->VerticalAlignment = original.VerticalAlignment;
            part->Alignment = original.Alignment;
            part->FontSize = original.FontSize;
            part->MergedIntoAbove = original.MergedIntoAbove;
            part->RowSpan = original.RowSpan;
            cells.insert(cells.begin() + c - 1 + i, std::move(part));
        }
    }
}

void TDocxTable::MergeDown(int row, int column)
{
    TDocxCell& top = Cell(row, column);
    // The row just under the cell's whole span: a cell at row 2 spanning 1 merges row 3, after
    // which its span is 2 and the next call merges row 4.
    const int below = row + top.RowSpan;
    if (below > RowCount())
        return;
    // Nothing merges past the last row, or where the row below has no cell starting at this cell's
    // left edge.
    const int c = ColumnAt(below, LeftOf(row, column));
    if (c == 0)
        return;
    TDocxCell& lower = Cell(below, c);
    // The lower cell's text joins the upper one on a new line, and the lower cell keeps none.
    if (!lower.Text.isEmpty())
        top.Text += (top.Text.isEmpty() ? QString() : QStringLiteral("\n")) + lower.Text;
    lower.Text.clear();
    lower.MergedIntoAbove = true;
    lower.Width = top.Width;
    // A lower cell that already spanned several rows brings all of them into the top cell's span.
    top.RowSpan += lower.RowSpan;
    lower.RowSpan = 1;
}

void TDocxTable::SetWidth(int row, int column, double width)
{
    const double x = LeftOf(row, column);
    // Only the cells at this left edge across the span change; their neighbours are not resized,
    // so each row's total width changes with them.
    const int span = Cell(row, column).RowSpan;
    for (int r = row; r < row + span && r <= RowCount(); ++r) {
        const int c = r == row ? column : ColumnAt(r, x);
        if (c > 0)
            Cell(r, c).Width = width;
    }
}

// Writes the package's parts.
class TDocxWriter
{
public:
    // Holds a reference, so the writer is only usable while the document lives.
    explicit TDocxWriter(const TDocxDocument& document) : FDocument(document) {}

    QByteArray DocumentXml() const
    {
        QByteArray bytes;
        QXmlStreamWriter xml(&bytes);
        xml.writeStartDocument(QStringLiteral("1.0"), true);
        xml.writeNamespace(WordNs, QStringLiteral("w"));
        xml.writeNamespace(RelationsNs, QStringLiteral("r"));
        xml.writeStartElement(WordNs, QStringLiteral("document"));
        xml.writeStartElement(WordNs, QStringLiteral("body"));
        const auto& blocks = FDocument.FBlocks;
        for (const auto& block : blocks) {
            // Blocks go out in order; a text block at the document's own font size is written with
            // no size of its own.
            if (block.Table)
                WriteTable(xml, *block.Table);
            else
                WriteParagraph(xml, block.Text, daLeft, OwnSize(block.FontSize), block.NewPage);
        }
        // When no paragraph ends the body, an empty one is written, so the section properties
        // follow a paragraph.
        if (blocks.empty() || blocks.back().Table)
            WriteParagraph(xml, QString(), daLeft, 0);
        // The section properties come last in the body.
        WriteSection(xml);
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndDocument();
        return bytes;
    }

    QByteArray StylesXml() const
    {
        QByteArray bytes;
        QXmlStreamWriter xml(&bytes);
        xml.writeStartDocument(QStringLiteral("1.0"), true);
        xml.writeNamespace(WordNs, QStringLiteral("w"));
        xml.writeStartElement(WordNs, QStringLiteral("styles"));
        xml.writeStartElement(WordNs, QStringLiteral("docDefaults"));
        xml.writeStartElement(WordNs, QStringLiteral("rPrDefault"));
        xml.writeStartElement(WordNs, QStringLiteral("rPr"));
        // One font name for all four script slots, so Latin, complex and East Asian text share the
        // face.
        xml.writeEmptyElement(WordNs, QStringLiteral("rFonts"));
        for (const char* kind : {"ascii", "hAnsi", "cs", "eastAsia"})
            xml.writeAttribute(WordNs, QLatin1String(kind), FDocument.FFontName);
        WriteValue(xml, QStringLiteral("sz"), QString::number(HalfPoints(FDocument.FFontSize)));
        WriteValue(xml, QStringLiteral("szCs"), QString::number(HalfPoints(FDocument.FFontSize)));
        WriteValue(xml, QStringLiteral("lang"), QStringLiteral("ru-RU"));
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeStartElement(WordNs, QStringLiteral("pPrDefault"));
        xml.writeStartElement(WordNs, QStringLiteral("pPr"));
        // No space before or after paragraphs; a line of 240 with the auto rule, in 240ths of a
        // line, is single spacing.
        xml.writeEmptyElement(WordNs, QStringLiteral("spacing"));
        xml.writeAttribute(WordNs, QStringLiteral("before"), QStringLiteral("0"));
        xml.writeAttribute(WordNs, QStringLiteral("after"), QStringLiteral("0"));
        xml.writeAttribute(WordNs, QStringLiteral("line"), QStringLiteral("240"));
        xml.writeAttribute(WordNs, QStringLiteral("lineRule"), QStringLiteral("auto"));
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndElement(); // docDefaults
        // A default paragraph style named Normal, with no properties beyond the defaults above.
        xml.writeStartElement(WordNs, QStringLiteral("style"));
        xml.writeAttribute(WordNs, QStringLiteral("type"), QStringLiteral("paragraph"));
        xml.writeAttribute(WordNs, QStringLiteral("default"), QStringLiteral("1"));
        xml.writeAttribute(WordNs, QStringLiteral("styleId"), QStringLiteral("Normal"));
        WriteValue(xml, QStringLiteral("name"), QStringLiteral("Normal"));
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndDocument();
        return bytes;
    }

    QByteArray CoreXml() const
    {
        QByteArray bytes;
        QXmlStreamWriter xml(&bytes);
        const QString cp =
            QStringLiteral("http://schemas.openxmlformats.org/package/2006/metadata/core-properties");
        const QString dc = QStringLiteral("http://purl.org/dc/elements/1.1/");
        xml.writeStartDocument(QStringLiteral("1.0"), true);
        xml.writeNamespace(cp, QStringLiteral("cp"));
        xml.writeNamespace(dc, QStringLiteral("dc"));
        // Only the title and the creator are recorded.
        xml.writeStartElement(cp, QStringLiteral("coreProperties"));
        xml.writeTextElement(dc, QStringLiteral("title"), FDocument.FTitle);
        xml.writeTextElement(dc, QStringLiteral("creator"), QStringLiteral("Riverside Games Association"));
        xml.writeEndElement();
        xml.writeEndDocument();
        return bytes;
    }

    QByteArray FooterXml() const
    {
        QByteArray bytes;
        QXmlStreamWriter xml(&bytes);
        xml.writeStartDocument(QStringLiteral("1.0"), true);
        xml.writeNamespace(WordNs, QStringLiteral("w"));
        xml.writeStartElement(WordNs, QStringLiteral("ftr"));
        xml.writeStartElement(WordNs, QStringLiteral("p"));
        // The footer is one centred paragraph: literal text with the PAGE and NUMPAGES fields
        // between.
        xml.writeStartElement(WordNs, QStringLiteral("pPr"));
        WriteValue(xml, QStringLiteral("jc"), QStringLiteral("center"));
        xml.writeEndElement();
        const auto text = [&](const QString& t) {
            xml.writeStartElement(WordNs, QStringLiteral("r"));
            xml.writeStartElement(WordNs, QStringLiteral("t"));
            // preserve keeps the spaces around the literal texts, which XML would otherwise let a
            // reader drop.
            xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
            xml.writeCharacters(t);
            xml.writeEndElement();
            xml.writeEndElement();
        };
        const auto field = [&](const QString& instruction) {
            xml.writeStartElement(WordNs, QStringLiteral("fldSimple"));
            xml.writeAttribute(WordNs, QStringLiteral("instr"), instruction);
            // The result shown until the field is updated.
            text(QStringLiteral("1"));
            xml.writeEndElement();
        };
        text(QStringLiteral("Стр. "));
        field(QStringLiteral(" PAGE "));
        text(QStringLiteral(" из "));
        field(QStringLiteral(" NUMPAGES "));
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndDocument();
        return bytes;
    }

private:
    // A size the document's default does not give already, else 0.
    double OwnSize(double size) const { return std::abs(size - FDocument.FFontSize) < Epsilon ? 0 : size; }

    static void WriteValue(QXmlStreamWriter& xml, const QString& name, const QString& value)
    {
        xml.writeEmptyElement(WordNs, name);
        xml.writeAttribute(WordNs, QStringLiteral("val"), value);
    }

    // Widths are written in twips, of type dxa: 12 points give 240.
    static void WriteWidth(QXmlStreamWriter& xml, const QString& name, double points)
    {
        xml.writeEmptyElement(WordNs, name);
        xml.writeAttribute(WordNs, QStringLiteral("w"), QString::number(Twips(points)));
        xml.writeAttribute(WordNs, QStringLiteral("type"), QStringLiteral("dxa"));
    }

    static void WriteParagraph(QXmlStreamWriter& xml, const QString& text, TDocxAlign align, double fontSize,
                               bool newPage = false)
    {
        xml.writeStartElement(WordNs, QStringLiteral("p"));
        // Properties are written only when something differs from the defaults: left alignment,
        // size 0 and no page break need none.
        if (align != daLeft || fontSize > 0 || newPage) {
            xml.writeStartElement(WordNs, QStringLiteral("pPr"));
            if (newPage)
                xml.writeEmptyElement(WordNs, QStringLiteral("pageBreakBefore"));
            // Any alignment other than left and centre is written as right.
            if (align != daLeft)
                WriteValue(xml, QStringLiteral("jc"),
                           align == daCenter ? QStringLiteral("center") : QStringLiteral("right"));
            if (fontSize > 0)
                WriteRunProperties(xml, fontSize); // the paragraph mark's size
            xml.writeEndElement();
        }
        if (!text.isEmpty()) {
            xml.writeStartElement(WordNs, QStringLiteral("r"));
            if (fontSize > 0)
                WriteRunProperties(xml, fontSize);
            // Newlines in the text become br elements inside one run, so the block stays one
            // paragraph; empty text writes no run at all.
            const QStringList lines = text.split(QLatin1Char('\n'));
            for (int i = 0; i < lines.size(); ++i) {
                if (i > 0)
                    xml.writeEmptyElement(WordNs, QStringLiteral("br"));
                xml.writeStartElement(WordNs, QStringLiteral("t"));
                xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
                xml.writeCharacters(lines[i]);
                xml.writeEndElement();
            }
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }

    static void WriteRunProperties(QXmlStreamWriter& xml, double fontSize)
    {
        xml.writeStartElement(WordNs, QStringLiteral("rPr"));
        WriteValue(xml, QStringLiteral("sz"), QString::number(HalfPoints(fontSize)));
        WriteValue(xml, QStringLiteral("szCs"), QString::number(HalfPoints(fontSize)));
        xml.writeEndElement();
    }

    // The cells' right edges of a row, in twips from the table's left edge.
    static std::vector<int> Edges(const std::vector<std::unique_ptr<TDocxCell>>& row)
    {
        std::vector<int> edges;
        // Rounding the running sum, not each width, keeps equal edges equal across rows: widths
        // 10.03 and 10.03 end at 401 twips, where rounding each would give 402.
        double x = 0;
        for (const auto& cell : row) {
            x += cell->Width;
            edges.push_back(Twips(x));
        }
        return edges;
    }

    void WriteTable(QXmlStreamWriter& xml, const TDocxTable& table) const
    {
        // Rows of differently split cells share one grid made of every cell edge.
        std::set<int> gridEdges;
        for (const auto& row : table.FRows)
            for (int edge : Edges(row))
                gridEdges.insert(edge);
        xml.writeStartElement(WordNs, QStringLiteral("tbl"));
        xml.writeStartElement(WordNs, QStringLiteral("tblPr"));
        xml.writeEmptyElement(WordNs, QStringLiteral("tblW"));
        // The table's width is its rightmost edge.
        xml.writeAttribute(WordNs, QStringLiteral("w"),
                           QString::number(gridEdges.empty() ? 0 : *gridEdges.rbegin()));
        xml.writeAttribute(WordNs, QStringLiteral("type"), QStringLiteral("dxa"));
        xml.writeStartElement(WordNs, QStringLiteral("tblBorders"));
        for (const char* side : {"top", "left", "bottom", "right", "insideH", "insideV"}) {
            xml.writeEmptyElement(WordNs, QLatin1String(side));
            xml.writeAttribute(WordNs, QStringLiteral("val"), QStringLiteral("single"));
            // Border sizes are in eighths of a point: a width of 0.5 gives 4.
            xml.writeAttribute(WordNs, QStringLiteral("sz"),
                               QString::number(std::lround(table.BorderWidth * 8)));
            xml.writeAttribute(WordNs, QStringLiteral("space"), QStringLiteral("0"));
            xml.writeAttribute(WordNs, QStringLiteral("color"), QStringLiteral("000000"));
        }
        xml.writeEndElement();
        xml.writeEmptyElement(WordNs, QStringLiteral("tblLayout"));
        // The fixed layout keeps the columns at the given widths instead of fitting them to their
        // content.
        xml.writeAttribute(WordNs, QStringLiteral("type"), QStringLiteral("fixed"));
        xml.writeStartElement(WordNs, QStringLiteral("tblCellMar"));
        WriteWidth(xml, QStringLiteral("left"), table.CellMargin);
        WriteWidth(xml, QStringLiteral("right"), table.CellMargin);
        xml.writeEndElement();
        xml.writeEndElement(); // tblPr
        xml.writeStartElement(WordNs, QStringLiteral("tblGrid"));
        int previous = 0;
        // Each grid column is the gap between consecutive edges: rows with edges {2000, 4000} and
        // {1000, 4000} give columns of 1000, 1000 and 2000.
        for (int edge : gridEdges) {
            xml.writeEmptyElement(WordNs, QStringLiteral("gridCol"));
            xml.writeAttribute(WordNs, QStringLiteral("w"), QString::number(edge - previous));
            previous = edge;
        }
        xml.writeEndElement();
        // A table font size of 0 falls back to the document's.
        const double fontSize = table.FontSize > 0 ? table.FontSize : FDocument.FFontSize;
        // When every row has a cell per grid column, the grid gives the widths: the cells
        // need none of their own.
        const bool plainGrid = std::all_of(table.FRows.begin(), table.FRows.end(),
                                           [&](const auto& row) { return row.size() == gridEdges.size(); });
        for (size_t r = 0; r < table.FRows.size(); ++r) {
            const auto& row = table.FRows[r];
            xml.writeStartElement(WordNs, QStringLiteral("tr"));
            const bool heading = int(r) < table.HeadingRows;
            // Row properties only when needed: a minimum height, rows kept from breaking across
            // pages, and the first HeadingRows rows marked as headings.
            if (table.RowHeight > 0 || heading || table.KeepRowsWhole) {
                xml.writeStartElement(WordNs, QStringLiteral("trPr"));
                if (table.RowHeight > 0) {
                    xml.writeEmptyElement(WordNs, QStringLiteral("trHeight"));
                    xml.writeAttribute(WordNs, QStringLiteral("val"),
                                       QString::number(Twips(table.RowHeight)));
                    xml.writeAttribute(WordNs, QStringLiteral("hRule"), QStringLiteral("atLeast"));
                }
                if (table.KeepRowsWhole)
                    xml.writeEmptyElement(WordNs, QStringLiteral("cantSplit"));
                if (heading)
                    xml.writeEmptyElement(WordNs, QStringLiteral("tblHeader"));
                xml.writeEndElement();
            }
            const std::vector<int> edges = Edges(row);
            for (size_t i = 0; i < row.size(); ++i) {
                const int left = i == 0 ? 0 : edges[i - 1];
                // A cell spans the grid edges after its left edge up to its right edge: with the
                // grid above, a row with edges 2000 and 4000 gives spans 2 and 1.
                const auto span = std::count_if(gridEdges.begin(), gridEdges.end(),
                                                [&](int edge) { return edge > left && edge <= edges[i]; });
                WriteCell(xml, *row[i], int(span), fontSize, plainGrid);
            }
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }

    void WriteCell(QXmlStreamWriter& xml, const TDocxCell& cell, int span, double tableFontSize,
                   bool plainGrid) const
    {
        xml.writeStartElement(WordNs, QStringLiteral("tc"));
        // A cell carries its own width whenever the grid alone does not give it.
        const bool ownWidth = !plainGrid || span > 1;
        if (ownWidth || cell.MergedIntoAbove || cell.RowSpan > 1 || cell.VerticalAlignment != dvTop) {
            xml.writeStartElement(WordNs, QStringLiteral("tcPr"));
            if (ownWidth)
                WriteWidth(xml, QStringLiteral("tcW"), cell.Width);
            if (span > 1)
                WriteValue(xml, QStringLiteral("gridSpan"), QString::number(span));
            // An empty vMerge continues the cell above; restart opens a merge at its top cell.
            if (cell.MergedIntoAbove)
                xml.writeEmptyElement(WordNs, QStringLiteral("vMerge"));
            else if (cell.RowSpan > 1)
                WriteValue(xml, QStringLiteral("vMerge"), QStringLiteral("restart"));
            if (cell.VerticalAlignment != dvTop)
                WriteValue(xml, QStringLiteral("vAlign"),
                           cell.VerticalAlignment == dvCenter ? QStringLiteral("center")
                                                              : QStringLiteral("bottom"));
            xml.writeEndElement();
        }
        // Nested tables go before the cell's own paragraph, through the same table writer.
        for (const auto& nested : cell.Nested)
            WriteTable(xml, *nested);
        // A cell size of 0 falls back to the table's, and OwnSize then drops it when it equals the
        // document's.
        const double fontSize = cell.FontSize > 0 ? cell.FontSize : tableFontSize;
        // A blank cell (the cross table's many) is an empty paragraph.
        const QString text = cell.MergedIntoAbove || cell.Text.trimmed().isEmpty() ? QString() : cell.Text;
        // A cell ends with a paragraph; under a nested table it is kept small.
        WriteParagraph(xml, text, cell.Alignment,
                       cell.Nested.empty() || !cell.Text.isEmpty() ? OwnSize(fontSize) : 1);
        xml.writeEndElement();
    }

    void WriteSection(QXmlStreamWriter& xml) const
    {
        xml.writeStartElement(WordNs, QStringLiteral("sectPr"));
        // rId2 names the footer in the document's relationships that Package writes.
        xml.writeEmptyElement(WordNs, QStringLiteral("footerReference"));
        xml.writeAttribute(WordNs, QStringLiteral("type"), QStringLiteral("default"));
        xml.writeAttribute(RelationsNs, QStringLiteral("id"), QStringLiteral("rId2"));
        const bool landscape = FDocument.FLandscape;
        // In landscape the page's width and height are swapped and the orientation is marked.
        xml.writeEmptyElement(WordNs, QStringLiteral("pgSz"));
        xml.writeAttribute(
            WordNs, QStringLiteral("w"),
            QString::number(Twips(landscape ? TDocxDocument::PageHeight : TDocxDocument::PageWidth)));
        xml.writeAttribute(
            WordNs, QStringLiteral("h"),
            QString::number(Twips(landscape ? TDocxDocument::PageWidth : TDocxDocument::PageHeight)));
        if (landscape)
            xml.writeAttribute(WordNs, QStringLiteral("orient"), QStringLiteral("landscape"));
        xml.writeEmptyElement(WordNs, QStringLiteral("pgMar"));
        // The margins are kept in points and written in twips.
        xml.writeAttribute(WordNs, QStringLiteral("top"), QString::number(Twips(FDocument.FTopMargin)));
        xml.writeAttribute(WordNs, QStringLiteral("right"), QString::number(Twips(FDocument.FRightMargin)));
        xml.writeAttribute(WordNs, QStringLiteral("bottom"), QString::number(Twips(FDocument.FBottomMargin)));
        xml.writeAttribute(WordNs, QStringLiteral("left"), QString::number(Twips(FDocument.FLeftMargin)));
        // The footer's page number sits 10 points above the paper's edge.
        xml.writeAttribute(WordNs, QStringLiteral("header"), QStringLiteral("0"));
        xml.writeAttribute(WordNs, QStringLiteral("footer"), QString::number(Twips(10)));
        xml.writeAttribute(WordNs, QStringLiteral("gutter"), QStringLiteral("0"));
        xml.writeEndElement();
    }

    const TDocxDocument& FDocument;
};

TDocxDocument::TDocxDocument()
{
    // Starts with one empty paragraph, so FBlocks.back() exists for every method below.
    FBlocks.emplace_back();
}

TDocxDocument::~TDocxDocument() = default;

void TDocxDocument::SetMargins(double top, double bottom, double left, double right)
{
    FTopMargin = top;
    FBottomMargin = bottom;
    FLeftMargin = left;
    FRightMargin = right;
}

void TDocxDocument::TypeText(const QString& text)
{
    // The first piece extends the current paragraph and each newline starts another: typing "a\nb"
    // after "x" leaves "xa" and "b". Every paragraph touched takes the current font size, so a
    // paragraph keeps the last size set while typing into it.
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (int i = 0; i < paragraphs.size(); ++i) {
        if (i > 0 || FBlocks.back().Table)
            FBlocks.emplace_back();
        FBlocks.back().Text += paragraphs[i];
        FBlocks.back().FontSize = FFontSize;
    }
}

void TDocxDocument::NewPage()
{
    // An empty text block is reused, so two NewPage calls in a row give one page break.
    if (FBlocks.back().Table || !FBlocks.back().Text.isEmpty())
        FBlocks.emplace_back();
    FBlocks.back().NewPage = true;
    FBlocks.back().FontSize = FFontSize;
}

TDocxTable& TDocxDocument::AddTable(int rows, int columns)
{
    // A table added in an empty paragraph takes its place, as Word does.
    if (!FBlocks.back().Table && FBlocks.back().Text.isEmpty() && !FBlocks.back().NewPage)
        FBlocks.pop_back();
    // The table takes the text width; the empty block added after it is where text typed next
    // goes.
    FBlocks.emplace_back();
    FBlocks.back().Table = std::make_unique<TDocxTable>(rows, columns, TextWidth());
    FBlocks.back().Table->FontSize = FFontSize;
    // The table lives on the heap behind its pointer, so this reference stays valid while FBlocks
    // grows.
    TDocxTable& table = *FBlocks.back().Table;
    FBlocks.emplace_back();
    return table;
}

int TDocxDocument::TableCount() const
{
    return int(std::count_if(FBlocks.begin(), FBlocks.end(), [](const TBlock& b) { return bool(b.Table); }));
}

TDocxTable* TDocxDocument::Table(int index)
{
    // index counts tables only, from 0; an index out of range, negative ones included, gives
    // nullptr.
    for (auto& block : FBlocks)
        if (block.Table && index-- == 0)
            return block.Table.get();
    return nullptr;
}

std::vector<QString> TDocxDocument::Paragraphs() const
{
    // Every text block, empty ones included, such as those that follow tables.
    std::vector<QString> texts;
    for (const auto& block : FBlocks)
        if (!block.Table)
            texts.push_back(block.Text);
    return texts;
}

QByteArray TDocxDocument::Package() const
{
    const TDocxWriter writer(*this);
    // In the package relationships rId1 is the document and rId2 the core properties; in the
    // document's own relationships rId1 is the styles and rId2 the footer, the id WriteSection
    // refers to.
    const std::vector<std::pair<QString, QByteArray>> parts = {
        {QStringLiteral("[Content_Types].xml"),
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
         "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"rels\" "
         "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
         "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
         "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
         "<Override PartName=\"/word/styles.xml\" ContentType=\"application/"
         "vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
         "<Override PartName=\"/word/footer1.xml\" ContentType=\"application/"
         "vnd.openxmlformats-officedocument.wordprocessingml.footer+xml\"/>"
         "<Override PartName=\"/docProps/core.xml\" ContentType=\"application/"
         "vnd.openxmlformats-package.core-properties+xml\"/>"
         "</Types>"},
        {QStringLiteral("_rels/.rels"),
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
         "relationships/officeDocument\" Target=\"word/document.xml\"/>"
         "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/package/2006/"
         "relationships/metadata/core-properties\" Target=\"docProps/core.xml\"/>"
         "</Relationships>"},
        {QStringLiteral("word/_rels/document.xml.rels"),
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
         "relationships/styles\" Target=\"styles.xml\"/>"
         "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
         "relationships/footer\" Target=\"footer1.xml\"/>"
         "</Relationships>"},
        {QStringLiteral("word/document.xml"), writer.DocumentXml()},
        {QStringLiteral("word/styles.xml"), writer.StylesXml()},
        {QStringLiteral("word/footer1.xml"), writer.FooterXml()},
        {QStringLiteral("docProps/core.xml"), writer.CoreXml()},
    };
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        // The inner scope ends the QuaZip object before the buffer's bytes are read.
        QuaZip zip(&buffer);
        if (!zip.open(QuaZip::mdCreate))
            return {};
        // A failure to open, write fully or close any part, or to close the archive, returns an
        // empty array.
        for (const auto& [name, bytes] : parts) {
            QuaZipFile file(&zip);
            if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(name)) || file.write(bytes) != bytes.size())
                return {};
            file.close();
            if (file.getZipError() != ZIP_OK)
                return {};
        }
        zip.close();
        if (zip.getZipError() != ZIP_OK)
            return {};
    }
    return buffer.data();
}

bool TDocxDocument::SaveToFile(const QString& fileName) const
{
    const QByteArray package = Package();
    // An empty package counts as failure, and nothing is written then.
    return !package.isEmpty() && WriteFileAtomically(fileName, package);
}
