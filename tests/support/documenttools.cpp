/*
 * Test helpers for table and document checks. MakeTable builds a TListView from plain string rows.
 * The Pdf helpers run external command-line PDF tools through Run and read what they print.
 * PackagePart reads one entry of a zip package with QuaZip. ConvertToPdf runs LibreOffice headless
 * and then checks that a PDF exists for each input. Every helper reports failure with an empty
 * value, -1 or false rather than throwing.
 */
#include "support/documenttools.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <quazip.h>
#include <quazipfile.h>

namespace {

// A table row made of plain cells. Cell 0 serves as the ID and the caption, and the tab-separated
// form keeps every cell.
class TTextRow : public TBaseClass
{
public:
    explicit TTextRow(const QStringList& cells) : Cells(cells) {}
    QString GetID() const override { return Cells.value(0); }
    void SetID(const QString& AID) override { Cells[0] = AID; }
    QString WriteString() const override { return Cells.join('\t'); }
    void ReadString(const QString& Values) override { Cells = Values.split('\t'); }
    QStringList Cells;
};

// Returns standard output only, since error output goes to a separate channel and is never read.
// The exit code is -1 if the process does not finish within the timeout or crashes.
QString Run(const QString& program, const QStringList& args, int* exitCode = nullptr, int timeoutMs = 60000)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, args);
    const bool finished = process.waitForFinished(timeoutMs);
    if (exitCode)
        *exitCode = finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

std::unique_ptr<TListView> MakeTable(const QStringList& captions, const std::vector<int>& widths,
                                     const std::vector<QStringList>& rows)
{
    auto lv = std::make_unique<TListView>(captions);
    // The first cell becomes the row caption and the remaining cells become the data columns, so
    // the cells of a row line up with captions.
    lv->OnCaption = [](const TBaseClass* row) { return static_cast<const TTextRow*>(row)->Cells.value(0); };
    lv->OnData = [](const TBaseClass* row) { return static_cast<const TTextRow*>(row)->Cells.mid(1); };
    // Widths are applied by column index, and columns beyond the list of widths keep the table's
    // own width.
    for (size_t c = 0; c < widths.size(); ++c)
        lv->SetColumnWidth(int(c), widths[c]);
    for (const QStringList& cells : rows)
        lv->AddData(std::make_unique<TTextRow>(cells));
    return lv;
}

int PdfPages(const QString& path)
{
    int exitCode = -1;
    const QString info = Run("pdfinfo", {path}, &exitCode);
    // Takes the number from the "Pages:" line. The result is -1 if the tool failed or printed no
    // such line.
    const auto match = QRegularExpression(R"(Pages:\s+(\d+))").match(info);
    return exitCode == 0 && match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString PdfText(const QString& path)
{
    // The layout mode keeps a line's words on the line (no joining of hyphenated words).
    return Run("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"});
}

QString PdfPageText(const QString& path, int page)
{
    const QString n = QString::number(page);
    return Run("pdftotext", {"-layout", "-enc", "UTF-8", "-f", n, "-l", n, path, "-"});
}

QString PdfInfo(const QString& path)
{
    return Run("pdfinfo", {"-enc", "UTF-8", path});
}

QImage PdfPageImage(const QString& path, int page, int dpi)
{
    // The temporary folder is removed on return, but the image has already been read into memory
    // by then.
    QTemporaryDir dir;
    const QString prefix = dir.filePath("page");
    int exitCode = -1;
    Run("pdftoppm",
        {"-r", QString::number(dpi), "-f", QString::number(page), "-l", QString::number(page), "-singlefile",
         "-png", path, prefix},
        &exitCode);
    return exitCode == 0 ? QImage(prefix + ".png") : QImage();
}

bool PdfFontsEmbedded(const QString& path)
{
    int exitCode = -1;
    const QStringList lines = Run("pdffonts", {path}, &exitCode).split('\n', Qt::SkipEmptyParts);
    // The first two lines are the column header and its underline, so a PDF with no fonts also
    // gives false here.
    if (exitCode != 0 || lines.size() < 3)
        return false;
    // Columns: name type encoding emb sub uni object ID; "emb" is the fourth from the end.
    for (int i = 2; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(' ', Qt::SkipEmptyParts);
        // Counting from the end keeps a font name or type that contains spaces from shifting the
        // column. Any line with fewer fields, or any font not embedded, makes the whole check
        // fail.
        if (fields.size() < 7 || fields[fields.size() - 5] != "yes")
            return false;
    }
    return true;
}

QByteArray PackagePart(const QString& path, const QString& part)
{
    QuaZip zip(path);
    // A missing file or entry gives an empty array, which cannot be told apart from an empty
    // entry.
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(part))
        return {};
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QString LibreOfficeProgram()
{
    // The first name found on the search path wins. If neither exists, the result is empty and the
    // later start fails.
    for (const char* name : {"libreoffice", "soffice"}) {
        const QString program = QStandardPaths::findExecutable(name);
        if (!program.isEmpty())
            return program;
    }
    return {};
}

bool ConvertToPdf(const QStringList& files, const QString& outDir)
{
    // A profile of its own, so a running LibreOffice of the user does not take the job.
    QTemporaryDir profile;
    int exitCode = -1;
    Run(LibreOfficeProgram(),
        QStringList{"-env:UserInstallation=" + QUrl::fromLocalFile(profile.path()).toString(), "--headless",
                    "--convert-to", "pdf", "--outdir", outDir} +
            files,
        &exitCode, 240000);
    if (exitCode != 0)
        return false;
    // Each output is expected in outDir under the input's name with its last suffix replaced by
    // ".pdf". A missing one means failure even after a zero exit code.
    for (const QString& file : files)
        if (!QFileInfo::exists(QDir(outDir).filePath(QFileInfo(file).completeBaseName() + ".pdf")))
            return false;
    return true;
}
