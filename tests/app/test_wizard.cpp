/*
 * Runs the new-tournament wizard of the main form end to end. A TStepScript queues one action per
 * shown step, and each action runs from a zero-delay timer while the step window is up. Because of
 * this, triggering miNewTurnir returns only after the script has closed the wizard. The fixture
 * works in a temporary folder holding a copy of the example players.txt and records every question
 * along with its scripted answer. The tests then check the step names shown, the questions asked,
 * and what the header strip, tournament and catalog keep.
 */
#include "app/catalogframe.h"
#include "app/headerstrip.h"
#include "app/mainwindow.h"
#include "app/scoreframe.h"
#include "app/turnirnameframe.h"
#include "app/typeframe.h"
#include "app/wizard.h"
#include "appdoubles.h"
#include "model/logfile.h"
#include "support/locale.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <deque>

namespace {

// Runs the next scripted action each time the step window shows. An action that leaves the
// window on screen (a question answered No) goes on by itself.
class TStepScript : public QObject
{
public:
    // The filter sees the step window's events before the window does.
    explicit TStepScript(TStepFM* window) : FWindow(window) { window->installEventFilter(this); }

    // Actions run first in, first out, one per showing of the step window. Shown gets the step
    // name of each showing, even when no action is left.
    std::deque<std::function<void()>> Actions;
    QStringList Shown;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            Shown.append(FWindow->GetStepName());
            // The action is posted rather than run here, so it runs after the window has finished
            // showing. Returning false lets the window handle the event as usual.
            QTimer::singleShot(0, FWindow, [this] { RunNext(); });
        }
        return false;
    }

private:
    void RunNext()
    {
        // The window may have closed between the show and the timer.
        if (!FWindow->isVisible())
            return;
        if (Actions.empty()) {
            ADD_FAILURE() << "the step window showed without a scripted action: "
                          << qPrintable(FWindow->GetStepName());
            // Back ends the wizard from the first step. From a later step it shows an earlier one,
            // which again finds no action and goes back, so the run ends instead of waiting for
            // input.
            FWindow->bbBack->click();
            return;
        }
        // The action is copied and popped before it runs, so the queue already starts at the next
        // action when this one's click shows another step.
        const std::function<void()> action = Actions.front();
        Actions.pop_front();
        action();
    }

    TStepFM* FWindow;
};

class NewTurnirWizard : public ::testing::Test
{
protected:
    // Home is read before the folder changes and is restored in the destructor. The form is built
    // inside the temporary folder, where its players step finds players.txt.
    NewTurnirWizard() : Home(QDir::currentPath())
    {
        QDir::setCurrent(Dir.path());
        QFile::copy(QStringLiteral(RONDELLA_SOURCE_DIR "/examples/players.txt"), Dir.filePath("players.txt"));
        Form = std::make_unique<TForm1>(QStringList{"rondella"}, &Dialogs, &Files);
        Script = std::make_unique<TStepScript>(Form->StepFM);
    }
    ~NewTurnirWizard() override
    {
        // The script goes first because it filters the form's step window. The old folder is made
        // current again before Dir removes the temporary one.
        Script.reset();
        Form.reset();
        QDir::setCurrent(Home);
    }

    TStepFM& Step() { return *Form->StepFM; }
    void Then(std::function<void()> action) { Script->Actions.push_back(std::move(action)); }
    void Forward() { Step().bbForward->click(); }
    bool ForwardEnabled()
    {
        // Called first so the button's enabled state reflects the checks just made.
        Form->OnIdle();
        return Step().bbForward->isEnabled();
    }
    void Escape()
    {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&Step(), &key);
    }
    // Checks the catalog's row as a click on its box does.
    void CheckRow(int row)
    {
        QAbstractItemModel* model = Form->Catalog->lv->model();
        model->setData(model->index(row, 0), Qt::Checked, Qt::CheckStateRole);
    }
    QStringList ParticipantNames() const
    {
        QStringList names;
        for (int r = 0; r < Form->Turnir().Players().RowCount(); ++r)
            names.append(Form->Turnir().Players().RowAs<TBrik>(r)->FIO);
        return names;
    }
    QStringList QuestionTexts() const
    {
        QStringList texts;
        for (const auto& question : Dialogs.Questions)
            texts.append(question.Text);
        return texts;
    }

    // Locale comes first, so everything after it is built under the Russian locale. Dialogs and
    // Files both write to the same Log.
    TLocaleGuard Locale{QLocale::Russian};
    QTemporaryDir Dir;
    QString Home;
    QStringList Log;
    TRecordingDialogs Dialogs{Log};
    TScriptedFileDialogs Files{Log};
    std::unique_ptr<TForm1> Form;
    std::unique_ptr<TStepScript> Script;
};

} // namespace

