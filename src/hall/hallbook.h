#pragma once
// The hall's side file beside a tournament ("<file>.hall"): the codes of the rounds whose
// results come from the tables, and the results that wait for the director. The tournament
// file never holds them, so that its readers never misread it; the window, the server and
// rondella-cli each read it again before they change it, under its lock. A tournament not
// saved yet keeps its book in memory until it has a file.
#include <QDateTime>
#include <QHash>
#include <QString>
#include <functional>
#include <vector>

// One result a table sent.
struct THallEntry
{
    enum class TState { Waiting, Accepted, Rejected };

    int Id = 0;
    int Round = 0;
    int Board = 0;
    int Result = -1; // index into the round's result list
    QString ResultText{};
    QString From{}; // the phone's address
    QDateTime Time{};
    TState State = TState::Waiting;
};

// The letters of a code: none that a phone's reader could take for another.
extern const QString HallCodeAlphabet;
constexpr int HallCodeLength = 4;
// A code as typed: upper case, a Cyrillic letter that looks like a Latin one as that one.
QString TypedCode(const QString& text);

class THallBook
{
public:
    // An empty tournamentFile: a book in memory.
    explicit THallBook(const QString& tournamentFile);
    static QString FileOf(const QString& tournamentFile)
    {
        return tournamentFile.isEmpty() ? QString() : tournamentFile + ".hall";
    }
    const QString& FileName() const { return FFileName; }

    // The book of another tournament, or none (in memory): what this one held is forgotten.
    void Bind(const QString& tournamentFile);
    // The same tournament saved under a file name: its codes and waiting results go with it,
    // so the codes on the wall stay good. False when the new side file could not be written.
    bool MoveTo(const QString& tournamentFile);

    // Reads the side file again; a missing file is an empty book. False when it could not be read.
    bool Read();

    // "Результаты из зала" for the round: a fresh random code for each board; off takes them away.
    bool SetOpen(int round, const QList<int>& boards, bool open);
    bool IsOpen(int round) const { return FCodes.contains(round); }
    QString Code(int round, int board) const { return FCodes.value(round).value(board); }

    // The result waits for the director. False when it could not be written.
    bool Add(THallEntry entry);
    // The director's word on a waiting entry.
    bool Decide(int id, THallEntry::TState state);

    const std::vector<THallEntry>& Entries() const { return FEntries; }
    std::vector<THallEntry> Waiting() const;
    // Another waiting entry of the same board with another result.
    bool InConflict(const THallEntry& entry) const;

private:
    // Reads, changes and writes the file under its lock; in memory, only changes.
    bool Update(const std::function<bool()>& change, bool readFirst = true);
    bool Write() const;
    void Parse(const QByteArray& bytes);

    QString FFileName;
    QHash<int, QHash<int, QString>> FCodes; // round -> board -> code
    std::vector<THallEntry> FEntries;
};
