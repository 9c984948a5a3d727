#pragma once
// Every message box, question and "open with the default application" goes through this
// seam, so the core can speak to the user and tests can answer without a window.
#include <QString>
#include <QStringList>

enum class TButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class TAnswer { Ok, Cancel, Yes, No };

class TDialogService
{
public:
    virtual ~TDialogService() = default;
    // An empty caption means the program's name.
    virtual void ShowMessage(const QString& text, const QString& caption = QString()) = 0;
    virtual TAnswer Ask(const QString& text, const QString& caption, TButtons buttons) = 0;
    // False when no application took the file.
    virtual bool OpenDocument(const QString& path) = 0;
    // A line for the status bar, such as where a document went; nothing without a window.
    virtual void ShowStatus(const QString&) {}
    // One of the items, by its index; -1 when none was chosen. Without a window nothing is.
    virtual int Choose(const QString&, const QString&, const QStringList&) { return -1; }
};

// The answer of a question's first button.
inline TAnswer FirstAnswer(TButtons buttons)
{
    return buttons == TButtons::YesNo || buttons == TButtons::YesNoCancel ? TAnswer::Yes : TAnswer::Ok;
}

// Says nothing and answers every question with its first button.
class TSilentDialogs : public TDialogService
{
public:
    void ShowMessage(const QString&, const QString&) override {}
    TAnswer Ask(const QString&, const QString&, TButtons buttons) override { return FirstAnswer(buttons); }
    bool OpenDocument(const QString&) override { return true; }
};
