#include "cli/arguments.h"

#include "cli/commands.h"
#include "tournament/turnir.h"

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
    ++Shown;
    Out().flush();
    Err() << QString(text).replace("\r\n", " ") << Qt::endl;
}

TAnswer TConsoleDialogs::Ask(const QString&, const QString&, TButtons buttons)
{
    return buttons == TButtons::YesNo ? TAnswer::Yes : TAnswer::Ok;
}

TArguments::TArguments(const QStringList& args, const QStringList& valued, const QStringList& switches)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            FHelp = true;
        } else if (valued.contains(arg)) {
            if (i + 1 >= args.size()) {
                Error = arg + " needs a value";
                return;
            }
            FValues.insert(arg, args[++i]);
        } else if (switches.contains(arg)) {
            FSwitches.insert(arg);
        } else if (arg.startsWith("--")) {
            Error = "unknown option " + arg;
            return;
        } else {
            Words.append(arg);
        }
    }
}

bool TArguments::Integer(const QString& option, int& value, int low, int high)
{
    if (!FValues.contains(option))
        return true;
    bool ok = false;
    const int given = FValues.value(option).toInt(&ok);
    if (!ok || given < low || given > high) {
        Error = QString("%1 must be a whole number from %2 to %3").arg(option).arg(low).arg(high);
        return false;
    }
    value = given;
    return true;
}

int Usage(const QString& command, const QString& usage, const TArguments& arguments)
{
    if (arguments.Help()) {
        Out() << usage;
        return ExitOk;
    }
    if (!arguments.Error.isEmpty())
        Err() << "rondella-cli " << command << ": " << arguments.Error << "\n";
    Err() << usage;
    return ExitUsage;
}

int Failure(const QString& command, const QString& message)
{
    Out().flush();
    Err() << "rondella-cli " << command << ": " << message << Qt::endl;
    return ExitData;
}

TBrik* ParticipantOf(TTurnir& turnir, const QString& number)
{
    bool ok = false;
    const int n = number.toInt(&ok);
    return ok ? static_cast<TBrik*>(turnir.Players().DataOfID(n)) : nullptr;
}
