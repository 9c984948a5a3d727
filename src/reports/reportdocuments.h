#pragma once
// The documents made of a list as the user sees it: a Word table or a PDF table under a
// title, written beside the program and opened with the default application.
#include <QString>
#include <QStringList>
#include <functional>

class TDialogService;
class TDocxDocument;
class TListView;
class TPDFReport;

enum TReportMode { rmWord = 0, rmPDF = 1 };

// The small window shown while a PDF file is laid out and written. The main window gives
// one; tests and the command-line tool give none.
class TExportProgress
{
public:
    virtual ~TExportProgress() = default;
    virtual void Show(const QString& title, int height) = 0;
    virtual void Close() = 0;
};

// Shows "Экспорт в файл 'name'" for the life of the object.
class TProgressShown
{
public:
    TProgressShown(TExportProgress* progress, const QString& path, int height);
    ~TProgressShown();
    TProgressShown(const TProgressShown&) = delete;
    TProgressShown& operator=(const TProgressShown&) = delete;

private:
    TExportProgress* FProgress;
};

// What every document says it is, above the report's own title.
struct TTitleBlock
{
    QString TurnirName, Place, Date, Arbiter;
    // The tournament's name; its place and date; its chief arbiter. Empty texts are left out.
    QStringList Lines() const;
};
// Every report's title is set at this size, in the PDF and the Word documents alike.
constexpr int ReportTitlePoints = 14;
// The block as the first lines of a document.
void PdfTitleBlock(TPDFReport& report, const TTitleBlock& block);
void WordTitleBlock(TDocxDocument& document, const TTitleBlock& block);

// How a PDF table document is laid out beyond the common report's defaults.
struct TPdfLook
{
    double CellPoints = 9;
    bool Landscape = false;
    // Table rows a page holds under the heading row; 0: as many as the page width gives.
    int RowsPerPage = 0;
    // Rows numbered 1, 2, … in the first column instead of showing their captions.
    bool Numbering = true;
};

// A report set up to lay a table out as PdfReport does: the box, the cell size, the page.
void SetUpTableReport(TPDFReport& report, int pageWidth, const TPdfLook& look);
// A Word document set up as the table documents are: its title, margins, page and type size.
void SetUpWordReport(TDocxDocument& document, const QString& title, double points, bool landscape);
// What a table document shows above its table: the title block, then its title.
void PdfDocumentHead(TPDFReport& report, const QString& title, const TTitleBlock& block);
// A table document named title in folder: asked before it replaces a file, its progress shown,
// its pages set up as SetUpTableReport does and laid out by layOut.
bool WritePdfTableReport(const QString& title, int pageWidth, const TPdfLook& look, TDialogService& dialogs,
                         const QString& folder, TExportProgress* progress,
                         const std::function<void(TPDFReport&)>& layOut);

// title + extension in folder; characters a file name cannot hold become "_".
QString DocumentPath(const QString& folder, const QString& title, const QString& extension);
// True when path may be written: it does not exist, or the user agreed to replace it.
bool MayReplace(TDialogService& dialogs, const QString& path);
// How a file that no application takes is told: with the general words, or as the preview
// print says it.
enum class TOpenFailure { CannotOpen, NoProgram };
// Writes the document (a failed save keeps the old file), names it in the status bar and
// opens it; a failed save is told.
bool SaveWordDocument(const TDocxDocument& document, const QString& path, TDialogService& dialogs);
bool SavePdfDocument(TPDFReport& report, const QString& path, TDialogService& dialogs,
                     TOpenFailure openFailure = TOpenFailure::CannotOpen);

// How a table too wide for the page is made to fit it: cut into bands of columns on landscape
// pages, as a wide spreadsheet prints (see tablebands.h); or, for a table read row by row such as
// the pairs of a round, kept whole with its text shrunk until the longest words fit, names
// wrapping inside their cells.
enum class TWordFit { Bands, Shrink };
// The list as a table at the end of the document. Hidden columns (width 0) are left out; a
// column is at least as wide as the longest word of its caption, so no heading breaks inside
// a word. The heading row repeats on every page the table continues on. A table cut into bands
// turns the document's pages landscape.
void WordTable(TDocxDocument& document, const TListView& lv, bool numbering, TWordFit fit = TWordFit::Bands);
// Each returns true when the document was written.
bool WordReport(const QString& title, int fontSize, const TListView& lv, bool numbering,
                TDialogService& dialogs, const QString& folder, const TTitleBlock& block = {},
                bool landscape = false, TWordFit fit = TWordFit::Bands);
bool PdfReport(const QString& title, const TListView& lv, int pageWidth, TDialogService& dialogs,
               const QString& folder, TExportProgress* progress = nullptr, const TTitleBlock& block = {},
               const TPdfLook& look = {});
// The PDF of the preview window: the name as a large heading over the table, rows with their
// own captions, written to path without a question and opened; a file that no application
// takes is told in the preview's own words.
bool PreviewPdfReport(const QString& reportFullName, const TListView& lv, TDialogService& dialogs,
                      const QString& path, const TTitleBlock& block = {});
// The print command of the preview window: the hosted table under the window's report name.
bool PrepareReport(const QString& reportFullName, const TListView& lv, TReportMode mode,
                   TDialogService& dialogs, const QString& folder, const TTitleBlock& block = {});
