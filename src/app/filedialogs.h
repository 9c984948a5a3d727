#pragma once
// The open and save dialogs behind a seam, so tests can give a file name without a modal loop.
#include <QString>

class QWidget;

struct TFileDialogOptions
{
    QString Title;
    QString Folder;
    // As the program writes it: "Description|*.ext|Description|*.*".
    QString Filter;
    // Added when the user types a name without extension.
    QString DefaultExt;
    // The name proposed in the dialog.
    QString FileName;
    // The open dialog also takes the name of a file that does not exist yet.
    bool AnyFile = false;
};

class TFileDialogService
{
public:
    virtual ~TFileDialogService() = default;
    // The chosen file's full name, or empty text when the user cancelled.
    virtual QString GetOpenFileName(const TFileDialogOptions& options) = 0;
    // The save dialog does not ask about an existing file: the caller does.
    virtual QString GetSaveFileName(const TFileDialogOptions& options) = 0;
};

class TWidgetFileDialogs : public TFileDialogService
{
public:
    explicit TWidgetFileDialogs(QWidget* parent = nullptr) : FParent(parent) {}
    QString GetOpenFileName(const TFileDialogOptions& options) override;
    QString GetSaveFileName(const TFileDialogOptions& options) override;

private:
    QWidget* FParent;
};

// "SAV-file (*.sav)|*.sav|Any file (*.*)|*.*" as a Qt dialog takes it.
QString QtFileFilter(const QString& filter);
// The name with the default extension added when it has none.
QString WithDefaultExt(const QString& fileName, const QString& defaultExt);
