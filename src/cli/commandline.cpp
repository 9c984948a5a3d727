/*
 * Turns one TCommand description into both a QCommandLineParser and its usage text. TCommandLine
 * registers every described option, plus -h/--help and --version, and parses the arguments. It
 * answers help and version first. Mismatch then checks the positional word count, required
 * options, number ranges and choices before the command's Run is called. Help builds the usage
 * line with Wrapped and the options table with Columns, and Brief gives the shorter form used by
 * the command list. Any usage fault writes the reason and the full help to stderr with status
 * ExitUsage.
 */
#include "cli/commandline.h"

#include "cli/commands.h"
#include "cli/console.h"

#include <algorithm>

namespace {

constexpr int UsageWidth = 100;

QString Form(const TOption& option)
{
    // A switch shows as "--name" and a valued option as "--name VALUE"; for a Choice, VALUE is the
    // choices joined by '|'.
    return "--" + option.Name + (option.Value.isEmpty() ? QString() : " " + option.Value);
}

// Parts joined by spaces into lines of at most UsageWidth, the later ones indented.
QString Wrapped(QString line, const QStringList& parts, int indent)
{
    QString text;
    for (const QString& part : parts) {
        // Example: with indent 24, a new line gets 23 spaces plus the joining space, so later
        // parts line up with the first part after "usage: rondella-cli new". A part wider than the
        // limit still goes whole onto its own line.
        if (line.size() + 1 + part.size() > UsageWidth) {
            text += line + "\n";
            line = QString(indent - 1, ' ');
        }
        line += " " + part;
    }
    return text + line + "\n";
}

// Two columns, the right texts' later lines under their first; a left text too wide for its
// column has the right one on the next line.
QString Columns(const QList<std::pair<QString, QString>>& rows)
{
    constexpr qsizetype widest = 24;
    qsizetype width = 0;
    // Left texts wider than 24 do not widen the column. Example: lefts of 10 and 30 characters
    // give width 10, so right texts start at 4 + 10 = 14 (two leading spaces, the column, two
    // padding). The 30-character left is then followed by a line break and that indent.
    for (const auto& [left, right] : rows)
        if (left.size() <= widest)
            width = std::max(width, left.size());
    const QString indent(4 + width, ' ');
    QString text;
    for (const auto& [left, right] : rows) {
        const QString start = left.size() <= width ? left.leftJustified(width + 2) : left + "\n" + indent;
        text += "  " + start + QString(right).replace("\n", "\n" + indent) + "\n";
    }
    return text;
}

} // namespace

// Returns a changed copy, so it can be chained onto a factory call, as in Choice(...).Required().
TOption TOption::Required() const
{
    TOption needed = *this;
    needed.Needed = true;
    return needed;
}

TOption Switch(const QString& name, const QString& text)
{
    return {name, QString(), text, {}, 0, 0, false};
}

TOption Valued(const QString& name, const QString& value, const QString& text)
{
    return {name, value, text, {}, 0, 0, false};
}

TOption Number(const QString& name, const QString& value, int low, int high, const QString& text)
{
    return {name, value, text, {}, low, high, false};
}

TOption Choice(const QString& name, const QStringList& choices, const QString& text)
{
    return {name, choices.join('|'), text, choices, 0, 0, false};
}

QString TCommand::Brief() const
{
    QString brief = Name + " " + Words;
    for (const TOption& option : Options)
        if (option.Needed)
            brief += " " + Form(option);
    return brief;
}

QString TCommand::Help() const
{
    QStringList parts = Words.split(' ');
    // Options that are not Needed are shown in brackets in the usage line.
    for (const TOption& option : Options)
        parts.append(option.Needed ? Form(option) : "[" + Form(option) + "]");
    const QString start = "usage: rondella-cli " + Name;
    QList<std::pair<QString, QString>> options;
    for (const TOption& option : Options)
        options.emplaceBack(Form(option), option.Text);
    options.emplaceBack("-h, --help", "this description");
    options.emplaceBack("--version", "the version of rondella-cli");
    // Later lines of Text get the same two-space indent as its first line.
    return Wrapped(start, parts, int(start.size()) + 1) + "  " + QString(Text).replace("\n", "\n  ") +
           "\noptions:\n" + Columns(options);
}

TCommandLine::TCommandLine(const TCommand& command) : FCommand(command)
{
    // Each name becomes a long option; an option with an empty Value has no value name, so Qt
    // treats it as a switch.
    for (const TOption& option : command.Options)
        FParser.addOption(QCommandLineOption(option.Name, option.Text, option.Value));
    FParser.addOption(QCommandLineOption(QStringList{"h", "help"}, "this description"));
    FParser.addOption(QCommandLineOption("version", "the version of rondella-cli"));
}

bool TCommandLine::Defines(const QString& option) const
{
    return std::any_of(FCommand.Options.begin(), FCommand.Options.end(),
                       [&option](const TOption& defined) { return defined.Name == option; });
}

int TCommandLine::Run(const QStringList& args)
{
    // The command name takes the place of the program name, which QCommandLineParser does not
    // count as an argument.
    if (!FParser.parse(QStringList{FCommand.Name} + args))
        return Wrong(FParser.errorText());
    // Help and version are answered before Mismatch, so they work even when required words or
    // options are missing.
    if (FParser.isSet("help")) {
        Out() << FCommand.Help();
        return ExitOk;
    }
    if (FParser.isSet("version"))
        return Version();
    const QString mismatch = Mismatch();
    return mismatch.isEmpty() ? FCommand.Run(*this) : Wrong(mismatch);
}

QString TCommandLine::Value(const QString& option, const QString& otherwise) const
{
    return FParser.isSet(option) ? FParser.value(option) : otherwise;
}

int TCommandLine::Number(const QString& option, int otherwise) const
{
    // An unparsable value reads as 0 here; for options with a range, Mismatch has already rejected
    // it.
    return FParser.isSet(option) ? FParser.value(option).toInt() : otherwise;
}

int TCommandLine::Wrong(const QString& reason) const
{
    // Flushing stdout first keeps earlier output ahead of the error text.
    Out().flush();
    Err() << "rondella-cli " << FCommand.Name << ": " << reason << "\n" << FCommand.Help();
    return ExitUsage;
}

QString TCommandLine::Mismatch() const
{
    const QStringList words = FCommand.Words.split(' ');
    const qsizetype given = Words().size();
    // Words containing "[" are optional, so "FILE A [B]" accepts two or three words.
    if (given < words.size() - words.filter("[").size() || given > words.size())
        return "the command takes " + FCommand.Words;
    for (const TOption& option : FCommand.Options) {
        const QString form = "--" + option.Name;
        if (!FParser.isSet(option.Name)) {
            if (option.Needed)
                return form + " is needed";
            continue;
        }
        const QString value = FParser.value(option.Name);
        bool isNumber = false;
        const int number = value.toInt(&isNumber);
        // Only options with High > Low are range-checked; Switch, Valued and Choice leave both at
        // 0.
        if (option.High > option.Low && (!isNumber || number < option.Low || number > option.High))
            return QString("%1 must be a whole number from %2 to %3")
                .arg(form)
                .arg(option.Low)
                .arg(option.High);
        if (!option.Choices.isEmpty() && !option.Choices.contains(value))
            return form + " is one of " + option.Choices.join(", ");
    }
    return QString();
}
