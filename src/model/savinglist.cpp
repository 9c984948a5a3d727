#include "savinglist.h"

#include "inifile.h"
#include "listview.h"
#include "messages.h"
#include "numbertext.h"
#include "records.h"
#include "textfile.h"

#include <QHash>
#include <algorithm>
#include <array>

namespace {

const QString ValuesSection = QStringLiteral("Values");
// The part of the integrity key's value that sums up every other line of the file.
const QString ChecksumName = QStringLiteral("Контрольная сумма");

// CRC-32: unlike a hash cut short, it notices for certain any change of up to four bytes in a row.
// A byte at a time through a table, and on from where the bytes before left it: every change of
// the tournament sums its whole text.
quint32 Crc32(quint32 crc, const QByteArray& bytes)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int bit = 0; bit < 8; ++bit)
                c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (const char c : bytes)
        crc = (crc >> 8) ^ table[(crc ^ quint8(c)) & 0xFFu];
    return ~crc;
}

// Where the integrity key's line starts in the text and where the line after it starts; -1
// for a text without the key.
std::pair<qsizetype, qsizetype> KeyLine(const QString& text)
{
    const QString head = TSavingList::IntegrityKey + '=';
    qsizetype start =
        text.startsWith(head, Qt::CaseInsensitive) ? 0 : text.indexOf('\n' + head, 0, Qt::CaseInsensitive);
    if (start < 0)
        return {-1, -1};
    if (text[start] == '\n')
        ++start;
    const qsizetype next = text.indexOf('\n', start);
    return {start, next < 0 ? text.size() : next + 1};
}

// The checksum of every line of the text but the integrity key's.
QString Checksum(const QString& text, std::pair<qsizetype, qsizetype> keyLine)
{
    const QStringView all(text);
    const quint32 before = Crc32(0, all.left(keyLine.first).toUtf8());
    return QString::number(Crc32(before, all.mid(keyLine.second).toUtf8()), 16).rightJustified(8, '0');
}

// The checksum the key's line names; empty when it names none (a file of an older version).
QString StoredChecksum(const QString& keyLine)
{
    for (const QString& part : keyLine.split(';'))
        if (part.trimmed().startsWith(ChecksumName + ':'))
            return part.trimmed().mid(ChecksumName.size() + 1).trimmed();
    return QString();
}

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

// The lines of the records made, in the list's order.
std::vector<int> LoadList(TListView& list, const std::vector<TIniEntry>& entries, TAppHandle* handle)
{
    std::vector<int> lines;
    list.BeginUpdate();
    list.Clear();
    for (const TIniEntry& entry : entries) {
        std::unique_ptr<TBaseClass> record = NewRecord(list.ListType, handle);
        if (!record)
            continue;
        record->SetID(entry.Key);
        record->ReadString(entry.Value);
        list.AddData(std::move(record));
        lines.push_back(entry.Line);
    }
    list.EndUpdate();
    return lines;
}

// The fields of a kind's record line that hold numbers; names, levels and codes do not.
std::vector<int> NumberFields(const QString& kind)
{
    if (kind == "TBrik")
        return {2};
    if (kind == "TScore")
        return {0, 2, 3, 4, 5};
    if (kind == "TPlayer")
        return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    if (kind == "TPair")
        return {0, 1, 2, 3, 4, 5, 6, 7, 8};
    return {};
}

// A field meant for a number that holds other text, or a number no record has ("nan", "inf"):
// the record would read 0 there without a word, and a game would turn into a bye. An empty
// field is a 0 written so (a bye's second player). The first such record, and how many.
// "-12", "3.5": nearly every field, told without parsing it; anything else is parsed.
bool PlainNumber(QStringView field)
{
    qsizetype i = field.startsWith('-') ? 1 : 0;
    const qsizetype digits = i;
    while (i < field.size() && field[i] >= '0' && field[i] <= '9')
        ++i;
    if (i == digits || i - digits > 9)
        return false;
    if (i < field.size() && (field[i] == '.' || field[i] == ',')) {
        const qsizetype point = ++i;
        while (i < field.size() && field[i] >= '0' && field[i] <= '9')
            ++i;
        if (i == point)
            return false;
    }
    return i == field.size();
}

QString BadNumbers(const TListView& list, const std::vector<TIniEntry>& entries)
{
    const std::vector<int> numbers = NumberFields(list.ListType);
    if (numbers.empty())
        return QString();
    QString first;
    int count = 0;
    for (const TIniEntry& entry : entries) {
        // The fields as views: a record line is split by TABs and braces, the braces themselves
        // left out, without a copy of the line.
        std::vector<QStringView> fields;
        const QStringView line(entry.Value);
        qsizetype start = 0;
        for (qsizetype i = 0; i <= line.size(); ++i) {
            if (i < line.size() && line[i] == '{') {
                start = i + 1;
            } else if (i == line.size() || line[i] == '\t' || line[i] == '}') {
                fields.push_back(line.mid(start, i - start));
                start = i + 1;
            }
        }
        for (const int index : numbers) {
            const QStringView field =
                size_t(index) < fields.size() ? fields[size_t(index)].trimmed() : QStringView();
            if (field.isEmpty() || PlainNumber(field) || IsFloatText(field.toString()))
                continue;
            if (count++ == 0)
                first = DamageAtLine(entry.Line, QString("\"%1\": в поле %2 не число: %3")
                                                     .arg(list.SaveName)
                                                     .arg(index + 1)
                                                     .arg(field.toString()));
            break;
        }
    }
    return count > 1 ? first + QString(" (всего записей: %1)").arg(count) : first;
}

