#pragma once
// Tables for the report tests, and a look at written documents with the tools a user's
// machine has: poppler's pdfinfo and pdftotext, LibreOffice for .docx files.
#include "model/listview.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// A list whose rows are given as texts: the first text is the row's caption.
std::unique_ptr<TListView> MakeTable(const QStringList& captions, const std::vector<int>& widths,
                                     const std::vector<QStringList>& rows);

// Pages that pdfinfo reads in the file, or -1 when it refuses the file.
int PdfPages(const QString& path);
QString PdfText(const QString& path);
// The text of one page (from 1).
QString PdfPageText(const QString& path, int page);
// What pdfinfo says of the file: "Title:", "Author:", "Page size:" and the rest.
QString PdfInfo(const QString& path);
// One page (from 1) as pdftoppm renders it at dpi, or a null image.
QImage PdfPageImage(const QString& path, int page, int dpi);
// Whether pdffonts lists every font as embedded (and at least one font).
bool PdfFontsEmbedded(const QString& path);
// One part of a zip package, empty when missing.
QByteArray PackagePart(const QString& path, const QString& part);
// The LibreOffice program, or empty when it is not installed.
QString LibreOfficeProgram();
// Converts .docx files to PDF files of the same base name in outDir; false on failure.
bool ConvertToPdf(const QStringList& files, const QString& outDir);
