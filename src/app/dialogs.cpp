/*
 * Answers the program's dialog seam with Qt message boxes, an item picker, the desktop's opener
 * for documents and the main window's status bar, each placed over the parent widget given to the
 * object. Ask turns the seam's button sets into standard buttons and maps the pressed button back
 * to an answer.
 */
#include "dialogs.h"

#include "model/writtenfiles.h"

#include <QDesktopServices>
#include <QInputDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QStatusBar>
#include <QUrl>

QString ProgramCaption()
{
    return QStringLiteral("Rondella - программа проведения турниров по швейцарской системе");
}

void TWidgetDialogs::ShowMessage(const QString& text, const QString& caption)
{
    // An empty caption falls back to the program's short name.
    QMessageBox box(QMessageBox::NoIcon, caption.isEmpty() ? QStringLiteral("Rondella") : caption, text,
                    QMessageBox::Ok, FParent);
    box.exec();
}

TAnswer TWidgetDialogs::Ask(const QString& text, const QString& caption, TButtons buttons)
{
    // Ok alone is the set for any TButtons value not named below.
    QMessageBox::StandardButtons standard = QMessageBox::Ok;
    if (buttons == TButtons::OkCancel)
        standard = QMessageBox::Ok | QMessageBox::Cancel;
    else if (buttons == TButtons::YesNo)
        standard = QMessageBox::Yes | QMessageBox::No;
    else if (buttons == TButtons::YesNoCancel)
        standard = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    QMessageBox box(QMessageBox::Question, caption, text, standard, FParent);
    switch (box.exec()) {
    case QMessageBox::Yes: return TAnswer::Yes;
    case QMessageBox::No: return TAnswer::No;
    case QMessageBox::Cancel: return TAnswer::Cancel;
    // Any other result, including Ok itself, is reported as Ok.
    default: return TAnswer::Ok;
    }
}

int TWidgetDialogs::Choose(const QString& text, const QString& caption, const QStringList& items)
{
    bool chosen = false;
    const QString item = QInputDialog::getItem(FParent, caption, text, items, 0, false, &chosen);
    // The index of the chosen text in items, or -1 when the user cancelled; with duplicate texts
    // the first match is returned.
    return chosen ? int(items.indexOf(item)) : -1;
}

bool TWidgetDialogs::OpenDocument(const QString& path)
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
#else
    // xdg-open starts even where nothing takes the file (no file manager for a folder): only
    // its exit code tells, after the call has returned.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return false;
    // Parented to the dialogs' parent widget; it is deleted later, either when xdg-open finishes
    // or when it fails to start.
    auto* process = new QProcess(FParent);
    QObject::connect(process, &QProcess::finished, process,
                     [this, process, path](int code, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || code != 0)
                             ShowMessage(OpenFailedText(path), QString());
                         process->deleteLater();
                     });
    process->start(opener, {path});
    // True means only that xdg-open started; a failure to open the file comes later, as a message
    // from the finished handler.
    if (process->waitForStarted())
        return true;
    process->deleteLater();
    return false;
#endif
}

void TWidgetDialogs::ShowStatus(const QString& text)
{
    // With no parent, or when the parent's window is not a QMainWindow, the text is dropped.
    if (auto* window = qobject_cast<QMainWindow*>(FParent ? FParent->window() : nullptr))
        window->statusBar()->showMessage(text);
}