// The old log written here must be gone once the wizard ends. The four actions fill the header,
// set 5 rounds and pair system 1, accept the scoring, and check four catalog rows.
TEST_F(NewTurnirWizard, FourStepsMakeATournamentOfTheCheckedCatalogPlayers)
{
    QFile log(Dir.filePath(LogFileName()));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.write("old tournament\r\n");
    log.close();
    QStringList picked;

    Then([&] {
        EXPECT_EQ(Step().windowTitle(), "Название турнира");
        EXPECT_EQ(Step().ChildHandle, Form->TurnirNameFRM);
        EXPECT_EQ(Form->TurnirNameFRM->GetTurnirName(), "Название турнира");
        Form->TurnirNameFRM->ledTurnirName->setText("Кубок весны");
        Form->TurnirNameFRM->ledArbiter->setText("Белов Г.А.");
        Form->TurnirNameFRM->ledPlace->setText("Дворец спорта");
        Form->TurnirNameFRM->seTableCount->setValue(8);
        Forward();
    });
    Then([&] {
        EXPECT_EQ(Step().ChildHandle, Form->TypeFRM);
        Form->TypeFRM->Edit1->setText("5");
        Form->TypeFRM->SetMakePairs(1);
        Forward();
    });
    Then([&] {
        EXPECT_EQ(Step().ChildHandle, Form->Score);
        EXPECT_GT(Form->Turnir().Score().Rows().RowCount(), 0);
        Forward();
    });
    Then([&] {
        EXPECT_EQ(Step().ChildHandle, Form->Catalog);
        // Forward is disabled with none checked and with one checked; four checked enable it.
        EXPECT_FALSE(ForwardEnabled());
        // The folder's players.txt shows without "Загрузить".
        const TListView& catalog = Form->Turnir().Catalog().List();
        ASSERT_EQ(catalog.RowCount(), 42);
        CheckRow(0);
        EXPECT_FALSE(ForwardEnabled()) << "one player is no tournament";
        for (int row : {1, 2, 3})
            CheckRow(row);
        for (int row : {0, 1, 2, 3})
            picked.append(catalog.RowAs<TBrik>(row)->FIO);
        EXPECT_TRUE(ForwardEnabled());
        Forward();
    });
    // Returns after the script has closed the wizard, since every step runs its action from inside
    // this call.
    Form->miNewTurnir->trigger();

    EXPECT_EQ(Script->Shown, QStringList({"Название турнира", "Тип турнира", "Система очков", "Игроки"}));
    EXPECT_TRUE(Dialogs.Questions.isEmpty()) << "an empty program starts the wizard without asking";
    EXPECT_FALSE(Step().isVisible());
    TTurnir& turnir = Form->Turnir();
    EXPECT_EQ(ParticipantNames(), picked);
    for (int r = 0; r < turnir.Players().RowCount(); ++r)
        EXPECT_EQ(turnir.Players().RowAs<TBrik>(r)->CatalogNumber, r + 1);
    const THeaderStrip& strip = *Form->HeaderStrip;
    EXPECT_EQ(strip.edTurnirName->text(), "Кубок весны");
    EXPECT_EQ(strip.edArbiter->text(), "Белов Г.А.");
    EXPECT_EQ(strip.edPlace->text(), "Дворец спорта");
    EXPECT_EQ(strip.edTableCount->text(), "К-во столов: 8");
    EXPECT_EQ(strip.edTourCount->text(), "К-во туров: 5");
    EXPECT_EQ(strip.edPlayersCount->text(), "К-во игроков: 4");
    EXPECT_EQ(turnir.Setup.PairSystem, 1);
    // The header, type and catalog frames wait in the park form; the scoring frame stays.
    for (QWidget* frame : {static_cast<QWidget*>(Form->TurnirNameFRM), static_cast<QWidget*>(Form->TypeFRM),
                           static_cast<QWidget*>(Form->Catalog)})
        EXPECT_TRUE(qobject_cast<THiddenFM*>(frame->parentWidget()));
    EXPECT_EQ(Form->Score->window(), &Step());
    // Creating the new tournament removed the old tournament's log.
    EXPECT_FALSE(QFile::exists(Dir.filePath(LogFileName())));
    Form->OnIdle();
    EXPECT_TRUE(Form->tbStartTurnir->isEnabled());

    // Started and paired as the director goes on.
    Form->tbStartTurnir->trigger();
    Form->OnIdle();
    ASSERT_TRUE(Form->miMakePairs->isEnabled());
    // Four players give two pairs in round 1.
    Form->miMakePairs->trigger();
    EXPECT_EQ(turnir.CurrentTour(), 1);
    EXPECT_EQ(turnir.Pairs().RowCount(), 2);
}

