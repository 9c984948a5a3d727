#pragma once
// The command-line tool's dialogs: messages go to stderr, so that stdout holds only what the
// command prints; every question takes its first button (a file is replaced, a folder is
// "opened" by printing it), and nothing is opened.
#include "model/dialogservice.h"

#include <QTextStream>
#include <cstdio>

class TStderrDialogs : public TDialogService
{
public:
    void ShowMessage(const QString& text, const QString&) override
    {
        QTextStream(stderr) << QString(text).replace("\r\n", " ") << Qt::endl;
    }
    TAnswer Ask(const QString&, const QString&, TButtons buttons) override
    {
        return buttons == TButtons::YesNo ? TAnswer::Yes : TAnswer::Ok;
    }
    void OpenDocument(const QString&) override {}
};
