/*
 * Shows the user where a written file went, opens it, and when nothing on the system opens it
 * shows why, with the path in the system's own separators.
 */
#include "writtenfiles.h"

#include "dialogservice.h"

#include <QDir>
#include <QFileInfo>

void TellWritten(TDialogService& dialogs, const QString& path)
{
    dialogs.ShowStatus(QStringLiteral("Сохранено: ") + QDir::toNativeSeparators(path));
}

QString OpenFailedText(const QString& path)
{
    // QFileInfo sees a path that no longer exists as no folder, so such a path is reported as a
    // file.
    return (QFileInfo(path).isDir() ? QStringLiteral("Не удалось открыть папку\r\n")
                                    : QStringLiteral("Не удалось открыть файл\r\n")) +
           QDir::toNativeSeparators(path);
}

bool OpenWritten(TDialogService& dialogs, const QString& path)
{
    if (dialogs.OpenDocument(path))
        return true;
    dialogs.ShowMessage(OpenFailedText(path));
    return false;
}
