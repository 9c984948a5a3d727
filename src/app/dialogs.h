#pragma once
// The dialog seam answered with real message boxes and the desktop's default applications.
#include "model/dialogservice.h"

class QWidget;

class TWidgetDialogs : public TDialogService
{
public:
    explicit TWidgetDialogs(QWidget* parent = nullptr) : FParent(parent) {}
    void SetParent(QWidget* parent) { FParent = parent; }
    void ShowMessage(const QString& text, const QString& caption) override;
    TAnswer Ask(const QString& text, const QString& caption, TButtons buttons) override;
    bool OpenDocument(const QString& path) override;
    // In the status bar of the parent's main window.
    void ShowStatus(const QString& text) override;
    int Choose(const QString& text, const QString& caption, const QStringList& items) override;

private:
    QWidget* FParent;
};

// The window caption: the program's name and what it is for.
QString ProgramCaption();
