#pragma once
// The catalog of players: load, filter, sort, edit, save, and check players into the
// tournament.
#include "app/frame.h"
#include <functional>

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QToolButton;
class QTreeView;
class TBrik;
class TCatalog;
class TFileDialogService;
class TListModel;

class TCatalogFRM : public TFrame
{
    Q_OBJECT
public:
    // The save dialog starts in folder.
    TCatalogFRM(TCatalog& catalog, TFileDialogService& files, const QString& folder,
                QWidget* parent = nullptr);

    // Enables the commands from the catalog's state; run when the program is idle.
    void OnIdle();
    // The selected entry, or none.
    TBrik* Selected() const;
    void Select(const TBrik* entry);
    // Sent by the wizard window when it closes: offers to save a changed catalog.
    Q_INVOKABLE void WMCloseFrame();

    // Seam for tests: the player dialog.
    std::function<bool(TBrik* entry, bool newPlayer)> EditPlayer;

    QAction* tbLoad = nullptr;
    QAction* tbAdd = nullptr;
    QAction* tbEdit = nullptr;
    QAction* tbDel = nullptr;
    QAction* tbSave = nullptr;
    QToolButton* tbSelect = nullptr;
    QAction* miCheckSelected = nullptr;
    QAction* miCheckAll = nullptr;
    QAction* miUncheckSelected = nullptr;
    QAction* miUncheckAll = nullptr;
    QMenu* pmLoad = nullptr;
    QTreeView* lv = nullptr;
    QLineEdit* edFIO = nullptr;
    QComboBox* cbSex = nullptr;
    QComboBox* cbLevel = nullptr;
    QComboBox* cbLeague = nullptr;
    QComboBox* cbFederation = nullptr;

    void tbLoadClick();
    void miLoadCatalogClick(const QString& fileName);
    void tbAddClick();
    void tbEditClick();
    void tbDelClick();
    void tbSaveClick();
    void bbClearFilterClick();

private:
    void BuildToolBar();
    QWidget* BuildFilter();
    void edChange();

    TCatalog& FCatalog;
    TListModel* FModel = nullptr;
    QToolButton* FLoadButton = nullptr;
};
