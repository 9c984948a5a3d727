/*
 * Draws the score cards of a round's games and writes them as a PDF or a Word document. For PDF,
 * CardGeometry sizes a card from the page width and set count, CardTexts places every label in a
 * rectangle, and DrawCard rules the lines and stretches each label into its rectangle through
 * DrawTextInRect; PdfProtocols then queues the cards side by side in a TPDFReport. For Word,
 * BuildWordCard builds the same layout as a table of merged and split cells, FillWordCard writes
 * one game into it, and WordProtocolsDocument nests one card in each cell of a grid. Both share
 * the row order: title, round and table, two name rows, a row per set, then total and signature,
 * each two rows high.
 */
#include "protocols.h"

#include "docxdocument.h"
#include "model/dialogservice.h"
#include "model/records.h"
#include "model/rounding.h"
#include "pdfreport.h"
#include "reportdocuments.h"
#include "tournament/turnir.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {

// Height of every card row in surface pixels; row f, counted from 0, starts at RowPixels * f.
constexpr int RowPixels = 24;
const QString Tick = QStringLiteral("☑");

// QRect's right is left + width − 1, so the right and bottom edges given lie just outside the box:
// Box(1, 1, 232, 23) covers pixels 1 to 231 across and 1 to 22 down.
QRect Box(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}

// Kept at least 1, as it divides both the page width and the pair count.
int CardsPerRow(const TProtocolParams& params)
{
    return std::max(params.CardsPerRow, 1);
}

} // namespace

// Pair mode is TurnirMode 1 and the cards-per-row count comes from CountCardSeries; BoardCode
// stays empty, so no code is shown unless a caller sets one.
TProtocolParams ProtocolParamsOf(const TTurnir& turnir)
{
    return {turnir.TurnirName.Value, turnir.TurnirMode.Value == 1, turnir.Score().SetCount(),
            turnir.CountCardSeries.Value, turnir.PageWidth.Value};
}

std::vector<const TPair*> ShownPairs(const TListView& pairsView)
{
    std::vector<const TPair*> pairs;
    for (int row = 0; row < pairsView.RowCount(); ++row)
        pairs.push_back(pairsView.RowAs<TPair>(row));
    return pairs;
}

// Example: PageWidth 700, 3 cards per row and 5 sets give W = 233, Half = 116, B = round(233 /
// 2.4) = 97 and H = 24 × 13 = 312. A negative page width counts as 0.
TCardGeometry CardGeometry(const TProtocolParams& params)
{
    TCardGeometry g;
    g.W = std::max(params.PageWidth, 0) / CardsPerRow(params);
    g.H = RowPixels * (params.SetCount + 8);
    g.Half = g.W / 2;
    g.B = RoundedInt(g.W / 2.4);
    return g;
}

// Labels are stretched to fill their boxes, so padding every label of a box to the same count
// keeps glyph widths alike whatever the text's length. A text of n or more characters comes back
// uncut. Example: "3 тур" (5 characters) with n = 10 gets 2 spaces on each side, 9 characters in
// all; each pad is at most 30 spaces.
QString CenterText(const QString& text, int n)
{
    if (text.size() >= n)
        return text;
    const int k = std::min(int((n - text.size()) / 2), 30);
    const QString pad(k, QLatin1Char(' '));
    return (pad + text + pad).left(n);
}

TNameLines NameLines(const QString& name, bool pairMode)
{
    const QString separator = pairMode ? QStringLiteral(" - ") : QStringLiteral(" ");
    const int at = name.indexOf(separator);
    if (at < 0)
        return {QString(), name};
    return {name.left(at), name.mid(at + separator.size())};
}

