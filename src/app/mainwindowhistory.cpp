// The main window's "Правка": taking changes back and doing them again, the history panel, the
// earlier versions of the file, and the title that says which file the window holds and whether
// it has changes to save.
#include "mainwindow.h"

#include "app/dialogs.h"

#include <QAction>
#include <QDockWidget>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QUndoView>

// Builds "Правка" over the document's undo stack: the captions follow the stack's texts, the title
// follows its clean state, and the dock lists the stack's commands.
void TForm1::CreateEditMenu()
{
    QUndoStack& history = FDocument.History();
    miUndo = new QAction("&Отменить", this);
    miUndo->setShortcut(QKeySequence::Undo);
    miRedo = new QAction("&Повторить", this);
    miRedo->setShortcuts({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")});
    connect(miUndo, &QAction::triggered, &history, &QUndoStack::undo);
    connect(miRedo, &QAction::triggered, &history, &QUndoStack::redo);
    // An empty text means there is nothing to undo, so the caption falls back to the bare word;
    // otherwise it reads "&Отменить: " followed by the command's name.
    connect(&history, &QUndoStack::undoTextChanged, this, [this](const QString& what) {
        miUndo->setText(what.isEmpty() ? "&Отменить" : "&Отменить: " + what);
    });
    connect(&history, &QUndoStack::redoTextChanged, this, [this](const QString& what) {
        miRedo->setText(what.isEmpty() ? "&Повторить" : "&Повторить: " + what);
    });
    connect(&history, &QUndoStack::cleanChanged, this, &TForm1::ShowTitle);
    // At once, not at the next idle moment: Ctrl+Z may follow the change without a pause.
    connect(&history, &QUndoStack::canUndoChanged, this,
            [this](bool can) { miUndo->setEnabled(can && !FDocument.IsFrozen()); });
    // Each time the stack's ability changes, both actions stay off while the document is frozen.
    connect(&history, &QUndoStack::canRedoChanged, this,
            [this](bool can) { miRedo->setEnabled(can && !FDocument.IsFrozen()); });

    HistoryDock = new QDockWidget("История изменений", this);
    HistoryDock->setObjectName("HistoryDock");
    auto* view = new QUndoView(&history, HistoryDock);
    // This is the row that stands for the state before any command in the list.
    view->setEmptyLabel("Открытый турнир");
    HistoryDock->setWidget(view);
    addDockWidget(Qt::RightDockWidgetArea, HistoryDock);
    HistoryDock->hide();
    // The dock's own toggle action is used, so the menu check follows the dock even when the dock
    // is closed by its title bar.
    miHistory = HistoryDock->toggleViewAction();
    miHistory->setText("&История изменений");

    QMenu* edit = menuBar()->addMenu("&Правка");
    edit->addActions({miUndo, miRedo});
    edit->addSeparator();
    edit->addAction(miHistory);

    // A failed journal write is only reported in the status line and does not stop the work.
    connect(&FDocument, &TTournamentDocument::JournalFailed, this,
            [this](const QString& message) { FDialogs->ShowStatus(message); });
}

// Qt replaces "[*]" with a mark only while setWindowModified is true. For example, "cup.sav[*] -
// …" shows as "cup.sav* - …" when the file has changes. A document without a file name shows
// "Новый турнир", and only the file's name is shown, without its folder.
void TForm1::ShowTitle()
{
    const QString file = FDocument.FileName();
    const QString name = file.isEmpty() ? QStringLiteral("Новый турнир") : QFileInfo(file).fileName();
    const QString readOnly = FDocument.IsReadOnly() ? QStringLiteral(" (только чтение)") : QString();
    setWindowTitle(name + "[*]" + readOnly + " - " + ProgramCaption());
    setWindowModified(FDocument.IsModified());
}

void TForm1::miRestoreBackupClick()
{
    const QList<TBackup> copies = TBackups::List(FDocument.FileName());
    if (copies.isEmpty()) {
        FDialogs->ShowMessage("Копий этого турнира нет\r\n" + TBackups::FolderOf(FDocument.FileName()));
        return;
    }
    QStringList items;
    for (const TBackup& copy : copies)
        items.append(copy.Text());
    // The items were appended in the same order as copies, so the returned index points into
    // copies; a negative value means the choice was cancelled.
    const int chosen =
        FDialogs->Choose("Прежние версии файла, от новых к старым:", "Восстановить из копии", items);
    if (chosen < 0)
        return;
    // The outcome tests false on failure, and its message says why.
    if (const TCommandOutcome outcome = FDocument.RestoreBackup(copies[chosen]); !outcome)
        FDialogs->ShowMessage(outcome.Message);
}
