/*
 * Wraps a TListView of TBrik entries, and the constructor wires its filter, sort, cell text and
 * check-mark callbacks to this class. LoadCatalog splits the file with CatalogLines and parses
 * each line with ReadEntry. Each entry is numbered by its line position, and the tournament's
 * known players get checked. Check marks go to the tournament through lvItemChecked for single
 * changes and through EnterEntries for bulk entry; a refusal puts the mark back. Edits set
 * IsDataChange. SaveCatalog clears it after writing through a temporary file, and WMCloseFrame
 * offers to save while it is set.
 */
#include "catalog.h"

#include "model/messages.h"
#include "model/numbertext.h"
#include "model/textfile.h"

#include <QFile>
#include <QLocale>
#include <QSet>
#include <algorithm>
#include <filesystem>

namespace {

// Uses only > and <, so values that are neither, such as equal ones, give 0.
template <class T> int Compare(const T& a, const T& b)
{
    return a > b ? 1 : (a < b ? -1 : 0);
}

QString Quoted(const QString& name)
{
    return "'" + name + "'";
}

} // namespace

TCatalog::TCatalog(TAppHandle* appHandle, TDialogService* dialogs)
    : FAppHandle(appHandle), FDialogs(dialogs),
      FList({"Номер", "ФИО", "Разряд", "Рейтинг", "Пол", "Лига", "Федерация"})
{
    FList.ListType = "TBrik";
    FList.SetWidths({5, 20, 5, 5, 5, 5, 5});
    // The static casts rest on the list holding only TBrik entries.
    FList.ItemFilter = [this](const TBaseClass* d) { return CatalogFilter(static_cast<const TBrik*>(d)); };
    FList.OnCompare = [this](const TBaseClass* a, const TBaseClass* b) {
        return lvCompare(static_cast<const TBrik*>(a), static_cast<const TBrik*>(b));
    };
    FList.OnData = [](const TBaseClass* d) {
        const auto* b = static_cast<const TBrik*>(d);
        return QStringList{b->FIO,
                           LevelName(b->Level),
                           FloatText(b->Rating),
                           SexText(qBound(0, b->Sex, 1)),
                           LeagueText(qBound(0, b->League, 1)),
                           b->Federation};
    };
    FList.OnChecked = [](const TBaseClass* d) { return static_cast<const TBrik*>(d)->Checked; };
}

QStringList TCatalog::CatalogLines(QString text)
{
    // CRLF is replaced first so it counts as one break, not two. "a\r\nb\rc\n" becomes
    // "a\nb\nc\n", then the lines a, b, c and a final empty one that is dropped. Blank lines in
    // the middle stay. Empty text yields no lines.
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    QStringList lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the break after the last line ends it, it starts no entry
    return lines;
}

bool TCatalog::ReadEntry(const QString& line, TBrik& entry)
{
    QStringView body(line);
    // At most one brace is stripped from each end.
    if (body.startsWith('{'))
        body = body.mid(1);
    if (body.endsWith('}'))
        body.chop(1);
    QList<QStringView> fields = body.split('\t');
    // A line without braces may end with the TAB of its last field.
    if (!line.endsWith('}') && fields.size() == 8 && fields.last().isEmpty())
        fields.removeLast();
    // With no brace inside and at most seven fields, the whole line goes to ReadString unchanged,
    // braces included, and counts as read.
    if (!body.contains('{') && !body.contains('}') && fields.size() <= 7) {
        entry.ReadString(line);
        return true;
    }
    // The last six fields are the values after the name; what comes before them is the name.
    const qsizetype named = std::max<qsizetype>(1, fields.size() - 6);
    QStringList name, rest;
    for (qsizetype i = 0; i < fields.size(); ++i)
        (i < named ? name : rest) << fields[i].toString();
    QString values = rest.join('\t');
    values.remove('{');
    values.remove('}');
    entry.ReadString("{\t" + values + "}");
    // Set after ReadString, so this name replaces the one it parsed.
    entry.FIO = name.join(' ');
    return false;
}