std::vector<TCardText> CardTexts(const TPair& pair, const TProtocolParams& params)
{
    const TCardGeometry g = CardGeometry(params);
    const int W = g.W, b = g.B, half = g.Half, S = params.SetCount;
    const TNameLines first = NameLines(pair.FIO1(), params.PairMode);
    const TNameLines second = NameLines(pair.FIO2(), params.PairMode);
    // A pair without a second player has no table: dashes fill the table box and no board code is
    // asked for.
    const QString table =
        pair.Second ? QString::number(pair.TableNum) + QStringLiteral(" стол") : QStringLiteral("--------");
    const QString code = params.BoardCode && pair.Second ? params.BoardCode(pair) : QString();
    // With a code, the title is the name's first 20 characters followed by the code.
    const QString title =
        code.isEmpty() ? params.TurnirName : params.TurnirName.left(20) + QStringLiteral("  код ") + code;
    // Rows 0 to 3: the title across the width, round and table in the side boxes of row 1, and
    // each player's two name lines in his half of rows 2 and 3; every box keeps 1 pixel clear of
    // the ruled lines.
    std::vector<TCardText> texts = {
        {CenterText(title, 30), Box(1, 1, W - 1, 23)},
        {CenterText(QString::number(pair.Tour) + QStringLiteral(" тур"), 10), Box(1, 25, b, 47)},
        {CenterText(table, 10), Box(W - b + 1, 25, W - 1, 47)},
        {CenterText(first.Line1, 15), Box(1, 49, half - 1, 71)},
        {CenterText(first.Line2, 15), Box(1, 73, half - 1, 95)},
        {CenterText(second.Line1, 15), Box(half + 1, 49, W - 1, 71)},
        {CenterText(second.Line2, 15), Box(half + 1, 73, W - 1, 95)},
    };
    for (int k = 1; k <= S; ++k) {
        // Set k takes row k + 3, right under the names: set 1 starts at y = 96.
        const int y = RowPixels * (k + 3);
        // The first player ticks odd sets, the second even ones.
        const QString tick = Tick + QString(9, QLatin1Char(' '));
        texts.push_back(
            {tick, k % 2 == 1 ? Box(1, y + 1, b - 1, y + 23) : Box(W - b + 1, y + 1, W - 1, y + 23)});
        // The set number sits in the middle column between the side boxes, 4 pixels in from the
        // row's lines.
        texts.push_back({CenterText(QString::number(k), 5), Box(b + 1, y + 4, W - b - 1, y + 20)});
    }
    // Total and signature each span two rows (S + 4 and S + 5, S + 6 and S + 7); their labels fill
    // only the top 14 pixels, in the outer third of each half for the total and the outer half for
    // the signature.
    const int total = RowPixels * (S + 4);
    const QString totalText = CenterText(QStringLiteral("Итог"), 6);
    texts.push_back({totalText, Box(1, total + 1, half / 3, total + 15)});
    texts.push_back({totalText, Box(W - half / 3 + 1, total + 1, W - 1, total + 15)});
    const int signature = RowPixels * (S + 6);
    const QString signatureText = CenterText(QStringLiteral("Подпись"), 10);
    texts.push_back({signatureText, Box(1, signature + 1, half / 2, signature + 15)});
    texts.push_back({signatureText, Box(W - half / 2 + 1, signature + 1, W - 1, signature + 15)});
    return texts;
}

void DrawTextInRect(QPainter& painter, const QString& text, const QRect& rect)
{
    // The text is measured at one size and then scaled: horizontally so its advance fills the
    // box's width, vertically so its line height plus 10 pixels fills the box's height, leaving
    // room below the descent.
    const QFont font = CourierFont(40);
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(text);
    const int height = metrics.height() + 10;
    // An empty text or box draws nothing, which also keeps the scale factors finite.
    if (width <= 0 || rect.width() <= 0 || rect.height() <= 0)
        return;
    // save and restore keep the translation and scale from reaching the next text drawn with the
    // same painter.
    painter.save();
    painter.translate(rect.topLeft());
    painter.scale(double(rect.width()) / width, double(rect.height()) / height);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The baseline is put at the ascent, so the top of the line meets the box's top.
    painter.drawText(QPointF(0, metrics.ascent()), text);
    painter.restore();
}

TBitmap DrawCard(const TPair& pair, const TProtocolParams& params)
{
    const TCardGeometry g = CardGeometry(params);
    const int W = g.W, H = g.H, b = g.B, half = g.Half, S = params.SetCount;
    const std::vector<TCardText> texts = CardTexts(pair, params);
    // No white ground: the page is white, and a card's own ground would cover the edge of the
    // card beside it where a viewer rounds both to the same screen pixel.
    return TBitmap(W, H, [=](QPainter& painter) {
        // The bottom and right frame lines lie on the last pixel row and column, H − 1 and W − 1,
        // inside the bitmap. With 5 sets the horizontal lines below fall at rows 1, 2, 4 to 9 and
        // 11, skipping 3, 10 and 12.
        DrawPixelLine(painter, 0, 0, W, 0);
        DrawPixelLine(painter, 0, H - 1, W, H - 1);
        DrawPixelLine(painter, 0, 0, 0, H);
        DrawPixelLine(painter, W - 1, 0, W - 1, H);
        // No line between the two name lines, inside the total or inside the signature.
        for (int f = 1; f <= S + 7; ++f)
            if (f != 3 && f != S + 5 && f != S + 7)
                DrawPixelLine(painter, 0, RowPixels * f, W, RowPixels * f);
        // b and W − b split row 1 into round, middle and table; half parts the names; b and W − b
        // frame the set numbers from y 96 to the total; half parts the two players' total and
        // signature down to the bottom.
        DrawPixelLine(painter, b, 24, b, 48);
        DrawPixelLine(painter, W - b, 24, W - b, 48);
        DrawPixelLine(painter, half, 48, half, 96);
        DrawPixelLine(painter, b, 96, b, RowPixels * (S + 4));
        DrawPixelLine(painter, W - b, 96, W - b, RowPixels * (S + 4));
        DrawPixelLine(painter, half, RowPixels * (S + 4), half, H);
        for (const TCardText& text : texts)
            DrawTextInRect(painter, text.Text, text.Rect);
    });
}

