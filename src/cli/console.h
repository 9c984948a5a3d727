#pragma once
// What every command of rondella-cli shares: its arguments, the console as the message seam,
// and loading and saving the tournament file.
#include "model/dialogservice.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QTextStream>

class TTurnir;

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
    int Shown = 0;
};

// A command's arguments: the words in order, options with a value, switches.
class TArguments
{
public:
    // Options and switches the command does not know, or an option without its value, make
    // the arguments wrong (Error says why).
    TArguments(const QStringList& args, const QStringList& valued, const QStringList& switches = {});

    bool Help() const { return FHelp; }
    QString Error;
    QStringList Words;

    bool Has(const QString& option) const { return FValues.contains(option) || FSwitches.contains(option); }
    QString Value(const QString& option, const QString& def = QString()) const
    {
        return FValues.value(option, def);
    }
    // An integer option; false (with Error set) when it is given and not an integer within the bounds.
    bool Integer(const QString& option, int& value, int low, int high);

private:
    QHash<QString, QString> FValues;
    QSet<QString> FSwitches;
    bool FHelp = false;
};

// Prints the usage: to stdout for --help (status 0), else to stderr with the error (status 1).
int Usage(const QString& command, const QString& usage, const TArguments& arguments);
// A failure of the data: the message on stderr, status 2.
int Failure(const QString& command, const QString& message);

// A participant by start number, or none.
class TBrik;
TBrik* ParticipantOf(TTurnir& turnir, const QString& number);
