#pragma once
// The console of rondella-cli: its streams, and the message seam that writes to them.
#include "model/dialogservice.h"

#include <QTextStream>

QTextStream& Out();
QTextStream& Err();

// Messages go to stderr, so that stdout holds only what a command prints; every question is
// answered with its first button (the command line has asked already).
class TConsoleDialogs : public TDialogService
{
public:
    void ShowMessage(const QString& text, const QString& caption) override;
    TAnswer Ask(const QString& text, const QString& caption, TButtons buttons) override;
    // The command line opens nothing, so nothing fails to open.
    bool OpenDocument(const QString&) override { return true; }
};

// A failure of the data: the message on stderr, status 2.
int Failure(const QString& command, const QString& message);