QString ProtocolsTitle(int round)
{
    return QStringLiteral("Протоколы для %1 тура").arg(round);
}

// The 1-based rows mirror the PDF card: 1 title, 2 round and table, 3–4 names, 5 to S + 4 sets, S
// + 5–S + 6 total, S + 7–S + 8 signature; each two-row field is merged with MergeDown, then split
// into one cell per player.
std::unique_ptr<TDocxTable> BuildWordCard(const QString& turnirName, int setCount, double width,
                                          double rowHeight)
{
    const int S = setCount;
    auto card = std::make_unique<TDocxTable>(S + 8, 1, width);
    card->RowHeight = rowHeight;
    TDocxCell& name = card->Cell(1, 1);
    name.VerticalAlignment = dvCenter;
    name.Alignment = daCenter;
    name.Text = turnirName;
    name.FontSize = 12;

    // Row 2's width is read before any split, so the three parts are 45, 10 and 45 percent of the
    // whole card.
    const double w = card->Cell(2, 1).Width;
    const auto splitInThree = [&](int row) {
        card->Split(row, 1, 3);
        card->SetWidth(row, 1, 0.45 * w);
        card->SetWidth(row, 2, 0.1 * w);
        card->SetWidth(row, 3, 0.45 * w);
    };
    const auto twoFields = [&](int row, const QString& text) {
        card->MergeDown(row, 1);
        card->Split(row, 1, 2);
        for (int c = 1; c <= 2; ++c) {
            TDocxCell& cell = card->Cell(row, c);
            cell.FontSize = 7;
            cell.Alignment = c == 1 ? daLeft : daRight;
            cell.VerticalAlignment = dvTop;
            cell.Text = text;
        }
    };
    splitInThree(2);
    twoFields(S + 7, QStringLiteral("Подпись"));
    twoFields(S + 5, QStringLiteral("Итог"));
    for (int row = S + 4; row >= 5; --row)
        splitInThree(row);
    for (int row = S + 4; row >= 5; --row) {
        // Set row − 4: the first player ticks odd sets, the second even ones.
        TDocxCell& tick = card->Cell(row, row % 2 == 0 ? 3 : 1);
        tick.VerticalAlignment = dvCenter;
        tick.Text = Tick;
        TDocxCell& number = card->Cell(row, 2);
        number.VerticalAlignment = dvCenter;
        number.Alignment = daCenter;
        number.Text = QString::number(row - 4);
    }
    // Rows 3 and 4 become the two name cells that FillWordCard fills.
    card->MergeDown(3, 1);
    card->Split(3, 1, 2);
    return card;
}

namespace {

void FillWordCard(TDocxTable& card, const TPair& pair)
{
    const auto fill = [&](int row, int column, double size, const QString& text) {
        TDocxCell& cell = card.Cell(row, column);
        cell.FontSize = size;
        cell.Alignment = daCenter;
        cell.VerticalAlignment = dvCenter;
        cell.Text = text;
    };
    // Only the first space becomes a line break, so a name takes at most two lines.
    const auto twoLines = [](QString name) {
        const int space = name.indexOf(QLatin1Char(' '));
        if (space >= 0)
            name.replace(space, 1, QLatin1Char('\n'));
        return name;
    };
    fill(2, 1, 12, QString::number(pair.Tour) + QStringLiteral(" тур"));
    fill(2, 3, 12, QString::number(pair.TableNum) + QStringLiteral(" стол"));
    fill(3, 1, 11, twoLines(pair.FIO1()));
    fill(3, 2, 11, twoLines(pair.FIO2()));
}

} // namespace