TEST_F(NewTurnirWizard, BackOnTheFirstStepEndsWithoutTheCancelQuestion)
{
    Then([&] { Step().bbBack->click(); });
    Form->miNewTurnir->trigger();
    EXPECT_EQ(Script->Shown, QStringList({"Название турнира"}));
    EXPECT_TRUE(Dialogs.Questions.isEmpty());
    EXPECT_TRUE(Form->Turnir().Header().Name.isEmpty()) << "nothing was confirmed with forward";
}

TEST_F(NewTurnirWizard, EnterInAFieldKeepsTheStep)
{
    Then([&] {
        // With no default button, Return and Enter in a field press no step button, so the step
        // stays.
        for (QPushButton* button : {Step().bbCancel, Step().bbBack, Step().bbForward})
            EXPECT_FALSE(button->isDefault()) << qPrintable(button->text());
        QLineEdit* field = Form->TurnirNameFRM->ledTurnirName;
        field->setFocus();
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(field, &press);
        }
        EXPECT_TRUE(Step().isVisible());
        EXPECT_EQ(Step().GetStepName(), "Название турнира");
        Step().bbBack->click();
    });
    Form->miNewTurnir->trigger();
    EXPECT_EQ(Script->Shown, QStringList({"Название турнира"}));
}

// By keyboard: every step starts on the first field of its frame, and the step buttons have
// Alt letters of their own.
TEST_F(NewTurnirWizard, EveryStepStartsOnItsFirstFieldAndTheButtonsHaveAltLetters)
{
    QStringList letters;
    for (QPushButton* button : {Step().bbCancel, Step().bbBack, Step().bbForward}) {
        const QKeySequence letter = QKeySequence::mnemonic(button->text());
        EXPECT_FALSE(letter.isEmpty()) << qPrintable(button->text());
        letters.append(letter.toString());
    }
    // Three distinct letters remain only if no two buttons share one.
    letters.removeDuplicates();
    EXPECT_EQ(letters.size(), 3);

    const auto startsInItsFrame = [this] {
        QWidget* focus = Step().focusWidget();
        EXPECT_TRUE(focus && Step().ChildHandle->isAncestorOf(focus))
            << qPrintable(Step().GetStepName()) << " starts on "
            << qPrintable(focus ? focus->metaObject()->className() : QString("nothing"));
    };
    Then([&] {
        EXPECT_EQ(Step().focusWidget(), Form->TurnirNameFRM->ledTurnirName);
        Forward();
    });
    // Steps 2 and 3 get the same action; the loop counter is not read inside it.
    for (int step = 2; step <= 3; ++step)
        Then([&] {
            startsInItsFrame();
            Forward();
        });
    // On the players step, Back leads to the scoring step, where Cancel is answered Yes, giving
    // five showings in all.
    Then([&] {
        startsInItsFrame();
        Step().bbBack->click();
    });
    Then([&] {
        startsInItsFrame();
        Step().bbCancel->click();
    });
    Dialogs.Answers = {TAnswer::Yes};
    Form->miNewTurnir->trigger();
    EXPECT_EQ(Script->Shown,
              QStringList({"Название турнира", "Тип турнира", "Система очков", "Игроки", "Система очков"}));
}

