#include "savinglist.h"

#include "inifile.h"
#include "listview.h"
#include "messages.h"
#include "records.h"
#include "textfile.h"

#include <QHash>
#include <algorithm>

namespace {

const QString ValuesSection = QStringLiteral("Values");

std::unique_ptr<TBaseClass> NewRecord(const QString& kind, TAppHandle* handle)
{
    if (kind == "TScore")
        return std::make_unique<TScore>();
    if (kind == "TBrik")
        return std::make_unique<TBrik>();
    if (kind == "TPlayer")
        return std::make_unique<TPlayer>(handle, 0, nullptr);
    if (kind == "TPair")
        return std::make_unique<TPair>(handle);
    return nullptr;
}

// "Система очков:6;Список игроков:12;…": every list, also the empty ones that write no section.
QString IntegrityValue(const std::vector<TSavingList::TItem>& items)
{
    QStringList counts;
    for (const TSavingList::TItem& item : items)
        if (auto* list = std::get_if<TListView*>(&item))
            counts.append((*list)->SaveName + ':' + QString::number((*list)->Count()));
    return counts.join(';');
}

QHash<QString, int> ReadIntegrityValue(const QString& value)
{
    QHash<QString, int> counts;
    for (const QString& part : value.split(';', Qt::SkipEmptyParts)) {
        const qsizetype colon = part.lastIndexOf(':');
        bool ok = false;
        const int count = part.mid(colon + 1).toInt(&ok);
        if (colon > 0 && ok)
            counts.insert(part.left(colon).trimmed(), count);
    }
    return counts;
}

void LoadList(TListView& list, const std::vector<TIniEntry>& entries, TAppHandle* handle)
{
    list.BeginUpdate();
    list.Clear();
    for (const TIniEntry& entry : entries) {
        std::unique_ptr<TBaseClass> record = NewRecord(list.ListType, handle);
        if (!record)
            continue;
        record->SetID(entry.Key);
        record->ReadString(entry.Value);
        list.AddData(std::move(record));
    }
    list.EndUpdate();
}

// The damage of one list section: fewer entries than the integrity key names, or a record
// whose closing brace is missing (a file cut inside its line).
QString ListDamage(const QString& name, const std::vector<TIniEntry>& entries, int named)
{
    if (int(entries.size()) < named)
        return QString("\"%1\": %2 записей из %3").arg(name).arg(entries.size()).arg(named);
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!entries[i].Value.trimmed().endsWith('}'))
            return QString("\"%1\": запись %2 оборвана").arg(name).arg(i + 1);
    return QString();
}

} // namespace

const QString TSavingList::IntegrityKey = QStringLiteral("Записей в списках");

TIniFile TSavingList::ToIni() const
{
    TIniFile ini;
    // First in the file: a file cut anywhere after it still names what it held.
    ini.WriteString(ValuesSection, IntegrityKey, IntegrityValue(FItems));
    for (const TItem& item : FItems) {
        if (auto* value = std::get_if<TInteger*>(&item)) {
            ini.WriteInteger(ValuesSection, (*value)->SectionName, (*value)->Value);
        } else if (auto* text = std::get_if<TString*>(&item)) {
            ini.WriteString(ValuesSection, (*text)->SectionName, (*text)->Value);
        } else {
            const TListView* list = std::get<TListView*>(item);
            // Keys are not unique (a late entry's standings records all have 0): every
            // record is written, as the loader reads every entry.
            for (const auto& record : list->FCollection())
                ini.AppendString(list->SaveName, record->GetID(), record->WriteString());
        }
    }
    return ini;
}

bool TSavingList::SaveToFile(const QString& FName)
{
    const QByteArray bytes = EncodeText(ToIni().ToText());
    if (!WriteFileAtomically(FName, bytes))
        return false;
    Stamp = StampOf(FName, bytes);
    return true;
}

void TSavingList::LoadFromIni(const TIniFile& ini)
{
    Damage.clear();
    const QHash<QString, int> named =
        ReadIntegrityValue(ini.ReadString(ValuesSection, IntegrityKey, QString()));
    for (const TItem& item : FItems) {
        if (auto* value = std::get_if<TInteger*>(&item)) {
            TInteger* v = *value;
            v->Value = ini.ReadInteger(ValuesSection, v->SectionName, v->Value);
            if (v->Value < v->Low || v->Value > v->High) {
                Damage.append(QString("%1=%2 (допустимо %3–%4)")
                                  .arg(v->SectionName)
                                  .arg(v->Value)
                                  .arg(v->Low)
                                  .arg(v->High));
                v->Value = std::clamp(v->Value, v->Low, v->High);
            }
            if (AppHandle)
                AppHandle->Perform(v->MessageName, v->Value);
        } else if (auto* text = std::get_if<TString*>(&item)) {
            (*text)->Value = ini.ReadString(ValuesSection, (*text)->SectionName, (*text)->Value);
        } else {
            TListView& list = *std::get<TListView*>(item);
            const std::vector<TIniEntry> entries = ini.ReadSection(list.SaveName);
            const QString damage = ListDamage(list.SaveName, entries, named.value(list.SaveName));
            if (!damage.isEmpty())
                Damage.append(damage);
            LoadList(list, entries, AppHandle);
        }
    }
}

TLoadResult TSavingList::LoadFromFile(const QString& FName)
{
    Damage.clear();
    QByteArray bytes;
    if (!ReadFileBytes(FName, bytes))
        return TLoadResult::NotLoaded;
    TIniFile ini;
    bool clean = ini.Parse(DecodeText(bytes));
    // Every file the program writes starts with its values. Without them the file is
    // something else (a catalog, a picture) and would only empty the lists of the tournament
    // in memory.
    if (!ini.SectionExists(ValuesSection))
        return TLoadResult::NotLoaded;
    // A stray line elsewhere is skipped as other programs skip it; among a list's records it
    // is a record lost.
    for (const TItem& item : FItems)
        if (auto* list = std::get_if<TListView*>(&item))
            clean = clean && !ini.HasStrayLines((*list)->SaveName);
    LoadFromIni(ini);
    Stamp = StampOf(FName, bytes);
    if (!clean)
        Damage.prepend("строки, которые не являются записями");
    return Damage.isEmpty() ? TLoadResult::Loaded : TLoadResult::Damaged;
}
