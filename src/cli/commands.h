#pragma once
#include <QStringList>

// Exit statuses: 0 done, 1 wrong usage, 2 the data could not be read or written.
constexpr int ExitOk = 0;
constexpr int ExitUsage = 1;
constexpr int ExitData = 2;

int RunCommand(const QStringList& args);

// rondella-cli standings FILE [--round N]
int Standings(const QStringList& args);

// rondella-cli html FILE
int Html(const QStringList& args);
// rondella-cli pdf|docx FILE --report NAME [--round N]
int Pdf(const QStringList& args);
int Docx(const QStringList& args);
// rondella-cli export-catalog FILE CATALOG
int ExportCatalog(const QStringList& args);