TEST_F(NewTurnirWizard, EscapeAsksAndNoKeepsTheStep)
{
    // No answers the first Escape and keeps the type step; Yes answers the second and ends the
    // wizard.
    Dialogs.Answers = {TAnswer::No, TAnswer::Yes};
    // Forward on the untouched first step publishes its default name, which the final check finds
    // after the cancel.
    Then([&] { Forward(); });
    Then([&] {
        Escape();
        EXPECT_TRUE(Step().isVisible());
        EXPECT_EQ(Step().GetStepName(), "Тип турнира");
        Escape();
    });
    Form->miNewTurnir->trigger();
    EXPECT_EQ(QuestionTexts(), QStringList({"Отменить создание турнира?", "Отменить создание турнира?"}));
    EXPECT_EQ(Dialogs.Questions[0].Caption, "Подтверждение");
    EXPECT_EQ(Dialogs.Questions[0].Buttons, TButtons::YesNo);
    EXPECT_FALSE(Step().isVisible());
    // The header was confirmed before the cancel and stays published.
    EXPECT_EQ(Form->Turnir().Header().Name, "Название турнира");
}

TEST_F(NewTurnirWizard, GoingBackAndForwardAgainPublishesTheTypeAgain)
{
    Then([&] { Forward(); });
    Then([&] {
        Form->TypeFRM->Edit1->setText("9");
        Forward();
    });
    // The header strip shows 9 as soon as the type step is left with Forward.
    Then([&] {
        EXPECT_EQ(Form->HeaderStrip->edTourCount->text(), "К-во туров: 9");
        Step().bbBack->click();
    });
    Then([&] {
        EXPECT_EQ(Step().GetStepName(), "Тип турнира");
        Form->TypeFRM->Edit1->setText("7");
        Forward();
    });
    Then([&] {
        EXPECT_EQ(Step().GetStepName(), "Система очков");
        Step().bbCancel->click();
    });
    Form->miNewTurnir->trigger();
    EXPECT_EQ(Script->Shown, QStringList({"Название турнира", "Тип турнира", "Система очков", "Тип турнира",
                                          "Система очков"}));
    // The second Forward from the type step published 7 over the earlier 9.
    EXPECT_EQ(Form->HeaderStrip->edTourCount->text(), "К-во туров: 7");
}

TEST_F(NewTurnirWizard, LeavingThePlayersStepWithAnEditedCatalogOffersToSaveWhicheverButton)
{
    // The first Cancel answers the save question on Back, the second answers the one on Cancel,
    // and Yes answers the cancel question. The edited flag stays set between them because nothing
    // was saved.
    Dialogs.Answers = {TAnswer::Cancel, TAnswer::Cancel, TAnswer::Yes};
    // Three Forwards reach the players step.
    Then([&] { Forward(); });
    Then([&] { Forward(); });
    Then([&] { Forward(); });
    Then([&] {
        Form->Turnir().Catalog().IsDataChange = true;
        Step().bbBack->click();
    });
    Then([&] { Forward(); });
    Then([&] { Step().bbCancel->click(); });
    Form->miNewTurnir->trigger();
    EXPECT_EQ(QuestionTexts(),
              QStringList({"Список игроков изменен. Сохранить изменения?",
                           "Список игроков изменен. Сохранить изменения?", "Отменить создание турнира?"}));
    EXPECT_EQ(Dialogs.Questions[0].Caption, "Данные изменены");
    EXPECT_EQ(Dialogs.Questions[0].Buttons, TButtons::OkCancel);
}

