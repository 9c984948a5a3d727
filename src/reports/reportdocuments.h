#pragma once
// The documents made of a list as the user sees it: a Word table or a PDF table under a
// title, written beside the program and opened with the default application.
#include <QString>

class TDialogService;
class TDocxDocument;
class TListView;
class TPDFReport;

enum TReportMode { rmWord = 0, rmPDF = 1 };

// title + extension in folder; characters a file name cannot hold become "_".
QString DocumentPath(const QString& folder, const QString& title, const QString& extension);
// True when path may be written: it does not exist, or the user agreed to replace it.
bool MayReplace(TDialogService& dialogs, const QString& path);
// Writes the document (a failed save keeps the old file) and opens it; failures are told.
bool SaveWordDocument(const TDocxDocument& document, const QString& path, TDialogService& dialogs);
bool SavePdfDocument(TPDFReport& report, const QString& path, TDialogService& dialogs);

// The list as a table at the end of the document. Hidden columns (width 0) are left out.
void WordTable(TDocxDocument& document, const TListView& lv, bool numbering);
// Each returns true when the document was written.
bool WordReport(const QString& title, int fontSize, const TListView& lv, bool numbering,
                TDialogService& dialogs, const QString& folder);
bool PdfReport(const QString& title, const TListView& lv, int pageWidth, TDialogService& dialogs,
               const QString& folder);
// The print command of the preview window: the hosted table under the window's report name.
bool PrepareReport(const QString& reportFullName, const TListView& lv, TReportMode mode,
                   TDialogService& dialogs, const QString& folder);
