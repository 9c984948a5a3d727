#pragma once
// The small window that says a PDF file is being written while the program is busy with it.
#include "reports/reportdocuments.h"

#include <QObject>
#include <QPointer>

class QWidget;

// Owned by its parent window, over which the progress window stands.
class TExportProgressWindow : public QObject, public TExportProgress
{
public:
    explicit TExportProgressWindow(QWidget* parent);
    ~TExportProgressWindow() override;

    // Not modal: as wide as its title + 100, height pixels high, centred on the desktop.
    void Show(const QString& title, int height) override;
    void Close() override;

    // The window while it is shown.
    QWidget* Window() const { return FWindow; }

private:
    QWidget* FParent;
    QPointer<QWidget> FWindow;
};
