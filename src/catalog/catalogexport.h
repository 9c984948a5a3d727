#pragma once
// Writing the final ratings into a catalog file: players of the file are updated by name,
// the others added, every rating becomes the new rating, the file ordered by it.
#include "model/dialogservice.h"
#include "model/listview.h"

#include <functional>
#include <vector>

// The preview of the renewed catalog, highest new rating first.
class TNewCatalog : public TListView
{
public:
    TNewCatalog();
};

struct TExportCounts
{
    int Updated = 0;
    int Added = 0;
};

// The participants of the shown standings, top to bottom.
std::vector<const TBrik*> StandingsPlayers(const TListView& standings);

class TCatalogExport
{
public:
    // Shows the preview with its title; true when the user confirms.
    using TConfirm = std::function<bool(TNewCatalog& preview, const QString& title)>;

    TCatalogExport(TDialogService& dialogs, TConfirm confirm) : FDialogs(dialogs), FConfirm(std::move(confirm)) {}

    // players: the final standings, top to bottom. False when nothing was written.
    bool TryCatalogExport(const QString& AFileName, const std::vector<const TBrik*>& players);
    const TExportCounts& Counts() const { return FCounts; }

    static QString PreviewTitle(const TExportCounts& counts);
    // The line "обновлено игроков - N , добавлено игроков - M".
    static QString CountsText(const TExportCounts& counts);

private:
    TDialogService& FDialogs;
    TConfirm FConfirm;
    TExportCounts FCounts;
};
