/*
 * Keeps the whole text in FText and every entry as offsets into it, so reading a file copies no
 * key or value. Parse walks the lines once, and a heading met again maps to its first section. A
 * write appends "key=value" to the end of FText and points the entry there. The old bytes stay in
 * FText unused until ToText rebuilds the text from the entries, section by section. Names are
 * case-folded for every lookup, and each section's key index is built only when IndexOf first
 * needs it.
 */
#include "inifile.h"

#include "inilines.h"

namespace {

QString Fold(const QString& name)
{
    // Case folding makes "Players" and "PLAYERS" one section and one key.
    return name.toCaseFolded();
}

QString Unquote(QString value)
{
    // Blanks go before the quotes are checked: ' "a b" ' reads as a b. Mixed quotes such as "a'
    // are kept, and so is a lone quote, which is shorter than 2.
    value = value.trimmed();
    if (value.size() >= 2 &&
        ((value.startsWith('"') && value.endsWith('"')) || (value.startsWith('\'') && value.endsWith('\''))))
        value = value.mid(1, value.size() - 2);
    return value;
}

// A line break inside a value would cut the entry in two.
QString SingleLine(QString value)
{
    // CR LF is replaced first so it becomes one space, not two.
    value.replace("\r\n", " ");
    value.replace('\r', ' ');
    value.replace('\n', ' ');
    return value;
}

} // namespace

bool TIniFile::Parse(const QString& text)
{
    // Every member is reset, so a second Parse starts from nothing.
    FText = text;
    FEntries.clear();
    FSections.clear();
    FSectionIndex.clear();
    FRepeated.clear();
    FLastSection = -1;
    bool clean = true;
    int current = -1;
    // Every entry has its "=": reserving for them spares the copies of a growing list.
    FEntries.reserve(std::size_t(FText.count('=')));
    ForEachIniLine(FText, [&](const TIniLine& line) {
        switch (line.Kind) {
        case TIniLine::Blank:
            break;
        case TIniLine::Heading: {
            clean = clean && line.Closed;
            const QString name = line.Name.toString();
            // Find runs before Section so that a heading already seen is recorded, with its line,
            // before its entries join the first section.
            if (Find(name) >= 0)
                FRepeated.push_back({name, line.Number});
            current = Section(name);
            break;
        }
        case TIniLine::Stray:
            // Stray lines and entries above the first heading belong to no section and are
            // dropped.
            if (current >= 0)
                FSections[size_t(current)].StrayLines = true;
            break;
        case TIniLine::Entry:
            if (current >= 0)
                FEntries.push_back({quint32(line.Start), quint32(line.Start + line.Eq),
                                    quint32(line.Start + line.Text.size()), quint32(current),
                                    quint32(line.Number)});
            break;
        }
    });
    return clean;
}

QString TIniFile::Key(const TEntry& entry) const
{
    return QStringView(FText).mid(entry.Start, entry.Eq - entry.Start).trimmed().toString();
}

QString TIniFile::Value(const TEntry& entry) const
{
    // The value is returned raw, neither trimmed nor unquoted; ReadString does both, ReadSection
    // neither.
    return FText.mid(entry.Eq + 1, entry.End - entry.Eq - 1);
}

QString TIniFile::ToText() const
{
    QString text;
    // Every section gets its heading, even an empty one. Within a section the entries keep their
    // FEntries order, and blank, comment and stray lines are not written back.
    for (std::size_t s = 0; s < FSections.size(); ++s) {
        text += '[' + FSections[s].Name + "]\r\n";
        for (const TEntry& entry : FEntries) {
            if (entry.Section != s)
                continue;
            text += Key(entry);
            text += '=';
            text += QStringView(FText).mid(entry.Eq + 1, entry.End - entry.Eq - 1);
            text += QStringLiteral("\r\n");
        }
    }
    return text;
}

int TIniFile::Find(const QString& section) const
{
    return FSectionIndex.value(Fold(section), -1);
}

