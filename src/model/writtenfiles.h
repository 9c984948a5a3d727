#pragma once
// What the user learns of a document, site or catalog the program wrote: where it went, and
// that it could not be opened when nothing on the system takes it.
#include <QString>

class TDialogService;

// "Сохранено: " and the path, for the status bar.
void TellWritten(TDialogService& dialogs, const QString& path);
// "Не удалось открыть файл" (or "папку") and the path.
QString OpenFailedText(const QString& path);
// Opens the file or folder; false, after the message, when nothing took it.
bool OpenWritten(TDialogService& dialogs, const QString& path);
