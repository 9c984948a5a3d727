#pragma once
// A command of rondella-cli as one description (its words, what it does, one line for each
// option), from which QCommandLineParser reads the arguments and --help is written.
#include <QCommandLineParser>
#include <QList>
#include <QStringList>

// One option of a command: made by Switch, Valued, Number or Choice.
struct TOption
{
    QString Name;  // without the dashes
    QString Value; // the value's name in the usage; empty for a switch
    QString Text;  // what it does; more lines are separated by \n
    QStringList Choices;
    // A whole number from Low to High, when High > Low.
    int Low = 0;
    int High = 0;
    bool Needed = false;

    TOption Required() const;
};

TOption Switch(const QString& name, const QString& text);
TOption Valued(const QString& name, const QString& value, const QString& text);
TOption Number(const QString& name, const QString& value, int low, int high, const QString& text);
TOption Choice(const QString& name, const QStringList& choices, const QString& text);

class TCommandLine;

struct TCommand
{
    QString Name;
    // The words after the name, as the usage shows them: "FILE A [B]" (a bracketed one may be
    // left out).
    QString Words;
    // What the command does; its first line is its summary in the list of commands.
    QString Text;
    QList<TOption> Options;
    int (*Run)(const TCommandLine& line);

    // The name, the words and the options that must be given.
    QString Brief() const;
    QString Help() const;
};

// The parsed arguments of one command.
class TCommandLine
{
public:
    explicit TCommandLine(const TCommand& command);

    // Answers --help and --version, tells wrong usage (status 1), else runs the command.
    int Run(const QStringList& args);

    const QString& Name() const { return FCommand.Name; }
    QStringList Words() const { return FParser.positionalArguments(); }
    bool IsSet(const QString& option) const { return FParser.isSet(option); }
    // The command has the option.
    bool Defines(const QString& option) const;
    QString Value(const QString& option, const QString& otherwise = QString()) const;
    int Number(const QString& option, int otherwise) const;
    // Wrong usage the command finds: the reason and the usage on stderr, status 1.
    int Wrong(const QString& reason) const;

private:
    // Why the parsed arguments do not fit the description; empty when they do.
    QString Mismatch() const;

    const TCommand& FCommand;
    QCommandLineParser FParser;
};
