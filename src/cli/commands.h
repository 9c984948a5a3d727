#pragma once
#include <QStringList>

// Exit statuses: 0 done, 1 wrong usage, 2 the data could not be read or written.
constexpr int ExitOk = 0;
constexpr int ExitUsage = 1;
constexpr int ExitData = 2;

int RunCommand(const QStringList& args);

// Each command takes the arguments after its name; every one answers --help.
int New(const QStringList& args);
int Start(const QStringList& args);
int Pair(const QStringList& args);
int Results(const QStringList& args);
int Close(const QStringList& args);
int Cancel(const QStringList& args);
int Absent(const QStringList& args);
int Forbid(const QStringList& args);
int Force(const QStringList& args);
int Pairs(const QStringList& args);
int Standings(const QStringList& args);

// rondella-cli html FILE
int Html(const QStringList& args);
// rondella-cli pdf|docx FILE --report NAME [--round N]
int Pdf(const QStringList& args);
int Docx(const QStringList& args);
// rondella-cli export-catalog FILE CATALOG
int ExportCatalog(const QStringList& args);
int Demo(const QStringList& args);
