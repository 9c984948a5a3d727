/*
 * Tests the points editor for one standings record. A two-player tournament is played for two
 * rounds, and the first player's round-2 record is opened in the dialog. The tests check what the
 * dialog shows, that a decimal comma or point both reach FPoints, that words are refused with a
 * message while the dialog stays open, and that Escape and Enter behave as cancel and accept. Each
 * test gets a fresh tournament and dialog, and accepted edits show up in Record, the record the
 * dialog was given.
 */
#include "app/playereditdialog.h"
#include "standings/standingsfixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Sends only a key press, with no release. sendEvent delivers it at once, so the effect can be
// checked on the next line.
void PressKey(QWidget* widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

class PointsDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TBrik* a = T.Add("Антонов", 1500);
        TBrik* b = T.Add("Борисов", 1500);
        T.Start();
        // Round 1 is a draw and round 2 a win, which gives the record a nonzero "previous rounds"
        // total (0,5) and a current points field of 1.
        T.Game(1, a, b, TStandingsTournament::Draw33);
        T.Close(1);
        T.Game(2, a, b, TStandingsTournament::Win41);
        T.Close(2);
        Record = T.Record(a, 2);
        Dialog = std::make_unique<TPlayerEditFM>(*Record, T.Dialogs);
    }

    // Declared first so the Russian locale is set before the tournament and dialog are built and
    // outlives them; it gives the decimal comma in "0,5" and "0,75".
    TLocaleGuard Locale{QLocale::Russian};
    TStandingsTournament T;
    TPlayer* Record = nullptr;
    std::unique_ptr<TPlayerEditFM> Dialog;
};

} // namespace

TEST_F(PointsDialog, ShowsTheRecord)
{
    EXPECT_EQ(Dialog->windowTitle(), "Антонов");
    EXPECT_EQ(Dialog->Lines(),
              QStringList({"Номер: 1", "ФИО: Антонов", "Тур: 2", "Очки в предыдущих турах: 0,5",
                           "Бухгольц: 1", "Зоннеборн-Бергер: 0,75", "Разница сетов: 3"}));
    EXPECT_EQ(Dialog->edPoints()->text(), "1");
    EXPECT_EQ(Dialog->bbOk()->text(), "Принять");
    EXPECT_TRUE(Dialog->bbOk()->isDefault());
    EXPECT_EQ(Dialog->bbCancel()->text(), "Отмена");
}

TEST_F(PointsDialog, AcceptsCommaOrPoint)
{
    for (const char* text : {"2,5", "2.5"}) {
        // Reset on every pass so each text starts from the same value. A new dialog is built for
        // each text because accepting closes the previous one.
        Record->FPoints = 1;
        TPlayerEditFM dialog(*Record, T.Dialogs);
        dialog.edPoints()->setText(text);
        dialog.bbOk()->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << text;
        EXPECT_EQ(Record->FPoints, 2.5) << text;
        // Points() reads 3 for an FPoints of 2.5, so it is not FPoints itself.
        EXPECT_EQ(Record->Points(), 3) << text;
    }
    // No message means neither spelling was refused.
    EXPECT_TRUE(T.Dialogs.Messages.isEmpty());
    // Nothing else is recomputed.
    EXPECT_EQ(Record->KB, 1);
}

TEST_F(PointsDialog, LettersAreRefused)
{
    // Shown so that isVisible can tell whether a click closed the dialog.
    Dialog->show();
    // "nan" and "inf" are refused too, although floating-point parsing can read them as values.
    const QStringList refused{"два", "nan", "inf"};
    for (const QString& text : refused) {
        Dialog->edPoints()->setText(text);
        Dialog->bbOk()->click();
        EXPECT_TRUE(Dialog->isVisible()) << text.toStdString();
    }
    ASSERT_EQ(T.Dialogs.Messages.size(), refused.size());
    for (const auto& message : T.Dialogs.Messages)
        EXPECT_EQ(message.Text, "Очки: введено неверное значение");
    // After three refusals FPoints keeps its fixture value.
    EXPECT_EQ(Record->FPoints, 1);
}

TEST_F(PointsDialog, EscapeLeavesTheRecord)
{
    Dialog->show();
    Dialog->edPoints()->setText("7");
    PressKey(Dialog.get(), Qt::Key_Escape);
    EXPECT_EQ(Dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(Dialog->isVisible());
    EXPECT_EQ(Record->FPoints, 1);
}

TEST_F(PointsDialog, EnterAccepts)
{
    Dialog->show();
    Dialog->edPoints()->setText("0");
    // Return goes to the line edit, not the dialog; accepting relies on the key reaching bbOk,
    // which the first test shows is the default button.
    PressKey(Dialog->edPoints(), Qt::Key_Return);
    EXPECT_EQ(Dialog->result(), QDialog::Accepted);
    // Zero is an accepted value, not an empty or refused one.
    EXPECT_EQ(Record->FPoints, 0);
}
