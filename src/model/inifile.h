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
    struct TSection
    {
        QString Name;
        std::vector<TIniEntry> Entries;
        // The first entry of a key, or -1. The index of folded keys is built by lookups,
        // so that the long sections of records, never looked up, cost nothing.
        int IndexOf(const QString& key) const;
        mutable QHash<QString, int> Index;
        mutable std::size_t Indexed = 0;
        bool StrayLines = false;
    };
    const TSection* Find(const QString& section) const;
    TSection& Section(const QString& section);
    static void Append(TSection& section, const QString& key, const QString& value, int line = 0);

    std::vector<TSection> FSections;
    std::vector<TRepeatedSection> FRepeated;
    QHash<QString, int> FSectionIndex;
    int FLastSection = -1; // records are written to one section after another
};
