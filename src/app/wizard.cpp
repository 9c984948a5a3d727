/*
 * Runs the new-tournament wizard. Each TStep is a child of its frame, and StepOf finds it again
 * from that frame. TStepFM is a fixed-size dialog with a side panel for the step name and a room
 * where SetFrame puts the current frame. Cancel, back and forward end a showing with Rejected,
 * mrBack or mrForward. Every close passes through done. There FormCloseQuery lets the frame run
 * WMCloseFrame and asks for confirmation only on cancel. TakeFrame moves the frame out of the
 * window after a showing, and OnIdle enables forward according to EnableForward.
 */
#include "wizard.h"

#include "model/dialogservice.h"

#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

// Being the frame's child, the step is deleted together with the frame. Parent keeps the frame
// pointer.
TStep::TStep(QWidget* frame, const QString& name) : QObject(frame), Name(name), Parent(frame) {}

TStep* TStep::StepOf(const QWidget* frame)
{
    // Only direct children are searched. The first TStep found is returned, and a null frame gives
    // null.
    return frame ? frame->findChild<TStep*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

THiddenFM::THiddenFM(QWidget* parent) : QWidget(parent)
{
    // Widgets parented here are never drawn, because their parent stays hidden.
    hide();
}

TStepFM::TStepFM(TDialogService& dialogs, QWidget* parent) : QDialog(parent), FDialogs(dialogs)
{
    // A title and a close box, but no minimize or maximize. The fixed size also rules out
    // resizing.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(855, 582);

    auto* side = new QFrame(this);
    side->setFixedWidth(181);
    side->setFrameShape(QFrame::StyledPanel);
    side->setAutoFillBackground(true);
    side->setBackgroundRole(QPalette::Base);
    lbStepName = new QLabel(side);
    lbStepName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lbStepName->setWordWrap(true);
    QFont big = lbStepName->font();
    big.setPointSize(18);
    big.setBold(true);
    lbStepName->setFont(big);
    auto* picture = new QLabel(side);
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(96, 96));
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(8, 16, 8, 16);
    sideLayout->addWidget(lbStepName);
    sideLayout->addSpacing(24);
    sideLayout->addWidget(picture);
    sideLayout->addStretch(1);

    auto* room = new QWidget(this);
    FFrameLayout = new QVBoxLayout(room);
    FFrameLayout->setContentsMargins(4, 4, 4, 4);
    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    body->addWidget(side);
    body->addWidget(room, 1);

    // Alt letters: a step is left from its fields without tabbing to the buttons.
    bbCancel = new QPushButton("&Отмена", this);
    bbBack = new QPushButton("<< &Назад", this);
    bbForward = new QPushButton("&Вперед >>", this);
    // Enter belongs to the step's fields (a catalog filter, a name): no button is the default,
    // so typing never ends the wizard.
    for (QPushButton* button : {bbCancel, bbBack, bbForward})
        button->setAutoDefault(false);
    connect(bbCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Back and forward call the overridden done, so FormCloseQuery runs for them as well.
    connect(bbBack, &QPushButton::clicked, this, [this] { done(mrBack); });
    connect(bbForward, &QPushButton::clicked, this, [this] { done(mrForward); });
    auto* bevel = new QFrame(this);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    auto* strip = new QHBoxLayout;
    strip->setContentsMargins(8, 6, 8, 6);
    strip->addStretch(1);
    strip->addWidget(bbCancel);
    strip->addWidget(bbBack);
    strip->addWidget(bbForward);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(body, 1);
    layout->addWidget(bevel);
    layout->addLayout(strip);
}

// The frame came into the window after the buttons, so the buttons lead the tab order: each
// showing starts on the frame's first field instead.
void TStepFM::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!ChildHandle)
        return;
    // Walks the focus chain one full circle, starting after the frame and stopping on coming back
    // to it. The first enabled, visible widget inside the frame that takes Tab focus gets the
    // focus. If there is none, focus stays where Qt put it.
    for (QWidget* w = ChildHandle->nextInFocusChain(); w != ChildHandle; w = w->nextInFocusChain())
        if (ChildHandle->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisibleTo(ChildHandle)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
}

void TStepFM::SetStepName(const QString& name)
{
    lbStepName->setText(name);
    setWindowTitle(name);
}

QString TStepFM::GetStepName() const
{
    return lbStepName->text();
}

void TStepFM::SetFrame(QWidget* frame)
{
    // The room is the widget that owns FFrameLayout. Every frame set here becomes its child.
    QWidget* room = FFrameLayout->parentWidget();
    // A frame that no park form took (the scoring frame) stays here, out of sight.
    if (ChildHandle && ChildHandle->parentWidget() == room) {
        FFrameLayout->removeWidget(ChildHandle);
        ChildHandle->hide();
    }
    ChildHandle = frame;
    // setParent hides a widget, so the frame must be shown again after it is added to the layout.
    frame->setParent(room);
    FFrameLayout->addWidget(frame);
    frame->show();
}

void TStepFM::TakeFrame(QWidget* newParent)
{
    if (!ChildHandle)
        return;
    // After this ChildHandle is null, so a later SetFrame removes nothing and showEvent leaves
    // focus alone.
    FFrameLayout->removeWidget(ChildHandle);
    ChildHandle->setParent(newParent);
    ChildHandle = nullptr;
}

void TStepFM::OnIdle()
{
    // Reads the dialog's own EnableForward, not the step's. While it is unset, the button stays
    // enabled.
    bbForward->setEnabled(!EnableForward || EnableForward());
}

void TStepFM::done(int result)
{
    // A refused query leaves the dialog open. For example, answering No to the cancel question
    // keeps the step on screen.
    if (FormCloseQuery(result))
        QDialog::done(result);
}

bool TStepFM::FormCloseQuery(int result)
{
    // Only a frame with unsaved data of its own (the catalog) answers this.
    if (ChildHandle && ChildHandle->metaObject()->indexOfMethod("WMCloseFrame()") >= 0)
        QMetaObject::invokeMethod(ChildHandle, "WMCloseFrame", Qt::DirectConnection);
    if (result == mrForward || result == mrBack)
        return true;
    // Only cancel, Escape and the close box reach this question.
    return FDialogs.Ask("Отменить создание турнира?", "Подтверждение", TButtons::YesNo) == TAnswer::Yes;
}