bool TCatalog::LoadCatalog(const QString& FileName)
{
    // An oversized file is refused before any reading, and the list is left as it was.
    if (FileTooLarge(FileName)) {
        FDialogs->ShowMessage(TooLargeMessage(FileName));
        return false;
    }
    QString text;
    if (!ReadTextFile(FileName, text)) {
        // The file is opened here only so the message can carry Qt's error text.
        QFile file(FileName);
        file.open(QIODevice::ReadOnly);
        FDialogs->ShowMessage(file.errorString() + "\r\n" + FileName);
        return false;
    }
    QStringList unread;
    FList.BeginUpdate();
    for (const QString& line : CatalogLines(text)) {
        auto entry = std::make_unique<TBrik>();
        if (!ReadEntry(line, *entry))
            unread << QString::number(FList.Count() + 1);
        // Lines that were not read cleanly still take their line position as the number.
        entry->CatalogNumber = FList.Count() + 1;
        FList.AddData(std::move(entry));
    }
    FList.RefreshAll();
    std::vector<TBrik*> entries;
    // Only the rows the list shows after RefreshAll are looked up. BriksExist answers per row, in
    // the same order. Without an app handle, every row is left unchecked.
    for (int r = 0; r < FList.RowCount(); ++r)
        entries.push_back(FList.RowAs<TBrik>(r));
    const std::vector<int> known =
        FAppHandle ? FAppHandle->BriksExist(entries) : std::vector<int>(entries.size(), 0);
    for (size_t i = 0; i < entries.size(); ++i)
        entries[i]->Checked = known[i] != 0;
    FList.RefreshItems();
    FList.EndUpdate();
    if (!unread.isEmpty())
        FDialogs->ShowMessage(
            "Строки каталога " + FileName + " не прочитаны как записи: " + unread.join(", ") +
            ".\r\nФигурные скобки и табуляция в ФИО не сохраняются: исправьте имена этих игроков.");
    return true;
}

bool TCatalog::CheckAndLoad(const QString& FileName)
{
    // An empty list is replaced without asking.
    if (FList.Count() > 0 &&
        FDialogs->Ask("Загрузить новый список игроков?", "Предупреждение", TButtons::OkCancel) != TAnswer::Ok)
        return false;
    Clear();
    LoadCatalog(FileName);
    return true;
}

void TCatalog::Clear()
{
    FFilter = TCatalogFilter();
    FList.Clear();
}

QString TCatalog::TempName(const QString& FileName)
{
    QString temp = FileName;
    // Replaces every case-sensitive occurrence: "a.txt.txt" becomes "a.$$$.$$$", while "a.TXT" is
    // unchanged and gets "a.TXT.$$$".
    temp.replace(".txt", ".$$$");
    // Without ".txt" the temporary file would be the catalog itself.
    return temp == FileName ? FileName + ".$$$" : temp;
}

QString TCatalog::CatalogText(const TListView& list)
{
    QString text;
    // Walks the collection, not the shown rows. Hidden and sorted entries are written in their
    // added order, each line ending with CRLF.
    for (const auto& entry : list.FCollection())
        text += entry->WriteString() + "\r\n";
    return text;
}

