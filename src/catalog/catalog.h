#pragma once
// The player catalog: a file of player lines, independent of any tournament, loaded into a
// list that filters, sorts and carries a check mark per player (a participant or not).
#include "model/dialogservice.h"
#include "model/listview.h"

class TAppHandle;

// The five filter controls; -1 is "nothing selected".
struct TCatalogFilter
{
    QString FIO;
    int Sex = -1;
    int Level = -1;
    int League = -1;
    QString Federation;
    bool IsEmpty() const
    {
        return FIO.isEmpty() && Sex < 0 && Level < 0 && League < 0 && Federation.isEmpty();
    }
};

class TCatalog
{
public:
    TCatalog(TAppHandle* appHandle, TDialogService* dialogs);
    void SetDialogs(TDialogService* dialogs) { FDialogs = dialogs; }
    TDialogService* Dialogs() const { return FDialogs; }

    TListView& List() { return FList; }
    const TListView& List() const { return FList; }

    // The lines of a catalog file as entries numbered by line position (blank lines too).
    // False when the file cannot be read; the list then stays empty. Lines that cannot be
    // read as they stand are loaded all the same and named in one message.
    bool LoadCatalog(const QString& FileName);
    // Reads a catalog line into the entry. A line with a brace inside it or a TAB too many
    // cannot be read as it stands: it is read without losing or shifting a field (the name
    // keeps its braces, a TAB in it becomes a blank) and the result is false.
    static bool ReadEntry(const QString& line, TBrik& entry);
    // Asks before replacing a non-empty list; false when the user keeps the old one (a file
    // that cannot be read still replaces it, by an empty list).
    bool CheckAndLoad(const QString& FileName);
    // Writes every entry, in entry order, to ActualCatalog through the temporary file,
    // asking for a name when there is none and before overwriting a file.
    bool SaveCatalog();
    void Clear();

    // The temporary name: every ".txt" becomes ".$$$" (".$$$" is appended when there is none).
    static QString TempName(const QString& FileName);
    static QString CatalogText(const TListView& list);
    // The entries' lines of a catalog file's text: any line break ends a line; the break after
    // the last line starts no entry.
    static QStringList CatalogLines(QString text);

    // Filter and sort.
    const TCatalogFilter& Filter() const { return FFilter; }
    void SetFilter(const TCatalogFilter& filter);
    bool CatalogFilter(const TBrik* entry) const;
    int lvCompare(const TBrik* a, const TBrik* b) const;

    // A check mark set or cleared: the tournament enters or removes the player. Accepted, the
    // entry takes the new mark; refused, the mark goes back and the refusal is shown.
    bool lvItemChecked(TBrik* entry, bool checked);
    // lvItemChecked for a mark that changes; an unchanged mark asks nothing.
    bool SetChecked(TBrik* entry, bool checked);
    // Enters the entries not yet checked in one pass and checks those the tournament took;
    // returns the refused ones, whose refusal is not shown yet.
    std::vector<TBrik*> EnterEntries(const std::vector<TBrik*>& entries);
    // The message for a refused mark.
    void ShowRefusal(bool checked) const;
    // The message for an entry the tournament did not take: its name cannot be stored, or it
    // is there already.
    void ShowRefusal(const TBrik& entry) const;
    // Clears the filter, then checks or unchecks every shown entry (entry = null) or one entry.
    void Checking(bool Select, TBrik* entry);
    // The shown entry with the same record line as brik.
    TBrik* FoundBrik(const TBrik* brik) const;

    // Editing (the dialog's part is the caller's): the new entry's number, adding, deleting.
    std::unique_ptr<TBrik> NewEntry() const;
    TBrik* AddEntry(std::unique_ptr<TBrik> entry);
    void EntryChanged();
    // Asks, unchecks (a refusal does not stop it) and removes; false when not confirmed.
    bool DeleteEntry(TBrik* entry);
    // Offers to save changed data when the catalog's window closes.
    void WMCloseFrame();

    QString ActualCatalog;
    bool IsDataChange = false;
    // Asks the user for a file name to save to (the save dialog); empty when cancelled.
    std::function<QString()> AskFileName;

private:
    TAppHandle* FAppHandle;
    TDialogService* FDialogs;
    TListView FList;
    TCatalogFilter FFilter;
};
