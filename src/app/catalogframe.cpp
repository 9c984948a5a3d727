/*
 * Builds the catalog tab: a tree view of the catalog's list with check boxes, a tool bar of load,
 * select, add, edit, delete and save commands, and a filter bar. The frame holds no entries
 * itself: every command and filter change goes to the TCatalog, and the model shows the catalog's
 * list, with entries taken into the tournament in bold. The constructor sets EditPlayer and the
 * catalog's AskFileName, so the player's data and a file name are asked for through this frame's
 * dialogs. OnIdle enables the commands by whether a row is selected, the list has rows and the
 * data has changed.
 */
#include "catalogframe.h"

#include "app/brikeditdialog.h"
#include "app/filedialogs.h"
#include "app/listmodel.h"
#include "catalog/catalog.h"
#include "model/dialogservice.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// The entries taken into the tournament stand out in bold.
class TCatalogModel : public TListModel
{
public:
    using TListModel::TListModel;

    // The style comes only from the record's Checked flag; the column is ignored.
    TRowStyle Style(const TBaseClass* record, int) const override
    {
        TRowStyle style;
        style.Bold = static_cast<const TBrik*>(record)->Checked;
        return style;
    }
};

} // namespace

TCatalogFRM::TCatalogFRM(TCatalog& catalog, TFileDialogService& files, const QString& folder, QWidget* parent)
    : TFrame(parent), FCatalog(catalog)
{
    // Opens a fresh modal dialog over the window for each call; true when OK took the values.
    EditPlayer = [this](TBrik* entry, bool newPlayer) {
        return TBrikEditFM(window()).Edit(entry, newPlayer);
    };
    // The overwrite question is the catalog's own: the save dialog asks none.
    FCatalog.AskFileName = [&files, folder] {
        const QString name = files.GetSaveFileName(
            {"Сохранить", folder, "Файлы каталогов игроков (*.txt)|*.txt", "txt", QString()});
        return WithDefaultExt(name, "txt");
    };

    lv = new QTreeView(this);
    FModel = new TCatalogModel(&FCatalog.List(), this);
    FModel->Checkable = true;
    AttachList(lv, FModel);
    // row is a row of the catalog's list, turned into its entry by RowAs before the catalog is
    // told.
    connect(FModel, &TListModel::RowCheckChanged, this, [this](int row, bool checked) {
        FCatalog.SetChecked(FCatalog.List().RowAs<TBrik>(row), checked);
    });
    connect(lv->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { FCatalog.List().ColumnClick(column); });
    connect(lv, &QTreeView::doubleClicked, this, &TCatalogFRM::tbEditClick);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    BuildToolBar();
    // BuildToolBar only parents the bar to the frame; findChild fetches it, so it must stay the
    // frame's only QToolBar child.
    layout->addWidget(findChild<QToolBar*>());
    layout->addWidget(BuildFilter());
    layout->addWidget(lv, 1);
}

void TCatalogFRM::BuildToolBar()
{
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tbLoad = bar->addAction("Загрузить", this, &TCatalogFRM::tbLoadClick);
    FLoadButton = qobject_cast<QToolButton*>(bar->widgetForAction(tbLoad));
    pmLoad = new QMenu(this);

    auto* select = new QMenu(this);
    // The filter is cleared first, the entry is the one selected when the command was given.
    const auto checking = [this](bool select, bool selectedOnly) {
        TBrik* entry = selectedOnly ? Selected() : nullptr;
        // A command on the selected entry with no row selected does nothing and leaves the filter
        // as it is.
        if (selectedOnly && !entry)
            return;
        bbClearFilterClick();
        FCatalog.Checking(select, entry);
    };
    miCheckSelected = select->addAction("Отметить выбранный", this, [checking] { checking(true, true); });
    miCheckAll = select->addAction("Отметить все", this, [checking] { checking(true, false); });
    miUncheckSelected = select->addAction("Снять выбранный", this, [checking] { checking(false, true); });
    miUncheckAll = select->addAction("Снять все", this, [checking] { checking(false, false); });
    // InstantPopup opens the menu of the four check commands on a press, with no default action.
    tbSelect = new QToolButton(bar);
    tbSelect->setText("Выбрать");
    tbSelect->setMenu(select);
    tbSelect->setPopupMode(QToolButton::InstantPopup);
    bar->addWidget(tbSelect);

    tbAdd = bar->addAction("Добавить", this, &TCatalogFRM::tbAddClick);
    tbEdit = bar->addAction("Изменить", this, &TCatalogFRM::tbEditClick);
    tbDel = bar->addAction("Удалить", this, &TCatalogFRM::tbDelClick);
    tbSave = bar->addAction("Сохранить", this, &TCatalogFRM::tbSaveClick);
}

