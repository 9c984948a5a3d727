/*
 * Builds a catalog file of players and writes it back. TryCatalogExport reads every line of the
 * file into a TNewCatalog preview and merges the given players into it by name. It counts the
 * updated and added entries in FCounts, then asks FConfirm to show the preview before anything is
 * written. Only after confirmation does each row's new rating become its rating, and the rows are
 * written over the file one line each. Any failure to create, read or write the file is reported
 * through FDialogs and ends with false.
 */
#include "catalogexport.h"

#include "catalog/catalog.h"
#include "model/numbertext.h"
#include "model/textfile.h"
#include "model/writtenfiles.h"

#include <QFile>

// The seven headings are the OnCaption name followed by the six texts OnData returns, in the same
// order.
TNewCatalog::TNewCatalog() : TListView({"ФИО", "Разряд", "ИК", "Новый ИК", "Пол", "Лига", "Федерация"})
{
    SetWidths({15, 5, 5, 5, 5, 5, 5});
    OnCaption = [](const TBaseClass* d) { return static_cast<const TBrik*>(d)->FIO; };
    OnData = [](const TBaseClass* d) {
        const auto* b = static_cast<const TBrik*>(d);
        return QStringList{b->GetLevelText(), FloatText(b->Rating), FloatText(b->NewRating), SexText(b->Sex),
                           LeagueText(b->League), b->Federation};
    };
    // Orders by NewRating, highest first: 1800 against 1600 gives -1, so the 1800 row comes first,
    // and equal ratings give 0.
    OnCompare = [](const TBaseClass* x, const TBaseClass* y) {
        const double a = static_cast<const TBrik*>(x)->NewRating, b = static_cast<const TBrik*>(y)->NewRating;
        return a > b ? -1 : (a < b ? 1 : 0);
    };
}

QString TCatalogExport::CountsText(const TExportCounts& counts)
{
    return QString("обновлено игроков - %1 , добавлено игроков - %2").arg(counts.Updated).arg(counts.Added);
}

QString TCatalogExport::PreviewTitle(const TExportCounts& counts)
{
    return "Предварительный просмотр каталога (" + CountsText(counts) + ")";
}

// Rows without a player record are skipped, so the result can be shorter than RowCount.
std::vector<const TBrik*> StandingsPlayers(const TListView& standings)
{
    std::vector<const TBrik*> players;
    for (int r = 0; r < standings.RowCount(); ++r)
        if (const TBrik* player = standings.RowAs<TPlayer>(r)->Player)
            players.push_back(player);
    return players;
}

namespace {

// When the catalog holds the same name twice, only the first entry is ever found and updated.
TBrik* FirstNamed(TListView& preview, const QString& fio)
{
    for (TBrik* entry : TRecords<TBrik>(preview))
        if (entry->FIO == fio)
            return entry;
    return nullptr;
}

// The system's reason why the file cannot be opened so; the file name when it can.
QString OpenError(const QString& fileName, QIODevice::OpenMode mode)
{
    QFile file(fileName);
    if (file.open(mode))
        return "Нет доступа к файлу " + fileName;
    return file.errorString() + ": " + fileName;
}

} // namespace

bool TCatalogExport::TryCatalogExport(const QString& AFileName, const std::vector<const TBrik*>& players)
{
    // Reset on every call, so Counts() describes only the latest attempt, including one the user
    // declined.
    FCounts = TExportCounts();
    QString text;
    // A missing file is first created empty, so it reads as a catalog with no lines and every
    // player is counted as added.
    if (!QFile::exists(AFileName) && !WriteTextFile(AFileName, QString())) {
        FDialogs.ShowMessage("Ошибка при обновлении каталога EInOutError " +
                             OpenError(AFileName, QIODevice::WriteOnly));
        return false;
    }
    if (!ReadTextFile(AFileName, text)) {
        FDialogs.ShowMessage("Ошибка при обновлении каталога EFOpenError " +
                             OpenError(AFileName, QIODevice::ReadOnly));
        return false;
    }
    TNewCatalog preview;
    for (const QString& line : TCatalog::CatalogLines(text)) {
        auto entry = std::make_unique<TBrik>();
        // A line that cannot be read as it stands keeps its fields in place: the catalog is
        // written back.
        TCatalog::ReadEntry(line, *entry);
        // Entries that no player updates keep their old rating when Rating is later set from
        // NewRating.
        entry->NewRating = entry->Rating;
        preview.AddData(std::move(entry));
    }
    for (const TBrik* player : players) {
        // A player listed twice finds the entry made or updated the first time, so the second
        // occurrence is counted as updated.
        TBrik* entry = FirstNamed(preview, player->FIO);
        if (!entry) {
            auto added = std::make_unique<TBrik>();
            entry = added.get();
            preview.AddData(std::move(added));
            ++FCounts.Added;
        } else {
            ++FCounts.Updated;
        }
        // Copies the player's fields into the entry through their text form. NewRating is set
        // afterwards so that the read cannot leave another value in it.
        entry->ReadString(player->WriteString());
        entry->NewRating = player->NewRating;
    }
    preview.RefreshAll();
    // If the user declines, this returns false and the file is not touched.
    if (!FConfirm(preview, PreviewTitle(FCounts)))
        return false;

    QString written;
    for (int r = 0; r < preview.RowCount(); ++r) {
        auto* entry = preview.RowAs<TBrik>(r);
        entry->Rating = entry->NewRating;
        // Rows are written in the preview's row order, each line ending in CRLF.
        written += entry->WriteString() + "\r\n";
    }
    if (!WriteTextFile(AFileName, written)) {
        // Appending nothing leaves the file as it is and names the reason.
        FDialogs.ShowMessage("Ошибка при записи в файл EInOutError " +
                             OpenError(AFileName, QIODevice::WriteOnly | QIODevice::Append));
        return false;
    }
    TellWritten(FDialogs, AFileName);
    FDialogs.ShowMessage("Каталог игроков успешно обновлен");
    return true;
}