std::unique_ptr<TDocxDocument> WordProtocolsDocument(const std::vector<const TPair*>& pairs,
                                                     const TProtocolParams& params)
{
    auto document = std::make_unique<TDocxDocument>();
    // A printer cannot print to the paper's edge: the bottom keeps a margin as the others do.
    document->SetMargins(20, 20, 20, 20);
    document->SetFontName(QStringLiteral("Arial"));
    document->SetFontSize(9);
    const int n = int(pairs.size());
    const int c = CardsPerRow(params);
    // Rows round up: 7 pairs at 3 per row need 3 rows, the last holding one card.
    const int rows = n / c + (n % c != 0 ? 1 : 0);
    TDocxTable& grid = document->AddTable(rows, c);
    // The rows of a page fit inside its margins, so that a page holds c rows of cards.
    grid.RowHeight = int(document->TextHeight()) / c - 20;
    grid.BorderWidth = 1.5;
    // A row of cards that does not fit the rest of a page goes whole onto the next.
    grid.KeepRowsWhole = true;
    const int S = params.SetCount;
    // The card keeps inside its grid cell's text margins.
    const double cardWidth = grid.Cell(1, 1).Width - 2 * grid.CellMargin;
    // Integer division spreads the grid row's height over the card's S + 8 rows: 300 over 13 rows
    // gives 23.
    const double cardRowHeight = int(grid.RowHeight) / (S + 8);
    for (int i = n - 1; i >= 0; --i) {
        auto card = BuildWordCard(params.TurnirName, S, cardWidth, cardRowHeight);
        FillWordCard(*card, *pairs[i]);
        // Pair i goes to grid row i / c + 1, column i % c + 1: with c = 3, pair 4 lands in row 2,
        // column 2. The grid cell takes ownership of the card.
        grid.Cell(i / c + 1, i % c + 1).Nested.push_back(std::move(card));
    }
    return document;
}

bool PdfProtocols(const std::vector<const TPair*>& pairs, int round, const TProtocolParams& params,
                  TDialogService& dialogs, const QString& folder, TExportProgress* progress)
{
    const QString path = DocumentPath(folder, ProtocolsTitle(round), QStringLiteral(".pdf"));
    // A refused replacement returns false before any page is laid out.
    if (!MayReplace(dialogs, path))
        return false;
    const TProgressShown shown(progress, path, 40);
    TPDFReport report;
    report.AlignText = pdfLeft;
    report.PageWidth = params.PageWidth;
    // The box width follows the settings and its height becomes what a page of that width holds;
    // the steps below may only raise it.
    report.FitHeightToPage();
    report.SetDocumentTitle(ProtocolsTitle(round));
    // Up to "Кол-во рядов карточек" rows of cards a page, as the Word grid has: a page that
    // holds fewer at the box's width is shrunk to hold them, the cards keep their geometry.
    const int cardHeight = std::max(CardGeometry(params).H, 1);
    // Example: with 5 sets a card is 312 pixels high, so (1950 − 10) / 312 = 6 rows fit the
    // tallest box; at 3 per row the height is raised to at least 10 + 3 × 312 = 946.
    const int rows =
        std::min(CardsPerRow(params), (TPDFReport::MostPageHeight - report.PageTop) / cardHeight);
    report.PageHeight = std::max(report.PageHeight, report.PageTop + rows * cardHeight);
    // Side by side, wrapping after the card whose right edge passes the page width.
    report.MultiBMP = true;
    for (const TPair* pair : pairs)
        report.CreateBMP(DrawCard(*pair, params));
    // A layout stopped at a card that could not be drawn still keeps the pages it placed.
    report.Execute();
    return SavePdfDocument(report, path, dialogs);
}

bool WordProtocols(const std::vector<const TPair*>& pairs, int round, const TProtocolParams& params,
                   TDialogService& dialogs, const QString& folder)
{
    // With no pairs nothing is built and no dialog is shown.
    if (pairs.empty())
        return false;
    // The document is built before the path is checked, so a refused replacement simply discards
    // it.
    const auto document = WordProtocolsDocument(pairs, params);
    document->SetTitle(ProtocolsTitle(round));
    const QString path = DocumentPath(folder, ProtocolsTitle(round), QStringLiteral(".docx"));
    if (!MayReplace(dialogs, path))
        return false;
    return SaveWordDocument(*document, path, dialogs);
}