int TIniFile::Section(const QString& section)
{
    // This fast path compares exact names; a name differing only in case falls through to the
    // folded hash.
    if (FLastSection >= 0 && FSections[FLastSection].Name == section)
        return FLastSection;
    const QString folded = Fold(section);
    const auto it = FSectionIndex.constFind(folded);
    if (it != FSectionIndex.constEnd()) {
        FLastSection = *it;
    } else {
        FLastSection = int(FSections.size());
        FSectionIndex.insert(folded, FLastSection);
        // The section keeps the spelling of its first heading.
        FSections.push_back(TSection{section, {}, 0, false});
    }
    return FLastSection;
}

int TIniFile::IndexOf(int section, const QString& key) const
{
    const TSection& s = FSections[size_t(section)];
    // Indexed resumes where the last lookup stopped, so entries appended since are indexed on the
    // next lookup. Only the first entry of a folded key is stored, so duplicate keys resolve to
    // the first.
    for (; s.Indexed < FEntries.size(); ++s.Indexed) {
        const TEntry& entry = FEntries[s.Indexed];
        if (entry.Section != quint32(section))
            continue;
        const QString folded = Fold(Key(entry));
        if (!s.Index.contains(folded))
            s.Index.insert(folded, int(s.Indexed));
    }
    return s.Index.value(Fold(key), -1);
}

void TIniFile::Append(int section, const QString& key, const QString& value)
{
    // No line break is written: entries are found by their offsets, and ToText adds the breaks.
    const qsizetype line = FText.size();
    FText += key;
    const qsizetype eq = FText.size();
    FText += '=';
    FText += value;
    FEntries.push_back({quint32(line), quint32(eq), quint32(FText.size()), quint32(section), 0});
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& def) const
{
    const int s = Find(section);
    if (s < 0)
        return def;
    const int index = IndexOf(s, key);
    return index < 0 ? def : Unquote(Value(FEntries[size_t(index)]));
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int def) const
{
    bool ok = false;
    // A missing key reads as an empty string, which toInt rejects, so it gives def as "12abc"
    // does.
    const int value = ReadString(section, key, QString()).toInt(&ok, 10);
    return ok ? value : def;
}

std::vector<TIniEntry> TIniFile::ReadSection(const QString& section) const
{
    std::vector<TIniEntry> entries;
    const int s = Find(section);
    if (s < 0)
        return entries;
    for (const TEntry& entry : FEntries)
        if (entry.Section == quint32(s))
            entries.push_back(TIniEntry{Key(entry), Value(entry), int(entry.Line)});
    return entries;
}

bool TIniFile::HasStrayLines(const QString& section) const
{
    const int s = Find(section);
    return s >= 0 && FSections[size_t(s)].StrayLines;
}

bool TIniFile::SectionExists(const QString& section) const
{
    return Find(section) >= 0;
}

int TIniFile::LineOf(const QString& section, const QString& key) const
{
    const int s = Find(section);
    const int index = s < 0 ? -1 : IndexOf(s, key);
    // 0 covers a missing section, a missing key and an entry written since parsing.
    return index < 0 ? 0 : int(FEntries[size_t(index)].Line);
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    const int s = Section(section);
    const int index = IndexOf(s, key);
    if (index < 0) {
        Append(s, key, SingleLine(value));
        return;
    }
    // The entry moves to a new line at the end of the text; its place among the entries stays.
    const TEntry old = FEntries[size_t(index)];
    Append(s, Key(old), SingleLine(value));
    // The appended entry takes the old one's slot and the tail is dropped, so IndexOf's stored
    // index stays right.
    FEntries[size_t(index)] = FEntries.back();
    FEntries.pop_back();
}

void TIniFile::WriteInteger(const QString& section, const QString& key, int value)
{
    WriteString(section, key, QString::number(value));
}

void TIniFile::AppendString(const QString& section, const QString& key, const QString& value)
{
    // No IndexOf lookup happens, so an existing key is never replaced here.
    Append(Section(section), key, SingleLine(value));
}
