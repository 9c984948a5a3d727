#pragma once
// The dialog seam for tests: records every message and question, answers from a script.
#include "model/dialogservice.h"

#include <QStringList>
#include <deque>

class TRecordingDialogs : public TDialogService
{
public:
    struct TShown
    {
        QString Text;
        QString Caption;
    };
    std::vector<TShown> Messages;
    std::vector<TShown> Questions;
    QStringList Opened;
    // Answers given in order; when none is left, the first button answers.
    std::deque<TAnswer> Answers;

    void ShowMessage(const QString& text, const QString& caption) override { Messages.push_back({text, caption}); }
    TAnswer Ask(const QString& text, const QString& caption, TButtons buttons) override
    {
        Questions.push_back({text, caption});
        if (!Answers.empty()) {
            const TAnswer answer = Answers.front();
            Answers.pop_front();
            return answer;
        }
        return buttons == TButtons::YesNo ? TAnswer::Yes : TAnswer::Ok;
    }
    void OpenDocument(const QString& path) override { Opened.append(path); }
};
