#pragma once
// The tab "Фиксированные пары": the forbidden and the forced entries with their "Добавить" and
// "Удалить" buttons. The lists are the tournament's; entries are composed in the dialog.
#include <QWidget>

class QPushButton;
class QTreeView;
class TListView;
class TPair;
class TSelectPairsFM;
class TTurnir;

class TFixedPairsFRM : public QWidget
{
    Q_OBJECT
public:
    explicit TFixedPairsFRM(TTurnir& turnir, QWidget* parent = nullptr);

    void tbAddProhibitClick();
    void tbAddForcedClick();
    void tbDelProhibitClick();
    void tbDelForcedClick();
    // "Удалить" is enabled while an entry of its list is selected.
    void OnIdle();

    TSelectPairsFM* SelectPairs() const { return FSelectPairs; }
    QTreeView* ProhibitView() const { return FProhibitView; }
    QTreeView* ForcedView() const { return FForcedView; }
    QPushButton* DelProhibitButton() const { return FDelProhibit; }
    QPushButton* DelForcedButton() const { return FDelForced; }

private:
    QTreeView* MakeView(TListView& list);
    QWidget* MakeGroup(const QString& caption, QTreeView* view, QPushButton*& add, QPushButton*& del);
    void Open(bool selectProhibit);
    void Delete(QTreeView* view, TListView& list);
    // Selects the entry; a conflicting entry, or one added while its list has the focus, is
    // scrolled into view.
    void Select(TListView* list, TPair* entry, bool conflict);

    TTurnir& FTurnir;
    TSelectPairsFM* FSelectPairs;
    QTreeView* FProhibitView;
    QTreeView* FForcedView;
    QPushButton* FAddProhibit = nullptr;
    QPushButton* FDelProhibit = nullptr;
    QPushButton* FAddForced = nullptr;
    QPushButton* FDelForced = nullptr;
};
