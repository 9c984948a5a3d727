/*
 * Tests TParamFM, a dialog over three TInteger settings (starting at 700, 18 and 3) and a Word or
 * PDF report format. The fixture shows one dialog bound to its own settings and hides it when the
 * test ends. Typed values reach the settings only through OK, and OK stays enabled only while all
 * three edits hold numbers above zero. ReportMode changes the moment a radio button is clicked,
 * whatever button closes the dialog. Showing the dialog again reloads the edits from the stored
 * values.
 */
#include "app/paramdialog.h"
#include "model/savinglist.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

namespace {

class ParamDialog : public ::testing::Test
{
protected:
    ParamDialog() { Dialog.show(); }
    ~ParamDialog() override { Dialog.hide(); }

    TInteger PageWidth{"Ширина страницы отчета", 0, 700};
    TInteger LineHeight{"Высота строки отчета", 0, 18};
    TInteger Cards{"Кол-во рядов карточек", 0, 3};
    // Declared after the three settings it refers to, so they are built before it and outlive it.
    TParamFM Dialog{PageWidth, LineHeight, Cards};
};

TEST_F(ParamDialog, ShowsTheFormatAndTheCurrentValues)
{
    EXPECT_EQ(Dialog.windowTitle(), "Параметры программы");
    QStringList groups;
    for (const QGroupBox* group : Dialog.findChildren<QGroupBox*>())
        groups.append(group->title());
    EXPECT_EQ(groups, QStringList({"Формат файла отчета:", "Параметры отчетов"}));
    EXPECT_EQ(Dialog.rbWord->text(), "Word (*.doc, *.docx)");
    EXPECT_EQ(Dialog.rbPdf->text(), "Acrobat Reader (*.pdf)");
    EXPECT_TRUE(Dialog.rbWord->isChecked());
    EXPECT_EQ(Dialog.ReportMode, rmWord);
    EXPECT_EQ(Dialog.edPageWidth->text(), "700");
    EXPECT_EQ(Dialog.edLineHeight->text(), "18");
    EXPECT_EQ(Dialog.edCountCardSeries->text(), "3");
    EXPECT_EQ(Dialog.btnOK->text(), "OK");
    EXPECT_TRUE(Dialog.btnOK->isDefault());
    EXPECT_EQ(Dialog.btnCancel->text(), "Отмена");
    EXPECT_TRUE(Dialog.btnOK->isEnabled());
}

TEST_F(ParamDialog, StandsInTheMiddleOfTheDesktop)
{
    QWidget mainWindow;
    mainWindow.setGeometry(0, 0, 300, 200);
    mainWindow.show();
    // Although its parent sits small in the corner, the dialog centres on the available area of
    // the screen.
    TParamFM dialog(PageWidth, LineHeight, Cards, &mainWindow);
    dialog.show();
    const QPoint middle = dialog.screen()->availableGeometry().center();
    // Within the few pixels of a window frame.
    EXPECT_LE((dialog.frameGeometry().center() - middle).manhattanLength(), 8);
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::Tool));
}

TEST_F(ParamDialog, EditsTakeDigitsOnly)
{
    Dialog.edPageWidth->clear();
    // The letter is dropped as it is typed, so "7a0" leaves "70".
    QTest::keyClicks(Dialog.edPageWidth, "7a0");
    EXPECT_EQ(Dialog.edPageWidth->text(), "70");
    // Backspace is a typed character too; Delete is no character and still deletes.
    QTest::keyClick(Dialog.edPageWidth, Qt::Key_Backspace);
    EXPECT_EQ(Dialog.edPageWidth->text(), "70");
    // Home puts the cursor before the 7, so Delete removes it and leaves "0".
    QTest::keyClick(Dialog.edPageWidth, Qt::Key_Home);
    QTest::keyClick(Dialog.edPageWidth, Qt::Key_Delete);
    EXPECT_EQ(Dialog.edPageWidth->text(), "0");
}

TEST_F(ParamDialog, OkOnlyForValuesAboveZero)
{
    // One empty, zero or non-digit field disables OK; "1/1/1" is the smallest set accepted.
    struct TCase
    {
        QString Width, Height, Cards;
        bool Enabled;
    } cases[] = {
        {"700", "18", "3", true},  {"", "18", "3", false}, {"700", "0", "3", false},
        {"700", "18", "0", false}, {"1", "1", "1", true},  {"700", "18", "x", false},
    };
    for (const TCase& c : cases) {
        Dialog.edPageWidth->setText(c.Width);
        Dialog.edLineHeight->setText(c.Height);
        Dialog.edCountCardSeries->setText(c.Cards);
        EXPECT_EQ(Dialog.btnOK->isEnabled(), c.Enabled)
            << qPrintable(c.Width + "/" + c.Height + "/" + c.Cards);
        // IsValidValues agrees with the button's enabled state in every case.
        EXPECT_EQ(Dialog.IsValidValues(), c.Enabled);
    }
}

TEST_F(ParamDialog, OkStoresTheValuesAndCancelDoesNot)
{
    Dialog.edPageWidth->setText("760");
    Dialog.edLineHeight->setText("20");
    Dialog.edCountCardSeries->setText("4");
    // Cancel leaves the settings as they were, at 700 and 3.
    Dialog.btnCancel->click();
    EXPECT_EQ(PageWidth.Value, 700);
    EXPECT_EQ(Cards.Value, 3);

    Dialog.show();
    EXPECT_EQ(Dialog.edPageWidth->text(), "700") << "a new showing starts from the stored values";
    Dialog.edPageWidth->setText("760");
    Dialog.edLineHeight->setText("20");
    Dialog.edCountCardSeries->setText("4");
    Dialog.btnOK->click();
    EXPECT_EQ(Dialog.result(), QDialog::Accepted);
    EXPECT_EQ(PageWidth.Value, 760);
    EXPECT_EQ(LineHeight.Value, 20);
    EXPECT_EQ(Cards.Value, 4);
}

TEST_F(ParamDialog, ACardCountOfZeroIsStoredAsThree)
{
    Dialog.edCountCardSeries->setText("0");
    // Calling btnOKClick directly, with OK disabled by the 0, stores the card count as 3 rather
    // than 0.
    Dialog.btnOKClick();
    EXPECT_EQ(Cards.Value, 3);
}

TEST_F(ParamDialog, TheFormatActsAtOnceWhateverButtonCloses)
{
    // A click sets ReportMode at once, Cancel leaves it, and clicking Word on a new showing
    // switches it back.
    QTest::mouseClick(Dialog.rbPdf, Qt::LeftButton);
    EXPECT_EQ(Dialog.ReportMode, rmPDF);
    Dialog.btnCancel->click();
    EXPECT_EQ(Dialog.ReportMode, rmPDF);
    Dialog.show();
    QTest::mouseClick(Dialog.rbWord, Qt::LeftButton);
    EXPECT_EQ(Dialog.ReportMode, rmWord);
}

} // namespace