// Participants and scoring rows are found by their key: a second entry with one makes the
// records that name it ambiguous. Keys of pairs and standings records may repeat.
QString RepeatedKey(const TListView& list, const std::vector<TIniEntry>& entries)
{
    if (list.ListType != "TBrik" && list.ListType != "TScore")
        return QString();
    QHash<QString, int> first;
    for (const TIniEntry& entry : entries) {
        const QString key = entry.Key.trimmed();
        if (const auto it = first.constFind(key); it != first.cend())
            return DamageAtLine(
                entry.Line,
                QString("ключ %1 раздела \"%2\" повторяется (строка %3)").arg(key, list.SaveName).arg(*it));
        first.insert(key, entry.Line);
    }
    return QString();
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
const QString TSavingList::DamageMarkKey = QStringLiteral("Сохранен из поврежденного файла");

QString DamageAtLine(int line, const QString& what)
{
    return line > 0 ? QString("строка %1: %2").arg(line).arg(what) : what;
}

TIniFile TSavingList::ToIni() const
{
    TIniFile ini;
    // First in the file: a file cut anywhere after it still names what it held.
    ini.WriteString(ValuesSection, IntegrityKey, IntegrityValue(FItems));
    if (!DamageMark.isEmpty())
        ini.WriteString(ValuesSection, DamageMarkKey, DamageMark);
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

QString TSavingList::SealedText() const
{
    QString text = ToIni().ToText();
    const auto keyLine = KeyLine(text);
    // Before the line's CR LF, which the sum leaves out with the rest of the line.
    text.insert(keyLine.second - 2, ';' + ChecksumName + ':' + Checksum(text, keyLine));
    return text;
}

bool TSavingList::SaveToFile(const QString& FName)
{
    const QByteArray bytes = EncodeText(SealedText());
    if (!WriteFileAtomically(FName, bytes))
        return false;
    Stamp = StampOf(FName, bytes);
    return true;
}

void TSavingList::LoadFromIni(const TIniFile& ini)
{
    Damage.clear();
    ChecksumDamage.clear();
    ValueLines.clear();
    RecordLines.clear();
    for (const TRepeatedSection& repeated : ini.RepeatedSections())
        Damage.append(DamageAtLine(repeated.Line, QString("раздел [%1] повторяется").arg(repeated.Name)));
    DamageMark = ini.ReadString(ValuesSection, DamageMarkKey, QString());
    if (!DamageMark.isEmpty())
        Damage.append(DamageAtLine(ini.LineOf(ValuesSection, DamageMarkKey),
                                   "сохранен из поврежденного файла (" + DamageMark + ")"));
    const QHash<QString, int> named =
        ReadIntegrityValue(ini.ReadString(ValuesSection, IntegrityKey, QString()));
    for (const TItem& item : FItems) {
        if (auto* value = std::get_if<TInteger*>(&item)) {
            TInteger* v = *value;
            const int line = ini.LineOf(ValuesSection, v->SectionName);
            ValueLines.insert(v->SectionName, line);
            const QString stored = ini.ReadString(ValuesSection, v->SectionName, QString());
            bool number = false;
            stored.toInt(&number, 10);
            if (line > 0 && !number)
                Damage.append(
                    DamageAtLine(line, QString("%1=%2 (не целое число)").arg(v->SectionName, stored)));
            v->Value = ini.ReadInteger(ValuesSection, v->SectionName, v->Value);
            if (v->Value < v->Low || v->Value > v->High) {
                Damage.append(DamageAtLine(line, QString("%1=%2 (допустимо %3–%4)")
                                                     .arg(v->SectionName)
                                                     .arg(v->Value)
                                                     .arg(v->Low)
                                                     .arg(v->High)));
                v->Value = std::clamp(v->Value, v->Low, v->High);
            }
            if (AppHandle)
                AppHandle->Perform(v->MessageName, v->Value);
        } else if (auto* text = std::get_if<TString*>(&item)) {
            (*text)->Value = ini.ReadString(ValuesSection, (*text)->SectionName, (*text)->Value);
            ValueLines.insert((*text)->SectionName, ini.LineOf(ValuesSection, (*text)->SectionName));
        } else {
            TListView& list = *std::get<TListView*>(item);
            const std::vector<TIniEntry> entries = ini.ReadSection(list.SaveName);
            for (const QString& damage : {ListDamage(list.SaveName, entries, named.value(list.SaveName)),
                                          RepeatedKey(list, entries), BadNumbers(list, entries)})
                if (!damage.isEmpty())
                    Damage.append(damage);
            RecordLines.insert(list.SaveName, LoadList(list, entries, AppHandle));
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
    const QString text = DecodeText(bytes);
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
    Stamp = StampOf(FName, bytes);
    if (!clean)
        Damage.prepend("строки, которые не являются записями");
    // A file without the sum (an older version's, another program's) is checked by what it holds.
    const auto keyLine = KeyLine(text);
    const QString stored = keyLine.first < 0
                               ? QString()
                               : StoredChecksum(text.mid(keyLine.first, keyLine.second - keyLine.first));
    if (!stored.isEmpty() && stored.compare(Checksum(text, keyLine), Qt::CaseInsensitive) != 0)
        ChecksumDamage = DamageAtLine(ini.LineOf(ValuesSection, IntegrityKey),
                                      "контрольная сумма не сходится: файл изменен после сохранения");
    return Damage.isEmpty() && ChecksumDamage.isEmpty() ? TLoadResult::Loaded : TLoadResult::Damaged;
}
