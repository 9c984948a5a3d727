/*
 * Provides rondella-cli's stdout and stderr streams, each made once on first use, and a dialog
 * service that writes messages to stderr instead of showing windows.
 */
#include "cli/console.h"

#include "cli/commands.h"

#include <cstdio>

QTextStream& Out()
{
    static QTextStream out(stdout);
    return out;
}

QTextStream& Err()
{
    static QTextStream err(stderr);
    return err;
}

void TConsoleDialogs::ShowMessage(const QString& text, const QString&)
{
    Out().flush();
    // Each "\r\n" becomes a space, so every message stays on one stderr line.
    Err() << QString(text).replace("\r\n", " ") << Qt::endl;
}

TAnswer TConsoleDialogs::Ask(const QString&, const QString&, TButtons buttons)
{
    return FirstAnswer(buttons);
}

int Failure(const QString& command, const QString& message)
{
    Out().flush();
    Err() << "rondella-cli " << command << ": " << message << Qt::endl;
    return ExitData;
}