TEST_F(NewTurnirWizard, ANewTournamentOverAnOldOneAsksAndEmptiesEverything)
{
    TTurnir& turnir = Form->Turnir();
    // The old tournament has a loaded catalog with three checked entries, a filter text, an
    // unsaved catalog edit, a forbidden pair for round 2 and a paired round 1.
    Form->Catalog->miLoadCatalogClick("players.txt");
    for (int row : {0, 1, 2})
        turnir.Catalog().SetChecked(turnir.Catalog().List().RowAs<TBrik>(row), true);
    Form->TurnirNameFRM->ledTurnirName->setText("Старый турнир");
    Form->Catalog->edFIO->setText("ов");
    turnir.Catalog().IsDataChange = true; // an edit not saved
    ASSERT_EQ(turnir.Players().Count(), 3);
    // A running tournament: round 1 paired, a forbidden pair for round 2.
    auto forbidden = std::make_unique<TPair>(&turnir);
    forbidden->Tour = 2;
    forbidden->First = turnir.Players().ItemAs<TBrik>(0);
    forbidden->Second = turnir.Players().ItemAs<TBrik>(1);
    turnir.ProhibitPairs().AddData(std::move(forbidden));
    Form->OnIdle();
    Form->tbStartTurnir->trigger();
    Form->OnIdle();
    Form->miMakePairs->trigger();
    ASSERT_GT(turnir.Pairs().Count(), 0);
    ASSERT_EQ(Form->PlayersPages->currentIndex(), 1) << "the standings show while the tournament runs";

    // No keeps everything, and the wizard does not show.
    Dialogs.Answers = {TAnswer::No};
    Form->miNewTurnir->trigger();
    EXPECT_EQ(QuestionTexts(), QStringList({"Начать новый турнир?"}));
    EXPECT_EQ(Dialogs.Questions[0].Caption, "Подтверждение");
    EXPECT_EQ(Dialogs.Questions[0].Buttons, TButtons::YesNo);
    EXPECT_TRUE(Script->Shown.isEmpty());
    EXPECT_EQ(turnir.Players().Count(), 3);
    EXPECT_EQ(turnir.CurrentTour(), 1);

    Dialogs.Questions.clear();
    // Yes starts over and No declines the save question asked after it. The action checks that
    // everything was emptied before the first step.
    Dialogs.Answers = {TAnswer::Yes, TAnswer::No};
    Then([&] {
        EXPECT_EQ(Form->TurnirNameFRM->GetTurnirName(), "Название турнира");
        EXPECT_EQ(turnir.Players().Count(), 0);
        EXPECT_EQ(turnir.Standings().Count(), 0);
        EXPECT_EQ(turnir.Pairs().Count(), 0);
        EXPECT_EQ(turnir.ProhibitPairs().Count(), 0);
        EXPECT_EQ(turnir.Catalog().List().Count(), 0);
        EXPECT_EQ(Form->Catalog->edFIO->text(), "");
        EXPECT_FALSE(turnir.Catalog().IsDataChange) << "an emptied catalog is not offered for saving";
        EXPECT_EQ(turnir.CurrentTour(), 0);
        EXPECT_TRUE(turnir.Tabs().isEmpty()) << "no round tab before the start";
        EXPECT_EQ(Form->PlayersPages->currentIndex(), 0) << "the participants show again";
        Step().bbBack->click();
    });
    Form->miNewTurnir->trigger();
    EXPECT_EQ(QuestionTexts(), QStringList({"Начать новый турнир?", "Сохранить изменения в турнире?"}));
    EXPECT_EQ(Script->Shown.size(), 1);
    EXPECT_EQ(turnir.Players().Count(), 0) << "the cancelled wizard keeps the emptied tournament";
    EXPECT_EQ(Form->HeaderStrip->edPlayersCount->text(), "К-во игроков: 0");
}

TEST_F(NewTurnirWizard, ThePlayersStepWithoutPlayersTxtStartsEmptyAndAShownCatalogStays)
{
    // Without players.txt, the players step opens on an empty catalog.
    QFile::rename("players.txt", "club.txt");
    Then([&] { Forward(); });
    Then([&] { Forward(); });
    Then([&] { Forward(); });
    Then([&] {
        EXPECT_EQ(Form->Turnir().Catalog().List().Count(), 0);
        Form->Catalog->miLoadCatalogClick("club.txt");
        // players.txt now exists, but coming back to the step keeps club.txt and its check.
        QFile::copy("club.txt", "players.txt");
        CheckRow(5);
        Step().bbBack->click();
    });
    Then([&] { Forward(); });
    Then([&] {
        EXPECT_EQ(Form->Turnir().Catalog().ActualCatalog, "club.txt") << "not replaced by players.txt";
        EXPECT_EQ(Form->Turnir().Players().Count(), 1) << "the check stays";
        Step().bbCancel->click();
    });
    Dialogs.Answers = {TAnswer::Yes};
    Form->miNewTurnir->trigger();
    // Six showings: four steps forward, back to scoring, then forward to players again.
    EXPECT_EQ(Script->Shown.size(), 6);
    EXPECT_EQ(QuestionTexts(), QStringList{"Отменить создание турнира?"});
}