bool TCatalog::SaveCatalog()
{
    // The name is asked for only when there is none. A cancelled dialog gives an empty name and
    // false. A name once given stays in ActualCatalog, even if overwriting is then declined.
    if (ActualCatalog.isEmpty() && AskFileName)
        ActualCatalog = AskFileName();
    if (ActualCatalog.isEmpty())
        return false;
    const QString name = ActualCatalog;
    if (QFile::exists(name) && FDialogs->Ask("Файл " + Quoted(name) + " существует.\r\n Перезаписать?",
                                             "Подтверждение", TButtons::YesNo) != TAnswer::Yes)
        return false;
    const QString temp = TempName(name);
    // The old catalog is replaced only by a complete new one.
    bool saved = WriteTextFile(temp, CatalogText(FList));
    if (saved) {
        std::error_code error;
        // UTF-16 paths: a narrow string would lose Cyrillic folder names on Windows.
        std::filesystem::rename(std::filesystem::path(temp.toStdU16String()),
                                std::filesystem::path(name.toStdU16String()), error);
        saved = !error;
    }
    // The temporary file is removed in every case. After a successful rename there is nothing left
    // under that name.
    QFile::remove(temp);
    if (!saved) {
        FDialogs->ShowMessage("Не удалось получить доступ к файлу " + Quoted(name), "Нет доступа к файлу");
        return false;
    }
    FDialogs->ShowMessage("Список игроков сохранен в файле " + Quoted(name), "Успешно");
    // Cleared only after a successful save, so WMCloseFrame still offers to save after a failure.
    IsDataChange = false;
    return true;
}

void TCatalog::SetFilter(const TCatalogFilter& filter)
{
    FFilter = filter;
    FList.RefreshAll();
}

bool TCatalog::CatalogFilter(const TBrik* entry) const
{
    // Text parts match case-insensitively in the default locale, and an empty part matches
    // anything. A choice of -1 matches any value.
    const QLocale locale;
    const auto contains = [&locale](const QString& text, const QString& part) {
        return part.isEmpty() || locale.toUpper(text).contains(locale.toUpper(part));
    };
    return contains(entry->FIO, FFilter.FIO) && (FFilter.Sex < 0 || FFilter.Sex == entry->Sex) &&
           (FFilter.Level < 0 || FFilter.Level == entry->Level) &&
           (FFilter.League < 0 || FFilter.League == entry->League) &&
           contains(entry->Federation, FFilter.Federation);
}

int TCatalog::lvCompare(const TBrik* a, const TBrik* b) const
{
    int c = 0;
    // Keys 1 to 7 follow the columns. Any other key makes all entries compare equal. A direction
    // of -1 reverses the order.
    switch (FList.FSortKey) {
    case 1:
        c = Compare(a->CatalogNumber, b->CatalogNumber);
        break;
    case 2: // code unit by code unit
        c = Compare(a->FIO, b->FIO);
        break;
    case 3:
        c = Compare(a->Level, b->Level);
        break;
    case 4:
        c = Compare(a->Rating, b->Rating);
        break;
    case 5:
        c = Compare(a->Sex, b->Sex);
        break;
    case 6:
        c = Compare(a->League, b->League);
        break;
    case 7:
        c = Compare(a->Federation, b->Federation);
        break;
    default:
        break;
    }
    return c * FList.FSortDirection;
}

bool TCatalog::lvItemChecked(TBrik* entry, bool checked)
{
    // Without an app handle every change is refused. Checking an entry whose name cannot be stored
    // is refused without asking the tournament. Otherwise a nonzero answer from CheckCatalog
    // refuses. Unchecking never checks the name.
    const bool refused = !FAppHandle || (checked && !StorableText(entry->FIO)) ||
                         FAppHandle->CheckCatalog(entry, checked ? 1 : 0) != 0;
    // A refused change puts back the mark as it was before the request.
    entry->Checked = refused ? !checked : checked;
    if (refused && checked)
        ShowRefusal(*entry);
    else if (refused)
        ShowRefusal(checked);
    FList.RefreshItems();
    return !refused;
}

void TCatalog::ShowRefusal(bool checked) const
{
    FDialogs->ShowMessage(checked ? "Невозможно добавить игрока т.к. он уже добавлен"
                                  : "Невозможно удалить игрока т.к. уже есть с ним игры");
}

void TCatalog::ShowRefusal(const TBrik& entry) const
{
    if (StorableText(entry.FIO))
        ShowRefusal(true);
    else
        FDialogs->ShowMessage("Невозможно добавить игрока '" + entry.FIO +
                              "': фигурные скобки и табуляция в ФИО не сохраняются");
}

