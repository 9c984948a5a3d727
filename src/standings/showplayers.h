#pragma once
// The standings list: every participant's record after every round (the collection) and
// the records of the round shown (the rows), with places as row captions, the lookups the
// other subsystems use, and the column "Новый ИК" that only the final standings show.
#include "model/listview.h"
#include "model/participantindex.h"
#include "standings/comparison.h"

#include <type_traits>

class TShowPlayers : public TListView
{
    Q_OBJECT
public:
    explicit TShowPlayers(QObject* parent = nullptr);

    // The comparison under the priority list, made once a sort: what it reads of the
    // settings is read once, not once a comparison.
    std::function<TPlayersCompare()> MakePlayersCompare;
    // Puts the rows in the order of their round's standings (StandingsOrder); their places
    // stay as they are.
    void Sort() override;

    // The first record of the whole collection of that participant (the same object) and round.
    TPlayer* GetPlayerByTour(const TBrik* APlayer, int ATour) const;
    // What valueOf reads of each participant's record of the round, the one GetPlayerByTour
    // finds, taken in one pass: the records of a large event lie over more memory than the cache
    // holds, and reading them one by one later waited for each.
    template <class F> auto RoundByParticipant(int ATour, F valueOf) const
    {
        TParticipantIndex<std::invoke_result_t<F, const TPlayer&>> index;
        const TGroupRecords<TPlayer> records(*this, ATour);
        index.Reserve(records.size());
        for (const TPlayer* record : records)
            index.Add(record->Player, valueOf(*record));
        index.Build();
        return index;
    }
    // The participant of the first record of the whole collection with that start number.
    TBrik* GetBrikByNumber(int CatalogNumber) const;
    // The first shown record whose participant's GetID is the text.
    TPlayer* GetPlayerByNumber(const QString& CatalogNumber) const;
    // Start numbers of the shown records, top to bottom, joined by CR LF.
    QString GetPlayers() const;
    // Removes every record of round ATour and later.
    void DelTour(int ATour);

    // Shows the column "Новый ИК" as wide as "ИК", or hides it again.
    void SetNewIK(bool Visible);

    // The flag image of a federation (exact text), −1 for none.
    static int FlagIndex(const QString& federation);

private:
    void ApplyInitialWidths();
    // The rows' records in collection order.
    std::vector<TPlayer*> RowRecords() const;
};
