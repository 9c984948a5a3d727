#pragma once
// Test doubles of the two seams the windows ask through: they record every question and
// dialog in one shared log and answer with scripted answers.
#include "app/filedialogs.h"
#include "model/dialogservice.h"

#include <QList>
#include <QStringList>

class TRecordingDialogs : public TDialogService
{
public:
    struct TQuestion
    {
        QString Text, Caption;
        TButtons Buttons;
    };

    explicit TRecordingDialogs(QStringList& log) : FLog(log) {}

    void ShowMessage(const QString& text, const QString& /*caption*/) override
    {
        Messages.append(text);
        FLog.append("message: " + text);
    }
    TAnswer Ask(const QString& text, const QString& caption, TButtons buttons) override
    {
        Questions.append({text, caption, buttons});
        FLog.append("ask: " + text);
        if (!Answers.isEmpty())
            return Answers.takeFirst();
        return buttons == TButtons::YesNo ? TAnswer::Yes : TAnswer::Ok;
    }
    void OpenDocument(const QString& path) override { FLog.append("open: " + path); }

    QStringList Messages;
    QList<TQuestion> Questions;
    QList<TAnswer> Answers;

private:
    QStringList& FLog;
};

class TScriptedFileDialogs : public TFileDialogService
{
public:
    explicit TScriptedFileDialogs(QStringList& log) : FLog(log) {}

    QString GetOpenFileName(const TFileDialogOptions& options) override
    {
        OpenCalls.append(options);
        FLog.append("open dialog");
        return OpenNames.isEmpty() ? QString() : OpenNames.takeFirst();
    }
    QString GetSaveFileName(const TFileDialogOptions& options) override
    {
        SaveCalls.append(options);
        FLog.append("save dialog: " + options.FileName);
        return SaveNames.isEmpty() ? QString() : SaveNames.takeFirst();
    }

    QList<TFileDialogOptions> OpenCalls, SaveCalls;
    // Names the user "chooses", in turn; none left means the user cancels.
    QStringList OpenNames, SaveNames;

private:
    QStringList& FLog;
};
