/*
 * Keeps two lists owned elsewhere, the forbidden pairs and the forced pairs, each entry tied to a
 * round. Adding to either list first asks FoundUnique for an entry in the way, checked across both
 * lists. The entry is appended and its list renumbered only when nothing is in the way.
 * GetUniquePair turns the entries that bear on one round into codes, one per line.
 */
#include "fixedpairs.h"

#include "model/listview.h"
#include "model/messages.h"

#include <QStringList>

#include <typeinfo>

namespace {

// Players match by catalog number, not by pointer. A null player matches nothing, and an entry
// with a missing side is checked on its other side only.
bool Names(const TPair* entry, const TBrik* player)
{
    return player && ((entry->First && entry->First->CatalogNumber == player->CatalogNumber) ||
                      (entry->Second && entry->Second->CatalogNumber == player->CatalogNumber));
}

} // namespace

void ShowFixedPairs(TListView& list)
{
    // The casts require every row of the list to be a TPair.
    list.OnCaption = [](const TBaseClass* data) {
        return QString::number(static_cast<const TPair*>(data)->Tour);
    };
    list.OnData = [](const TBaseClass* data) {
        const auto* entry = static_cast<const TPair*>(data);
        return QStringList{entry->Number1(), entry->FIO1(), entry->Number2(), entry->FIO2()};
    };
}

TFixedPairs::TFixedPairs(TListView& prohibit, TListView& forced, TAppHandle* Log)
    : FProhibit(prohibit), FForced(forced), FLog(Log)
{
}

TFixedPairs::TPlace TFixedPairs::FoundUnique(const TPair& pair) const
{
    const QString code = pair.ShortCode();
    for (int row = 0; row < FProhibit.RowCount(); ++row) {
        TPair* entry = FProhibit.RowAs<TPair>(row);
        if (entry->Tour == pair.Tour && entry->ShortCode() == code)
            return {&FProhibit, entry};
    }
    // Forced entries conflict by player, whichever list takes the new pair. With forced (5, 7) in
    // round 3, adding forbidden (5, 9) for round 3 is refused, and Place points at the forced
    // entry.
    for (const TBrik* player : {pair.First, pair.Second})
        for (int row = 0; row < FForced.RowCount(); ++row) {
            TPair* entry = FForced.RowAs<TPair>(row);
            if (entry->Tour == pair.Tour && Names(entry, player))
                return {&FForced, entry};
        }
    return {};
}

TFixedPairs::TAddResult TFixedPairs::Add(TListView& list, std::unique_ptr<TPair> pair)
{
    // A null pair gives Added false and an empty Place.
    if (!pair)
        return {};
    const TPlace conflict = FoundUnique(*pair);
    if (conflict.Entry)
        return {false, conflict};
    // The pointer is taken before the move, because the list owns the entry from AddData on.
    TPair* entry = pair.get();
    list.AddData(std::move(pair));
    list.Renumer();
    return {true, {&list, entry}};
}

TFixedPairs::TAddResult TFixedPairs::AddProhibitPair(std::unique_ptr<TPair> pair)
{
    return Add(FProhibit, std::move(pair));
}

TFixedPairs::TAddResult TFixedPairs::AddForcedPair(std::unique_ptr<TPair> pair)
{
    return Add(FForced, std::move(pair));
}

void TFixedPairs::UniquePairText(int CurrentTour, QString& text) const
{
    const auto add = [&](const TPair* entry) {
        // Lines are joined by CR LF with none at the end, the form TExclusionList::AddCodes
        // splits.
        if (!text.isEmpty())
            text += "\r\n";
        text += entry->ShortCode();
    };
    for (int row = 0; row < FProhibit.RowCount(); ++row)
        if (FProhibit.RowAs<TPair>(row)->Tour == CurrentTour)
            add(FProhibit.RowAs<TPair>(row));
    // A forced pair of a later round is forbidden now, so its players are not paired ahead of that
    // round.
    for (int row = 0; row < FForced.RowCount(); ++row)
        if (FForced.RowAs<TPair>(row)->Tour > CurrentTour)
            add(FForced.RowAs<TPair>(row));
}

QString TFixedPairs::GetUniquePair(int CurrentTour) const
{
    QString text;
    try {
        UniquePairText(CurrentTour, text);
    } catch (const std::exception& failure) {
        // The codes gathered so far still keep those pairs apart.
        WriteToLog(QString("GetUniquePair Error: ") + typeid(failure).name() + " " + failure.what());
    }
    return text;
}

void TFixedPairs::PlayerDelete(const TBrik* player)
{
    for (TListView* list : {&FProhibit, &FForced})
        list->RemoveWhere([player](const TBaseClass* pair) { return Names(static_cast<const TPair*>(pair), player); });
}

void TFixedPairs::WriteToLog(const QString& text) const
{
    // With no log handle the text is dropped.
    if (FLog)
        FLog->WMWriteToLog("TFixedPair." + text);
}