QWidget* TCatalogFRM::BuildFilter()
{
    auto* group = new QGroupBox("Фильтр", this);
    edFIO = new QLineEdit(group);
    const auto list = [group](const QStringList& items, bool editable) {
        auto* box = new QComboBox(group);
        box->setEditable(editable);
        box->addItems(items);
        // Each box starts with nothing chosen, which edChange sends on as index -1.
        box->setCurrentIndex(-1);
        return box;
    };
    cbSex = list({"Муж.", "Жен."}, false);
    // The index is the level code: 0 for "Нет" up to 6 for "МСМК", matching the dialog's level
    // ids.
    cbLevel = list({"Нет", "3", "2", "1", "КМС", "МС", "МСМК"}, false);
    cbLeague = list({"Высшая", "Первая"}, false);
    cbFederation = list(FederationNames(), true);
    // The federation filter is the box's text, not its index, since any text may be typed.
    cbFederation->setCurrentText(QString());
    auto* clear = new QPushButton("Снять фильтр", group);

    auto* layout = new QHBoxLayout(group);
    auto* form = new QFormLayout;
    form->addRow("ФИО", edFIO);
    form->addRow("Федерация", cbFederation);
    auto* codes = new QFormLayout;
    codes->addRow("Пол", cbSex);
    codes->addRow("Разряд", cbLevel);
    codes->addRow("Лига", cbLeague);
    layout->addLayout(form, 2);
    layout->addLayout(codes, 1);
    layout->addWidget(clear, 0, Qt::AlignBottom);

    connect(edFIO, &QLineEdit::textChanged, this, &TCatalogFRM::edChange);
    connect(cbFederation, &QComboBox::currentTextChanged, this, &TCatalogFRM::edChange);
    for (QComboBox* box : {cbSex, cbLevel, cbLeague})
        connect(box, &QComboBox::currentIndexChanged, this, &TCatalogFRM::edChange);
    connect(clear, &QPushButton::clicked, this, &TCatalogFRM::bbClearFilterClick);
    return group;
}

void TCatalogFRM::edChange()
{
    // Built anew from all five widgets on every change, so the catalog's filter always matches the
    // widgets.
    TCatalogFilter filter;
    filter.FIO = edFIO->text();
    filter.Sex = cbSex->currentIndex();
    filter.Level = cbLevel->currentIndex();
    filter.League = cbLeague->currentIndex();
    filter.Federation = cbFederation->currentText();
    FCatalog.SetFilter(filter);
}

void TCatalogFRM::bbClearFilterClick()
{
    // The blockers keep each of the five clears from firing edChange with a partly cleared filter;
    // one SetFilter with an empty filter follows. Signals come back when the blockers leave scope
    // at the end.
    const QSignalBlocker blockers[] = {QSignalBlocker(edFIO), QSignalBlocker(cbSex), QSignalBlocker(cbLevel),
                                       QSignalBlocker(cbLeague), QSignalBlocker(cbFederation)};
    edFIO->clear();
    for (QComboBox* box : {cbSex, cbLevel, cbLeague})
        box->setCurrentIndex(-1);
    cbFederation->setCurrentText(QString());
    FCatalog.SetFilter(TCatalogFilter());
}

