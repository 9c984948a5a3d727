#include "savinglist.h"

#include "inifile.h"
#include "listview.h"
#include "messages.h"
#include "records.h"
#include "textfile.h"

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

void LoadList(TListView& list, const TIniFile& ini, TAppHandle* handle)
{
    list.BeginUpdate();
    list.Clear();
    for (const TIniEntry& entry : ini.ReadSection(list.SaveName)) {
        std::unique_ptr<TBaseClass> record = NewRecord(list.ListType, handle);
        if (!record)
            continue;
        record->SetID(entry.Key);
        record->ReadString(entry.Value);
        list.AddData(std::move(record));
    }
    list.EndUpdate();
}

} // namespace

TIniFile TSavingList::ToIni() const
{
    TIniFile ini;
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

bool TSavingList::SaveToFile(const QString& FName) const
{
    return WriteTextFile(FName, ToIni().ToText());
}

void TSavingList::LoadFromIni(const TIniFile& ini)
{
    for (const TItem& item : FItems) {
        if (auto* value = std::get_if<TInteger*>(&item)) {
            TInteger* v = *value;
            v->Value = ini.ReadInteger(ValuesSection, v->SectionName, v->Value);
            if (AppHandle)
                AppHandle->Perform(v->MessageName, v->Value);
        } else if (auto* text = std::get_if<TString*>(&item)) {
            (*text)->Value = ini.ReadString(ValuesSection, (*text)->SectionName, (*text)->Value);
        } else {
            LoadList(*std::get<TListView*>(item), ini, AppHandle);
        }
    }
}

TLoadResult TSavingList::LoadFromFile(const QString& FName)
{
    QString text;
    if (!ReadTextFile(FName, text))
        return TLoadResult::NotLoaded;
    TIniFile ini;
    bool clean = ini.Parse(text);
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
    return clean ? TLoadResult::Loaded : TLoadResult::Damaged;
}
