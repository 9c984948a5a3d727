#pragma once
// A set-up frame: a panel that moves between the main window, the host window and the wizard.
#include <QWidget>
#include <functional>

class TFrame : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Runs when the host window holding the frame is closed with OK.
    std::function<void()> OnExit;
};
