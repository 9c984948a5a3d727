#pragma once
// The file dialog seam for tests; with the dialog double it records into one shared log and
// answers with scripted names.
#include "app/filedialogs.h"
#include "support/recordingdialogs.h"

#include <QList>
#include <QStringList>

class TScriptedFileDialogs : public TFileDialogService
{
public:
    explicit TScriptedFileDialogs(QStringList& log) : FLog(log) {}

    QString GetOpenFileName(const TFileDialogOptions& options) override
    {
        OpenCalls.append(options);
        FLog.append("open dialog");
        return OpenNames.isEmpty() ? QString() : OpenNames.takeFirst();
    }
    QString GetSaveFileName(const TFileDialogOptions& options) override
    {
        SaveCalls.append(options);
        FLog.append("save dialog: " + options.FileName);
        return SaveNames.isEmpty() ? QString() : SaveNames.takeFirst();
    }

    QList<TFileDialogOptions> OpenCalls, SaveCalls;
    // Names the user "chooses", in turn; none left means the user cancels.
    QStringList OpenNames, SaveNames;

private:
    QStringList& FLog;
};
