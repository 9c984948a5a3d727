#pragma once
// The bridge between the catalog and the tournament's participants: entering and removing
// players (also while the tournament runs), and recognising a catalog entry.
#include <QSet>
#include <QString>
#include <vector>

class TBrik;
class TTurnir;

class TCatalogSync
{
public:
    explicit TCatalogSync(TTurnir& turnir) : FTurnir(turnir) {}

    // A checked entry becomes a participant, with absent records and free pairs for the
    // rounds already under way: 0 done, 1 refused (already a participant).
    int EnterPlayer(const TBrik& entry);
    // EnterPlayer for each entry in turn, in one pass: the participants' record lines are
    // looked up in a set, and the start numbers are given once at the end.
    std::vector<int> EnterPlayers(const std::vector<const TBrik*>& entries);
    // An unchecked entry's participant leaves, unless he has a game: 0 done, 1 refused.
    int RemovePlayer(const TBrik& entry);
    // 1 when a participant has the entry's record line.
    int BrikExists(const TBrik& entry) const;
    // BrikExists for each entry, the participants' record lines gathered once.
    std::vector<int> BriksExist(const std::vector<const TBrik*>& entries) const;
    TBrik* GetBrikByFIO(const QString& FIO) const;
    // Start numbers 1…n in the order the participants list shows them.
    void Renumber();

private:
    QSet<QString> ParticipantLines() const;
    void Enter(const TBrik& entry, int standingsRounds, int pairRounds);

    TTurnir& FTurnir;
};
