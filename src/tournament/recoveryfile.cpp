#include "recoveryfile.h"

#include "model/listview.h"
#include "model/textfile.h"
#include "tournament/turnir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

TRecoveryFile::TRecoveryFile(TTurnir& turnir, const QString& folder, QObject* parent)
    : QObject(parent), FTurnir(turnir), FFolder(folder), FSavedText(turnir.FileText())
{
    FTimer.setSingleShot(true);
    FTimer.setInterval(Delay);
    connect(&FTimer, &QTimer::timeout, this, &TRecoveryFile::Update);
    // Every list of the file announces its changes; the stored values change with the header,
    // the round or a load. The comparison with the copy sorts out what changed nothing.
    for (const TSavingList::TItem& item : turnir.SaveList().Items())
        if (TListView* const* list = std::get_if<TListView*>(&item))
            connect(*list, &TListView::Changed, this, &TRecoveryFile::Schedule);
    for (auto signal :
         {&TTurnir::HeaderChanged, &TTurnir::TabsChanged, &TTurnir::TourChanged, &TTurnir::Loaded})
        connect(&turnir, signal, this, &TRecoveryFile::Schedule);
    connect(&turnir, &TTurnir::TeamCountChanged, this, &TRecoveryFile::Schedule);
}

QString TRecoveryFile::RecoveryName(const QString& turnirFile, const QString& folder)
{
    return turnirFile.isEmpty() ? QDir(folder).filePath("Новый турнир.recovery") : turnirFile + ".recovery";
}

void TRecoveryFile::Schedule()
{
    if (!FTimer.isActive())
        FTimer.start();
}

QDateTime TRecoveryFile::PendingCopy(const QString& turnirFile) const
{
    const QFileInfo copy(RecoveryName(turnirFile, FFolder));
    if (!copy.exists())
        return {};
    const QFileInfo file(turnirFile);
    if (!turnirFile.isEmpty() && file.exists() && copy.lastModified() <= file.lastModified())
        return {};
    return copy.lastModified();
}

bool TRecoveryFile::Open(const QString& turnirFile)
{
    const QString copy = RecoveryName(turnirFile, FFolder);
    if (const QDateTime time = PendingCopy(turnirFile); time.isValid()) {
        const QString question = "Найдена несохраненная копия турнира от " +
                                 QLocale().toString(time, QLocale::ShortFormat) + ". Восстановить?";
        if (FTurnir.Dialogs().Ask(question, "Подтверждение", TButtons::YesNo) == TAnswer::Yes) {
            const bool loaded = FTurnir.LoadTurnir(copy);
            FTurnirFile = turnirFile;
            FSavedText.clear();
            FCopyText = FTurnir.FileText();
            return loaded;
        }
        QFile::remove(copy);
    }
    const QString before = FTurnir.FileText();
    const bool loaded = !turnirFile.isEmpty() && FTurnir.LoadTurnir(turnirFile);
    const QString now = FTurnir.FileText();
    // A file that was no tournament file left the tournament, and its file, as they were.
    if (!turnirFile.isEmpty() && !loaded && now == before)
        return false;
    FTurnirFile = turnirFile;
    FSavedText = now;
    FCopyText.clear();
    return loaded;
}

void TRecoveryFile::Detach()
{
    FTurnirFile.clear();
    FSavedText = FTurnir.FileText();
    FCopyText.clear();
}

void TRecoveryFile::Saved(const QString& fileName)
{
    Remove();
    FTurnirFile = fileName;
    FSavedText = FTurnir.FileText();
}

void TRecoveryFile::Discard()
{
    Remove();
    FSavedText = FTurnir.FileText();
}

bool TRecoveryFile::Changed() const
{
    return FTurnir.FileText() != FSavedText;
}

bool TRecoveryFile::Update()
{
    FTimer.stop();
    const QString text = FTurnir.FileText();
    if (text == FCopyText)
        return true;
    // Back to what the file holds: there is nothing to recover.
    if (text == FSavedText) {
        Remove();
        return true;
    }
    if (!WriteTextFile(FileName(), text))
        return false;
    FCopyText = text;
    return true;
}

void TRecoveryFile::Remove()
{
    FTimer.stop();
    if (!FCopyText.isNull())
        QFile::remove(FileName());
    FCopyText.clear();
}
