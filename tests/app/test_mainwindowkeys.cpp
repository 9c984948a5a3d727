/*
 * Checks the keyboard side of the main window TForm1, built over a recording dialog double and a
 * scripted file dialog double that share one Log. It checks five things: every menu and menu item
 * has a single Alt letter that no sibling uses; round commands carry function keys that their tool
 * tips name; no shortcut is bound twice; Ctrl+P opens the print menu; and an empty tournament
 * shows a hint over both lists. It also checks that fresh pairs take typed results and report bad
 * ones in the status bar. Where a caption, hint or enabled state depends on OnIdle, the test calls
 * OnIdle before checking it.
 */
#include "app/emptyhint.h"
#include "app/mainwindow.h"
#include "app/pairsview.h"
#include "app/playersframe.h"
#include "appdoubles.h"
#include "support/roundstates.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTreeView>
#include <QtTest/QtTest>

namespace {

class MainWindowKeys : public ::testing::Test
{
protected:
    // The letter after the one "&" of a caption; none when there is not exactly one.
    static QChar Mnemonic(const QString& text)
    {
        QChar letter;
        int marks = 0;
        // Stopping at i + 1 < size means a trailing "&" with nothing after it counts as no mark.
        for (int i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != '&')
                continue;
            // A doubled "&&" is a literal ampersand, and skipping its second character keeps it
            // from marking the next letter; "Save && &Quit" yields 'q' from one mark.
            if (text[i + 1] == '&') {
                ++i;
                continue;
            }
            // Letters are lowercased so that "&F" and "&f" clash in the uniqueness check.
            letter = text[i + 1].toLower();
            ++marks;
        }
        // Two marks, as in "&a&b", give a null QChar, which ExpectOwnLetters then reports.
        return marks == 1 ? letter : QChar();
    }
    // Fails once for each non-separator action whose caption lacks exactly one mnemonic, and once
    // for each letter already taken earlier in the same list; uniqueness is per list, so menus are
    // checked one by one.
    static void ExpectOwnLetters(const QList<QAction*>& actions, const QString& where)
    {
        QString seen;
        for (const QAction* action : actions) {
            if (action->isSeparator())
                continue;
            const QChar letter = Mnemonic(action->text());
            EXPECT_FALSE(letter.isNull()) << qPrintable(where + ": " + action->text());
            EXPECT_FALSE(seen.contains(letter)) << qPrintable(where + ": " + action->text());
            seen += letter;
        }
    }

    // Members initialise in declaration order, so Log exists before the doubles that take a
    // reference to it, and Form comes last because it takes both doubles' addresses.
    QStringList Log;
    TRecordingDialogs Dialogs{Log};
    TScriptedFileDialogs Files{Log};
    TForm1 Form{{"rondella"}, &Dialogs, &Files};
};

TEST_F(MainWindowKeys, EveryMenuAndMenuItemHasAnAltLetterOfItsOwn)
{
    // The captions that change with the tournament keep their letters.
    Form.OnIdle();
    // Emitting aboutToShow runs what the print menu does before opening, so its items are checked
    // as a user would see them.
    emit Form.PrintMenu->aboutToShow();
    ExpectOwnLetters(Form.menuBar()->actions(), "menu bar");
    for (QAction* menu : Form.menuBar()->actions())
        ExpectOwnLetters(menu->menu()->actions(), menu->text());
    ExpectOwnLetters(Form.PrintMenu->actions(), "print menu");
    ExpectOwnLetters(Form.TestMenu->actions(), "test menu");
}

