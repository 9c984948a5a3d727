// The main window at the keyboard: the round commands on F-keys in the order a round is run,
// the print menu and the player report on Ctrl-letters, each key named in its tool tip (menu
// items show theirs themselves), and the hint an empty window gives.
#include "mainwindow.h"

#include "app/emptyhint.h"
#include "app/pairsview.h"
#include "app/playersframe.h"

#include <QAction>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

namespace {

void ShowKeys(QAction* action, const QString& caption, const QKeySequence& keys)
{
    action->setToolTip(caption + " (" + keys.toString(QKeySequence::NativeText) + ")");
}

void SetKeys(QAction* action, const QString& caption, const QKeySequence& keys)
{
    action->setShortcut(keys);
    ShowKeys(action, caption, keys);
}

} // namespace

void TForm1::CreateKeys()
{
    SetKeys(miMakePairs, "Создать пары", Qt::Key_F5);
    SetKeys(tbCloseTour, "Закончить тур", Qt::Key_F6);
    SetKeys(miPrevTour, "Предыдущий тур", Qt::Key_F7);
    SetKeys(miNextTour, "Следующий тур", Qt::Key_F8);
    // The button is the same command under a caption that names the next tab.
    ShowKeys(tbNextTour, "Следующий тур", miNextTour->shortcut());
    SetKeys(tbStartTurnir, "Начать турнир", Qt::Key_F9);

    // A click on "Печать" makes the protocols; the key opens its menu under the button.
    acPrintMenu = new QAction(this);
    acPrintMenu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    addAction(acPrintMenu);
    ShowKeys(tbPrint, "Печать", acPrintMenu->shortcut());
    connect(acPrintMenu, &QAction::triggered, this, [this] {
        QWidget* button = ReportToolBar->widgetForAction(tbPrint);
        PrintMenu->popup(button->mapToGlobal(QPoint(0, button->height())));
    });
    SetKeys(tbPlayerReport, "Отчет об игроке", QKeySequence(Qt::CTRL | Qt::Key_R));
    // An opened or restored tournament goes on where the results are typed, not in the header.
    connect(&FTurnir, &TTurnir::Loaded, PairsView, &TPairsView::EnterResults);
    // What typed results did, or why a key did nothing.
    connect(PairsView, &TPairsView::StatusMessage, this,
            [this](const QString& text) { statusBar()->showMessage(text); });

    const auto empty = [this] {
        return FTurnir.Players().Count() == 0 && FTurnir.Pairs().Count() == 0 && FTurnir.CurrentTour() == 0;
    };
    // Where the pairs and the standings will be.
    const QString hint = "Новый турнир — Ctrl+N, Открыть — Ctrl+O";
    PairsHint = new TEmptyHint(lvShowPair, hint, empty);
    PlayersHint = new TEmptyHint(Players->lv, hint, empty);
}
