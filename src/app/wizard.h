#pragma once
// The new-tournament wizard: a chain of steps, one per set-up frame, walked in a step window
// that shows the current step's frame with its name and the buttons back, forward and cancel.
#include <QDialog>
#include <QObject>
#include <functional>

class QLabel;
class QPushButton;
class QVBoxLayout;
class TDialogService;

// One step of the chain. It is a child of its own frame: made with the frame, freed with it,
// and found from the frame (StepOf).
class TStep : public QObject
{
    Q_OBJECT
public:
    TStep(QWidget* frame, const QString& name);

    static TStep* StepOf(const QWidget* frame);

    QString Name;
    QWidget* OK = nullptr;     // the frame of the next step
    QWidget* Cancel = nullptr; // the frame of the previous step
    QWidget* Hidden = nullptr; // where the frame goes when the step window closes
    std::function<void()> InitProc;
    std::function<void()> FinalProc;
    // While set, "Вперед >>" is enabled only when it answers true.
    std::function<bool()> EnableForward;
    QWidget* Parent; // the step's own frame
};

// Where a step's frame waits while another step is on screen; never shown.
class THiddenFM : public QWidget
{
    Q_OBJECT
public:
    explicit THiddenFM(QWidget* parent = nullptr);
};

class TStepFM : public QDialog
{
    Q_OBJECT
public:
    // The results of a showing besides QDialog::Rejected (cancel).
    static constexpr int mrForward = 1;
    static constexpr int mrBack = 2;

    explicit TStepFM(TDialogService& dialogs, QWidget* parent = nullptr);

    void SetStepName(const QString& name);
    QString GetStepName() const;
    // Puts the frame into the window, over the room beside the name.
    void SetFrame(QWidget* frame);
    // Moves the current frame out of the window, to the new parent.
    void TakeFrame(QWidget* newParent);
    void OnIdle();

    // The window of the current step's frame.
    QWidget* ChildHandle = nullptr;
    std::function<bool()> EnableForward;

    QLabel* lbStepName = nullptr;
    QPushButton* bbCancel = nullptr;
    QPushButton* bbBack = nullptr;
    QPushButton* bbForward = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    // Every way of closing comes here: the buttons, Escape and the close box.
    void done(int result) override;

private:
    bool FormCloseQuery(int result);

    TDialogService& FDialogs;
    QVBoxLayout* FFrameLayout = nullptr;
};
