#pragma once
// An INI file held in memory: sections of key=value lines. Section and key names compare
// without case; sections keep the order in which they were first written.
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

struct TIniEntry
{
    QString Key;
    QString Value;
    // Where the entry stood in the parsed text, from 1; 0 for an entry written since.
    int Line = 0;
};

// A section heading met again after its section was read: its entries join the first one's.
struct TRepeatedSection
{
    QString Name;
    int Line = 0;
};

class TIniFile
{
public:
    // Parses the text; returns false when a section heading lacks its closing bracket (a cut
    // line; the section is read all the same). Lines that are neither a section, an entry nor
    // blank are skipped, as the Windows profile routines skip them; HasStrayLines names the
    // sections that held some.
    bool Parse(const QString& text);
    bool HasStrayLines(const QString& section) const;
    const std::vector<TRepeatedSection>& RepeatedSections() const { return FRepeated; }
    QString ToText() const;

    // Values are read with surrounding blanks and one pair of enclosing quotes removed.
    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    // The default for a missing or non-numeric value.
    int ReadInteger(const QString& section, const QString& key, int def) const;
    // Every entry of the section in file order; only the first "=" separates key and value.
    std::vector<TIniEntry> ReadSection(const QString& section) const;
    bool SectionExists(const QString& section) const;
    // The line of the key's first entry in the parsed text; 0 when it has none.
    int LineOf(const QString& section, const QString& key) const;

    // Replaces the value of an existing key, else appends the entry.
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    // Appends the entry even when its key is there: records of a list may share a key.
    void AppendString(const QString& section, const QString& key, const QString& value);

private:
    // An entry is a line of FText: the key is the text before its first "=", trimmed, the
    // value the text after it. Offsets of 32 bits keep an entry at 20 bytes, so that a file
    // of short lines costs a few times its size; no file read comes near 4 GB.
    struct TEntry
    {
        quint32 Start = 0;
        quint32 Eq = 0;
        quint32 End = 0;
        quint32 Section = 0;
        quint32 Line = 0; // the line's number in the parsed text, from 1; 0 once written
    };
    struct TSection
    {
        QString Name;
        // The first entry of a folded key. The index is built by lookups, so that the long
        // sections of records, never looked up, cost nothing.
        mutable QHash<QString, int> Index;
        mutable std::size_t Indexed = 0; // the entries looked at so far
        bool StrayLines = false;
    };
    QString Key(const TEntry& entry) const;
    QString Value(const TEntry& entry) const;
    int IndexOf(int section, const QString& key) const;
    int Find(const QString& section) const;
    int Section(const QString& section);
    void Append(int section, const QString& key, const QString& value);

    QString FText;
    std::vector<TEntry> FEntries;
    std::vector<TSection> FSections;
    std::vector<TRepeatedSection> FRepeated;
    QHash<QString, int> FSectionIndex;
    int FLastSection = -1; // records are written to one section after another
};