std::vector<TBrik*> TCatalog::EnterEntries(const std::vector<TBrik*>& entries)
{
    // An entry named twice is entered once, as checking it again would ask nothing.
    QSet<const TBrik*> named;
    std::vector<TBrik*> unchecked;
    std::vector<TBrik*> refused;
    // Already checked entries are skipped. Entries whose names cannot be stored are refused
    // without asking the tournament.
    for (TBrik* entry : entries)
        if (!entry->Checked && !named.contains(entry)) {
            named.insert(entry);
            (StorableText(entry->FIO) ? unchecked : refused).push_back(entry);
        }
    if (unchecked.empty())
        return refused;
    const std::vector<int> results =
        FAppHandle ? FAppHandle->EnterCatalog(unchecked) : std::vector<int>(unchecked.size(), 1);
    for (size_t i = 0; i < unchecked.size(); ++i) {
        unchecked[i]->Checked = results[i] == 0;
        if (results[i] != 0)
            refused.push_back(unchecked[i]);
    }
    FList.RefreshItems();
    return refused;
}

bool TCatalog::SetChecked(TBrik* entry, bool checked)
{
    // An unchanged mark returns true at once, without calling lvItemChecked.
    return entry->Checked == checked || lvItemChecked(entry, checked);
}

void TCatalog::Checking(bool Select, TBrik* entry)
{
    // Clearing the filter first makes every entry a shown row.
    SetFilter(TCatalogFilter());
    if (entry) {
        SetChecked(entry, Select);
        return;
    }
    std::vector<TBrik*> rows;
    for (int r = 0; r < FList.RowCount(); ++r)
        rows.push_back(FList.RowAs<TBrik>(r));
    if (!Select) {
        // Unchecked one at a time, and lvItemChecked shows each refusal itself.
        for (TBrik* row : rows)
            SetChecked(row, false);
        return;
    }
    // Refusals are shown after the single pass, one message per entry.
    for (const TBrik* refused : EnterEntries(rows))
        ShowRefusal(*refused);
}

TBrik* TCatalog::FoundBrik(const TBrik* brik) const
{
    const QString line = brik->WriteString();
    // Only shown rows are searched, and the first row with an equal record line wins.
    for (int r = 0; r < FList.RowCount(); ++r)
        if (FList.Row(r)->WriteString() == line)
            return FList.RowAs<TBrik>(r);
    return nullptr;
}

std::unique_ptr<TBrik> TCatalog::NewEntry() const
{
    auto entry = std::make_unique<TBrik>();
    // The number follows the last one, as in loading: with 40 entries the new one is 41.
    entry->CatalogNumber = FList.Count() + 1;
    entry->Rating = 1200;
    return entry;
}

TBrik* TCatalog::AddEntry(std::unique_ptr<TBrik> entry)
{
    TBrik* added = entry.get();
    // The list takes ownership. The returned pointer stays valid while the entry is in the list.
    FList.AddData(std::move(entry));
    IsDataChange = true;
    return added;
}

void TCatalog::EntryChanged()
{
    IsDataChange = true;
    FList.RefreshItems();
    if (FAppHandle)
        FAppHandle->WMBrikChange();
}

bool TCatalog::DeleteEntry(TBrik* entry)
{
    if (FDialogs->Ask("Удалить игрока " + Quoted(entry->FIO) + "?", "Подтверждение", TButtons::OkCancel) !=
        TAnswer::Ok)
        return false;
    IsDataChange = true;
    // A refused uncheck is shown, but the entry is removed all the same.
    SetChecked(entry, false);
    FList.RemoveData(entry);
    return true;
}

void TCatalog::WMCloseFrame()
{
    // Cancel or a failed save lets the window close anyway, with IsDataChange still set.
    if (IsDataChange && FDialogs->Ask("Список игроков изменен. Сохранить изменения?", "Данные изменены",
                                      TButtons::OkCancel) == TAnswer::Ok)
        SaveCatalog();
}
