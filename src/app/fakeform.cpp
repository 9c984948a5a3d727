/*
 * A modal dialog with a client area above a bevel and a button row. Content is placed with
 * SetContent or SetMemo and removed with TakeContent. On showing, it sets the title and shows
 * "Сохранить в файл" only when a memo or a hosted list is present. On OK, it runs the hosted
 * frame's OnExit. Saving writes the memo's text, or else the list's clipboard text, to a .txt file
 * chosen in the program folder.
 */
#include "fakeform.h"

#include "app/filedialogs.h"
#include "app/frame.h"
#include "app/listmodel.h"
#include "model/dialogservice.h"
#include "model/textfile.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeView>

TFakeForm::TFakeForm(TDialogService* dialogs, TFileDialogService* files, const QString& programFolder,
                     QWidget* parent)
    : QDialog(parent), FDialogs(dialogs), FFiles(files), FProgramFolder(programFolder)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FClient = new QWidget(this);
    FClientLayout = new QVBoxLayout(FClient);
    FClientLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FClient, 1);

    auto* bevel = new QFrame(this);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    layout->addWidget(bevel);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(8, 6, 8, 6);
    btnPrint = new QPushButton("Печатать", this);
    btnSaveToFile = new QPushButton("Сохранить в файл", this);
    btnOK = new QPushButton("OK", this);
    btnCancel = new QPushButton("Cancel", this);
    btnOK->setDefault(true);
    // The print button stays hidden until a caller shows it; its click only emits PrintRequested.
    btnPrint->hide();
    buttons->addWidget(btnPrint);
    buttons->addWidget(btnSaveToFile);
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnPrint, &QPushButton::clicked, this, &TFakeForm::PrintRequested);
    connect(btnSaveToFile, &QPushButton::clicked, this, &TFakeForm::btnSaveToFileClick);
    resize(707, 602);
}

void TFakeForm::SetContent(QWidget* content)
{
    FContent = content;
    // Reparenting to the client widget is what lets GetChildFrame and GetChildListView find the
    // content as a direct child.
    content->setParent(FClient);
    FClientLayout->addWidget(content);
    content->show();
}

void TFakeForm::TakeContent(QWidget* newParent)
{
    // Nothing to do when no content is held.
    if (!FContent)
        return;
    FClientLayout->removeWidget(FContent);
    FContent->setParent(newParent);
    // Clearing FakeMemo when the memo leaves keeps later saves and showEvent from using a widget
    // this window no longer holds.
    if (FContent == FakeMemo)
        FakeMemo = nullptr;
    FContent = nullptr;
}

void TFakeForm::SetMemo(QPlainTextEdit* memo)
{
    SetContent(memo);
    FakeMemo = memo;
}

TFrame* TFakeForm::GetChildFrame() const
{
    // The first TFrame directly under the client area, or null.
    return FClient->findChild<TFrame*>(QString(), Qt::FindDirectChildrenOnly);
}

QTreeView* TFakeForm::GetChildListView() const
{
    // The content itself: a list inside a hosted frame is the frame's, not the window's.
    for (QTreeView* view : FClient->findChildren<QTreeView*>(QString(), Qt::FindDirectChildrenOnly))
        if (qobject_cast<TListModel*>(view->model()))
            return view;
    return nullptr;
}

void TFakeForm::showEvent(QShowEvent* event)
{
    if (!ReportFullName.isEmpty())
        setWindowTitle(ReportFullName);
    // Saving needs something to save: the memo, or else the rows of a hosted list.
    btnSaveToFile->setVisible(FakeMemo || GetChildListView());
    QDialog::showEvent(event);
}

void TFakeForm::done(int result)
{
    // Only OK runs OnExit; Cancel and the window's close button reach done with Rejected and skip
    // it.
    if (result == QDialog::Accepted)
        if (TFrame* frame = GetChildFrame(); frame && frame->OnExit)
            frame->OnExit();
    QDialog::done(result);
}

QString TFakeForm::TextToSave() const
{
    if (FakeMemo) {
        QString text = FakeMemo->toPlainText();
        // Line breaks are written as CR LF, and a final one is added: "a\nb" becomes "a\r\nb\r\n",
        // while empty text stays empty.
        text.replace('\n', "\r\n");
        // Every line ends with a line break; a text that ends with one has no empty line after it.
        return text.isEmpty() || text.endsWith("\r\n") ? text : text + "\r\n";
    }
    if (QTreeView* view = GetChildListView())
        return static_cast<TListModel*>(view->model())->List()->ClipboardText();
    return QString();
}

void TFakeForm::btnSaveToFileClick()
{
    // Repeats the rule that showEvent uses for the button, so a direct call with nothing to save
    // does nothing.
    if (!FakeMemo && !GetChildListView())
        return;
    const QString name = FFiles->GetSaveFileName(
        {"Сохранить в файл", FProgramFolder, "TextFiles (*.txt)|*.txt", "txt", QString()});
    if (name.isEmpty())
        return;
    // A name typed without an extension gets ".txt".
    const QString fileName = WithDefaultExt(name, "txt");
    // The save dialog does not confirm overwriting; a failed write is reported with the file's
    // name.
    if (!WriteTextFile(fileName, TextToSave()))
        FDialogs->ShowMessage("Не удалось сохранить файл " + fileName);
}
