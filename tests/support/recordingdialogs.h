#pragma once
// The dialog seam for tests: records every message and question, answers from a script.
// With a log, every call is also written there, so a test can check the order of events.
#include "model/dialogservice.h"

#include <QList>
#include <QStringList>

class TRecordingDialogs : public TDialogService
{
public:
    struct TShown
    {
        QString Text;
        QString Caption;
        TButtons Buttons = TButtons::Ok;
    };

    TRecordingDialogs() = default;
    explicit TRecordingDialogs(QStringList& log) : FLog(&log) {}

    QList<TShown> Messages;
    QList<TShown> Questions;
    QStringList Opened;
    // The status bar's lines.
    QStringList Statuses;
    // No application takes a file.
    bool OpenFails = false;
    // Answers given in order; when none is left, the first button answers.
    QList<TAnswer> Answers;
    // The items offered by each choice, and the index chosen (-1: none).
    QList<QStringList> Offered;
    int Chosen = -1;

    QStringList MessageTexts() const
    {
        QStringList texts;
        for (const TShown& shown : Messages)
            texts.append(shown.Text);
        return texts;
    }

    void ShowMessage(const QString& text, const QString& caption) override
    {
        Messages.append({text, caption, TButtons::Ok});
        Log("message: " + text);
    }
    TAnswer Ask(const QString& text, const QString& caption, TButtons buttons) override
    {
        Questions.append({text, caption, buttons});
        Log("ask: " + text);
        if (!Answers.isEmpty())
            return Answers.takeFirst();
        return FirstAnswer(buttons);
    }
    bool OpenDocument(const QString& path) override
    {
        Opened.append(path);
        Log("open: " + path);
        return !OpenFails;
    }
    void ShowStatus(const QString& text) override { Statuses.append(text); }
    int Choose(const QString&, const QString&, const QStringList& items) override
    {
        Offered.append(items);
        return Chosen;
    }

private:
    void Log(const QString& line)
    {
        if (FLog)
            FLog->append(line);
    }
    QStringList* FLog = nullptr;
};
