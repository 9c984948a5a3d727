#pragma once
// What a tournament file holds, in the order of the file: named values and record lists.
#include "textfile.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <limits>
#include <variant>
#include <vector>

class TAppHandle;
class TListView;
class TIniFile;

// A named value stored under "Values"; after loading, MessageName (0 = none) is sent to
// the owner with the value.
class TSaveValue
{
public:
    explicit TSaveValue(const QString& ASectionName, int AMessageName = 0)
        : SectionName(ASectionName), MessageName(AMessageName)
    {
    }
    virtual ~TSaveValue() = default;
    QString SectionName;
    int MessageName = 0;
};

class TInteger : public TSaveValue
{
public:
    TInteger(const QString& ASectionName, int AMessageName, int AValue)
        : TSaveValue(ASectionName, AMessageName), Value(AValue)
    {
    }
    int Value = 0;
    // What a file may set: a value read outside is clamped and the file counts as damaged, so
    // that no stored number makes the program allocate beyond any real tournament.
    int Low = std::numeric_limits<int>::min();
    int High = std::numeric_limits<int>::max();
};

class TString : public TSaveValue
{
public:
    TString(const QString& ASectionName, int AMessageName, const QString& AValue)
        : TSaveValue(ASectionName, AMessageName), Value(AValue)
    {
    }
    QString Value;
};

// What loading a file did.
enum class TLoadResult {
    Loaded,   // every item read cleanly
    Damaged,  // a list's section held lines that are no records, or a heading was cut; the rest was read
    NotLoaded // no tournament file could be read: every item is as it was
};

// A damage found at a line of the file (1 and up): "строка 12: …"; without a line, the text.
QString DamageAtLine(int line, const QString& what);

// Refers to its items; owns none of them.
class TSavingList
{
public:
    explicit TSavingList(TAppHandle* AHandle) : AppHandle(AHandle) {}
    using TItem = std::variant<TInteger*, TString*, TListView*>;

    void Add(TItem item) { FItems.push_back(item); }
    const std::vector<TItem>& Items() const { return FItems; }

    // Writes every item through a temporary file; false when the file could not be written,
    // in which case the old file is kept as it was.
    bool SaveToFile(const QString& FName);
    // Reads every item back, item by item, sending the values' messages as it goes. A file
    // without the section of values is no tournament file and changes nothing; from a
    // damaged one, what can be read is loaded all the same.
    TLoadResult LoadFromFile(const QString& FName);

    TIniFile ToIni() const;
    // What SaveToFile writes: ToIni's text with the checksum in the integrity key.
    QString SealedText() const;
    void LoadFromIni(const TIniFile& ini);

    TAppHandle* AppHandle = nullptr;
    // The file as the last load read it or the last save wrote it.
    TFileStamp Stamp;
    // What the last load found damaged, one short text each, with its line where it has one:
    // lists shorter than the file's integrity key names, records cut short, values clamped or
    // no numbers, sections read twice, participants or scoring rows with one key, lines that
    // are no entries.
    QStringList Damage;
    // The file's checksum does not agree with what it holds: a change no other check may see.
    QString ChecksumDamage;
    // The line in the file of every item the last load read, for what is found wrong in it
    // later: a value by its key, a list's records in the list's order.
    QHash<QString, int> ValueLines;
    QHash<QString, std::vector<int>> RecordLines;
    // What a file saved from a damaged one lost, written with it until the director confirms
    // that the tournament goes on as it is: a save alone never makes such a file whole.
    QString DamageMark;
    // The key of "Values" that names the entry count of every list, so that a file cut short
    // is told from a whole one, and a checksum of every other line, so that a changed byte is
    // told too. Other readers ignore a key they do not know.
    static const QString IntegrityKey;
    static const QString DamageMarkKey;

private:
    std::vector<TItem> FItems;
};
