/*
 * Shows one tool window at a time over the parent, with the given title and height, centred on the
 * primary screen. It closes the window on Close or on destruction. The QPointer becomes null when
 * the window is closed and deleted elsewhere.
 */
#include "exportprogress.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QStyle>
#include <QWidget>

TExportProgressWindow::TExportProgressWindow(QWidget* parent) : QObject(parent), FParent(parent) {}

TExportProgressWindow::~TExportProgressWindow()
{
    Close();
}

void TExportProgressWindow::Show(const QString& title, int height)
{
    // A second Show replaces the first window, so windows never stack.
    Close();
    auto* window = new QWidget(FParent, Qt::Tool | Qt::WindowTitleHint);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(title);
    const QFontMetrics metrics(QApplication::font("QWorkspaceTitleBar"));
    // Width is the title's advance in the title-bar font plus 100 pixels.
    window->setFixedSize(metrics.horizontalAdvance(title) + 100, height);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size(),
                                                screen->availableGeometry()));
    window->show();
    FWindow = window;
    // The user interface is busy until the file is written: paint the window now.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TExportProgressWindow::Close()
{
    // With WA_DeleteOnClose, close also deletes the window; the assignment below covers a pointer
    // that is already null.
    if (FWindow)
        FWindow->close();
    FWindow = nullptr;
}
