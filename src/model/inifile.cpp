#include "inifile.h"

namespace {

QString Fold(const QString& name)
{
    return name.toCaseFolded();
}

QString Unquote(QString value)
{
    value = value.trimmed();
    if (value.size() >= 2 &&
        ((value.startsWith('"') && value.endsWith('"')) || (value.startsWith('\'') && value.endsWith('\''))))
        value = value.mid(1, value.size() - 2);
    return value;
}

// A line break inside a value would cut the entry in two.
QString SingleLine(QString value)
{
    value.replace("\r\n", " ");
    value.replace('\r', ' ');
    value.replace('\n', ' ');
    return value;
}

} // namespace

bool TIniFile::Parse(const QString& text)
{
    FSections.clear();
    FSectionIndex.clear();
    FRepeated.clear();
    FLastSection = -1;
    bool clean = true;
    // Sections are found again by index: a new section may move the others.
    int current = -1;
    // CR LF, LF and a lone CR (old Mac editors) all end a line.
    QString normalized = text;
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalized.replace('\r', '\n');
    const QStringList lines = normalized.split('\n');
    for (qsizetype number = 0; number < lines.size(); ++number) {
        const QString& line = lines[number];
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(';'))
            continue;
        if (trimmed.startsWith('[')) {
            const qsizetype close = trimmed.indexOf(']');
            if (close < 0)
                clean = false;
            const QString name = trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
            if (Find(name))
                FRepeated.push_back({name, int(number + 1)});
            Section(name);
            current = FLastSection;
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (current < 0)
            continue;
        if (eq < 0) {
            FSections[size_t(current)].StrayLines = true;
            continue;
        }
        Append(FSections[size_t(current)], line.left(eq).trimmed(), line.mid(eq + 1), int(number + 1));
    }
    return clean;
}

QString TIniFile::ToText() const
{
    QString text;
    for (const TSection& section : FSections) {
        text += '[' + section.Name + "]\r\n";
        for (const TIniEntry& entry : section.Entries)
            text += entry.Key + '=' + entry.Value + "\r\n";
    }
    return text;
}

const TIniFile::TSection* TIniFile::Find(const QString& section) const
{
    const auto it = FSectionIndex.constFind(Fold(section));
    return it == FSectionIndex.constEnd() ? nullptr : &FSections[*it];
}

TIniFile::TSection& TIniFile::Section(const QString& section)
{
    if (FLastSection >= 0 && FSections[FLastSection].Name == section)
        return FSections[FLastSection];
    const QString folded = Fold(section);
    const auto it = FSectionIndex.constFind(folded);
    if (it != FSectionIndex.constEnd()) {
        FLastSection = *it;
    } else {
        FLastSection = int(FSections.size());
        FSectionIndex.insert(folded, FLastSection);
        FSections.push_back(TSection{section, {}, {}});
    }
    return FSections[FLastSection];
}

int TIniFile::TSection::IndexOf(const QString& key) const
{
    for (; Indexed < Entries.size(); ++Indexed) {
        const QString folded = Fold(Entries[Indexed].Key);
        if (!Index.contains(folded))
            Index.insert(folded, int(Indexed));
    }
    return Index.value(Fold(key), -1);
}

void TIniFile::Append(TSection& section, const QString& key, const QString& value, int line)
{
    section.Entries.push_back(TIniEntry{key, value, line});
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& def) const
{
    const TSection* s = Find(section);
    if (!s)
        return def;
    const int index = s->IndexOf(key);
    return index < 0 ? def : Unquote(s->Entries[index].Value);
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int def) const
{
    bool ok = false;
    const int value = ReadString(section, key, QString()).toInt(&ok, 10);
    return ok ? value : def;
}

std::vector<TIniEntry> TIniFile::ReadSection(const QString& section) const
{
    const TSection* s = Find(section);
    return s ? s->Entries : std::vector<TIniEntry>{};
}

bool TIniFile::HasStrayLines(const QString& section) const
{
    const TSection* s = Find(section);
    return s && s->StrayLines;
}

bool TIniFile::SectionExists(const QString& section) const
{
    return Find(section) != nullptr;
}

int TIniFile::LineOf(const QString& section, const QString& key) const
{
    const TSection* s = Find(section);
    const int index = s ? s->IndexOf(key) : -1;
    return index < 0 ? 0 : s->Entries[size_t(index)].Line;
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    TSection& s = Section(section);
    const int index = s.IndexOf(key);
    if (index >= 0)
        s.Entries[index].Value = SingleLine(value);
    else
        Append(s, key, SingleLine(value));
}

void TIniFile::WriteInteger(const QString& section, const QString& key, int value)
{
    WriteString(section, key, QString::number(value));
}

void TIniFile::AppendString(const QString& section, const QString& key, const QString& value)
{
    Append(Section(section), key, SingleLine(value));
}