TEST_F(MainWindowKeys, RoundCommandsAndReportsHaveKeysNamedInTheirToolTips)
{
    // An empty tool tip means only the shortcut is checked, as for acPrintMenu, whose Ctrl+P is
    // named instead on tbPrint below.
    const struct
    {
        QAction* Action;
        QKeySequence Keys;
        QString ToolTip;
    } cases[] = {
        {Form.miMakePairs, Qt::Key_F5, "Создать пары (F5)"},
        {Form.tbCloseTour, Qt::Key_F6, "Закончить тур (F6)"},
        {Form.miPrevTour, Qt::Key_F7, "Предыдущий тур (F7)"},
        {Form.miNextTour, Qt::Key_F8, "Следующий тур (F8)"},
        {Form.tbStartTurnir, Qt::Key_F9, "Начать турнир (F9)"},
        {Form.acPrintMenu, QKeySequence("Ctrl+P"), ""},
        {Form.tbPlayerReport, QKeySequence("Ctrl+R"), "Отчет об игроке (Ctrl+R)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Action->shortcut(), c.Keys) << qPrintable(c.ToolTip);
        if (!c.ToolTip.isEmpty()) {
            EXPECT_EQ(c.Action->toolTip(), c.ToolTip);
        }
    }
    // tbNextTour serves the same command as miNextTour; only its tip is checked, since an F8 on
    // both actions would fail the duplicate check below.
    EXPECT_EQ(Form.tbNextTour->toolTip(), "Следующий тур (F8)") << "the button of the same command";
    EXPECT_EQ(Form.tbPrint->toolTip(), "Печать (Ctrl+P)");

    // No key is taken twice.
    QList<QKeySequence> taken;
    // findChildren searches the whole object tree below the window, and every shortcut of each
    // action is compared, so a second key bound twice fails too.
    for (const QAction* action : Form.findChildren<QAction*>()) {
        for (const QKeySequence& keys : action->shortcuts()) {
            EXPECT_FALSE(taken.contains(keys)) << qPrintable(keys.toString());
            taken.append(keys);
        }
    }
    // Requiring Ctrl+N keeps the duplicate loop from passing on a window that has no shortcuts at
    // all.
    EXPECT_TRUE(taken.contains(QKeySequence("Ctrl+N")));
}

TEST_F(MainWindowKeys, CtrlPOpensThePrintMenuUnderItsButton)
{
    Form.show();
    // Window shortcuts fire only in the active window, so the test waits for activation and stops
    // if it never comes.
    QApplication::setActiveWindow(&Form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
    QTest::keyClick(&Form, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(Form.PrintMenu->isVisible());
    Form.PrintMenu->close();
}

TEST_F(MainWindowKeys, AnEmptyWindowSaysWhatToDoFirstWhereThePairsAndStandingsWillBe)
{
    Form.show();
    Form.OnIdle();
    for (TEmptyHint* hint : {Form.PairsHint, Form.PlayersHint}) {
        EXPECT_TRUE(hint->isVisible());
        EXPECT_EQ(hint->text(), "Новый турнир — Ctrl+N, Открыть — Ctrl+O");
        EXPECT_EQ(hint->size(), hint->parentWidget()->size()) << "centred over the whole list";
    }
    // Parenting each hint to its view's viewport keeps it in the scrolled area below the header
    // rather than over the whole view.
    EXPECT_EQ(Form.PairsHint->parentWidget(), Form.lvShowPair->viewport());
    EXPECT_EQ(Form.PlayersHint->parentWidget(), Form.Players->lv->viewport());

    // Once participants exist, OnIdle hides both hints again.
    AddParticipants(Form.Turnir(), {"Антонов", "Борисов"});
    Form.OnIdle();
    EXPECT_FALSE(Form.PairsHint->isVisible());
    EXPECT_FALSE(Form.PlayersHint->isVisible());
}

TEST_F(MainWindowKeys, NewPairsWaitForTypedResultsThatSpeakInTheStatusBar)
{
    TTurnir& turnir = Form.Turnir();
    AddParticipants(turnir, {"Антонов", "Борисов", "Власов", "Голубев"});
    Form.tbStartTurnir->trigger();
    Form.OnIdle();
    // Pair making is enabled only after the tournament has started and OnIdle has refreshed the
    // actions.
    ASSERT_TRUE(Form.miMakePairs->isEnabled());
    Form.miMakePairs->trigger();
    // Four participants make two pairs; the first comes selected with the pairs list focused,
    // ready for typed results.
    ASSERT_EQ(turnir.Pairs().RowCount(), 2);
    const TPair* first = Form.PairsView->SelectedPair();
    ASSERT_EQ(first, turnir.Pairs().RowAs<TPair>(0));
    EXPECT_EQ(Form.focusWidget(), Form.lvShowPair);

    // '7' names no result, so nothing is set and the status bar names the rejected key.
    QTest::keyClick(Form.lvShowPair, '7');
    EXPECT_EQ(Form.statusBar()->currentMessage(), "Нет такого результата: 7");
    // "41" enters the 4-1 result, whose code is 1; the message clears and the selection moves on,
    // so a round is entered as a run of digit pairs.
    QTest::keyClicks(Form.lvShowPair, "41");
    EXPECT_EQ(first->FScore, 1);
    EXPECT_EQ(Form.statusBar()->currentMessage(), "");
    EXPECT_EQ(Form.PairsView->SelectedPair(), turnir.Pairs().RowAs<TPair>(1));
}

} // namespace