void TCatalogFRM::tbLoadClick()
{
    pmLoad->clear();
    // Only the .txt files of the process's current folder are offered, sorted by name.
    const QStringList files = QDir::current().entryList({"*.txt"}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        // A menu would take "&" for an accelerator: the caption shows the name as it is.
        pmLoad->addAction(QString(file).replace('&', "&&"), this, [this, file] { miLoadCatalogClick(file); });
    }
    if (files.isEmpty()) {
        FCatalog.Dialogs()->ShowMessage("В папке нет файлов (*.txt)");
    } else if (files.size() == 1) {
        miLoadCatalogClick(files[0]);
    } else {
        // If the bar gave no widget for the action, the menu opens under the frame's own corner
        // instead.
        QWidget* anchor = FLoadButton ? static_cast<QWidget*>(FLoadButton) : this;
        pmLoad->popup(anchor->mapToGlobal(QPoint(0, anchor->height())));
    }
}

void TCatalogFRM::miLoadCatalogClick(const QString& fileName)
{
    // Declining the load keeps the catalog in use: a later save must not write this list over
    // the file that was not loaded.
    if (!FCatalog.CheckAndLoad(fileName))
        return;
    // The file a later save writes to.
    FCatalog.ActualCatalog = fileName;
    bbClearFilterClick(); // the load has shown every entry
}

TBrik* TCatalogFRM::Selected() const
{
    const QModelIndex index = lv->currentIndex();
    // A current index past the list's rows counts as no selection.
    if (!index.isValid() || index.row() >= FCatalog.List().RowCount())
        return nullptr;
    return FCatalog.List().RowAs<TBrik>(index.row());
}

void TCatalogFRM::Select(const TBrik* entry)
{
    const int row = FCatalog.List().IndexOfData(entry);
    // An entry not in the list leaves the selection as it was.
    if (row < 0)
        return;
    lv->setCurrentIndex(FModel->index(row, 0));
    lv->scrollTo(FModel->index(row, 0));
}

void TCatalogFRM::tbAddClick()
{
    // The new entry stays owned here until AddEntry takes it; if the dialog is cancelled it is
    // freed on return.
    std::unique_ptr<TBrik> entry = FCatalog.NewEntry();
    if (!EditPlayer(entry.get(), true))
        return;
    TBrik* added = FCatalog.AddEntry(std::move(entry));
    // Refreshed before Select, so the model already has the added row.
    FCatalog.List().RefreshAll();
    lv->setFocus();
    Select(added);
}

void TCatalogFRM::tbEditClick()
{
    TBrik* entry = Selected();
    // The catalog hears of the change only when OK took the values.
    if (entry && EditPlayer(entry, false))
        FCatalog.EntryChanged();
}

void TCatalogFRM::tbDelClick()
{
    TBrik* entry = Selected();
    if (!entry)
        return;
    // The row is read before deleting, since the selection moves after. The same position is then
    // selected, or the last row if the deleted one was last: deleting row 4 of rows 0 to 4 leaves
    // four rows and selects min(4, 3) = 3.
    const int row = lv->currentIndex().row();
    if (!FCatalog.DeleteEntry(entry))
        return;
    const int rows = FCatalog.List().RowCount();
    if (rows > 0)
        lv->setCurrentIndex(FModel->index(std::min(row, rows - 1), 0));
}

void TCatalogFRM::tbSaveClick()
{
    FCatalog.SaveCatalog();
}

void TCatalogFRM::WMCloseFrame()
{
    FCatalog.WMCloseFrame();
}

void TCatalogFRM::OnIdle()
{
    const bool selected = Selected() != nullptr;
    tbSelect->setEnabled(FCatalog.List().RowCount() > 0);
    for (QAction* action : {miCheckSelected, miUncheckSelected, tbEdit, tbDel})
        action->setEnabled(selected);
    // Save is offered only while the catalog has unsaved changes.
    tbSave->setEnabled(FCatalog.IsDataChange);
}
