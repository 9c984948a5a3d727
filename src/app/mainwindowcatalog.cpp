// The main window's "Экспорт каталога": the final ratings into a catalog file, after a preview.
#include "mainwindow.h"

#include "app/fakeform.h"
#include "app/filedialogs.h"
#include "app/listmodel.h"
#include "catalog/catalogexport.h"

#include <QTreeView>

void TForm1::tbCatalogExportClick()
{
    if (FDialogs->Ask("Экспортировать данные в каталог?", "Подтверждение", TButtons::YesNo) != TAnswer::Yes)
        return;
    TFileDialogOptions options{"Экспорт каталога", FProgramFolder, "Файлы каталогов (*.txt)|*.txt", "txt",
                               QString()};
    options.AnyFile = true;
    const QString name = FFiles->GetOpenFileName(options);
    if (name.isEmpty())
        return;
    // A player's new rating is not kept in the tournament file: without this, a tournament
    // just opened would write every rating as 0.
    if (FTurnir.StandingsOps().NewIKEnabled())
        FTurnir.StandingsOps().CalculateNewIK();
    TCatalogExport exporter(*FDialogs, [this](TNewCatalog& preview, const QString& title) {
        return ShowCatalogPreview(preview, title);
    });
    exporter.TryCatalogExport(WithDefaultExt(name, "txt"), StandingsPlayers(FTurnir.Standings()));
}

namespace {

// The new ratings: a rise in blue, a fall in red.
class TRatingPreviewModel : public TListModel
{
public:
    using TListModel::TListModel;

    TRowStyle Style(const TBaseClass* record, int column) const override
    {
        constexpr int NewRatingColumn = 3;
        TRowStyle style;
        const auto* b = static_cast<const TBrik*>(record);
        if (column == NewRatingColumn && b->NewRating != b->Rating)
            style.Text = b->NewRating > b->Rating ? QColor(Qt::blue) : QColor(Qt::red);
        return style;
    }
};

} // namespace

bool TForm1::ShowCatalogPreview(TNewCatalog& preview, const QString& title)
{
    TFakeForm form(FDialogs, FFiles, FProgramFolder, this);
    auto* view = new QTreeView;
    AttachList(view, new TRatingPreviewModel(&preview, view));
    form.setWindowTitle(title);
    form.SetContent(view);
    return form.exec() == QDialog::Accepted;
}
