#pragma once
#include "cli/commandline.h"

// Exit statuses: 0 done, 1 wrong usage, 2 the data could not be read or written.
constexpr int ExitOk = 0;
constexpr int ExitUsage = 1;
constexpr int ExitData = 2;

// The arguments after the program's name.
int RunCommand(const QStringList& args);
// Prints the program's version, status 0.
int Version();

// Each command is described in the file of its work.
extern const TCommand NewCommand, StartCommand, PairCommand, ResultsCommand, CloseCommand, CancelCommand,
    AbsentCommand, ForbidCommand, ForceCommand, PairsCommand, StandingsCommand, InfoCommand, DemoCommand,
    HtmlCommand, PdfCommand, DocxCommand, ExportCatalogCommand, JournalCommand, SetCommand, ServeCommand,
    HallResultsCommand, BackupsCommand;
