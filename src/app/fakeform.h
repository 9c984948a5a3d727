#pragma once
// The modal container of the program: hosts a set-up frame while the user edits it, shows a
// memo (the pairing report) or a list before it is exported. It owns none of its content.
#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class QTreeView;
class QVBoxLayout;
class TDialogService;
class TFileDialogService;
class TFrame;

class TFakeForm : public QDialog
{
    Q_OBJECT
public:
    TFakeForm(TDialogService* dialogs, TFileDialogService* files, const QString& programFolder,
              QWidget* parent = nullptr);

    // Places the content over the client area; the caller keeps it.
    void SetContent(QWidget* content);
    // Takes the content out again and gives it to the new parent.
    void TakeContent(QWidget* newParent);
    void SetMemo(QPlainTextEdit* memo);

    TFrame* GetChildFrame() const;
    QTreeView* GetChildListView() const;

    void btnSaveToFileClick();

    QPlainTextEdit* FakeMemo = nullptr;
    QString ReportFullName;
    // The last PDF written from this window.
    QString FileName;

    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnSaveToFile = nullptr;

signals:
    // "Печатать": export the hosted list.
    void PrintRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    QString TextToSave() const;

    TDialogService* FDialogs;
    TFileDialogService* FFiles;
    QString FProgramFolder;
    QWidget* FClient = nullptr;
    QVBoxLayout* FClientLayout = nullptr;
    QWidget* FContent = nullptr;
};
