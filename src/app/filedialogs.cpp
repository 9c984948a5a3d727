/*
 * Converts the program's "|"-separated filters into Qt's form and runs a QFileDialog for open or
 * save. It returns the chosen path with native separators, or empty text.
 */
#include "filedialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

QString QtFileFilter(const QString& filter)
{
    // For example, "SAV-file (*.sav)|*.sav|Any file (*.*)|*.*" splits into four parts and becomes
    // "SAV-file (*.sav);;Any file (*.*)"; a trailing unpaired part is dropped.
    const QStringList parts = filter.split('|');
    QStringList choices;
    // Pairs of description and pattern; Qt reads the patterns from the description.
    for (int i = 0; i + 1 < parts.size(); i += 2)
        choices.append(parts[i]);
    return choices.join(";;");
}

QString WithDefaultExt(const QString& fileName, const QString& defaultExt)
{
    // An empty name, an empty default, or a name with any suffix is returned unchanged: "a" with
    // "txt" gives "a.txt", and "a.pdf" stays as it is.
    if (fileName.isEmpty() || defaultExt.isEmpty() || !QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    return fileName + '.' + defaultExt;
}

namespace {

QString RunDialog(QWidget* parent, const TFileDialogOptions& options, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, options.Title, options.Folder, QtFileFilter(options.Filter));
    dialog.setAcceptMode(mode);
    dialog.setDefaultSuffix(options.DefaultExt);
    if (mode == QFileDialog::AcceptSave) {
        dialog.setFileMode(QFileDialog::AnyFile);
        // Overwrite confirmation is left to the caller.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog.setFileMode(options.AnyFile ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    }
    if (!options.FileName.isEmpty())
        dialog.selectFile(QDir(options.Folder).filePath(options.FileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    // Only the first selected file is returned.
    return QDir::toNativeSeparators(dialog.selectedFiles().first());
}

} // namespace

QString TWidgetFileDialogs::GetOpenFileName(const TFileDialogOptions& options)
{
    return RunDialog(FParent, options, QFileDialog::AcceptOpen);
}

QString TWidgetFileDialogs::GetSaveFileName(const TFileDialogOptions& options)
{
    return RunDialog(FParent, options, QFileDialog::AcceptSave);
}
