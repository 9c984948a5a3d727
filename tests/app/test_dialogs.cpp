// The dialog seam as the window answers it.
#include "app/dialogs.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QStatusBar>

// The dialogs are given only the central page, yet the message appears on the status bar of the
// main window that holds that page.
TEST(WidgetDialogs, TheStatusLineGoesToTheStatusBarOfTheMainWindow)
{
    QMainWindow window;
    auto* page = new QWidget;
    window.setCentralWidget(page);
    TWidgetDialogs dialogs(page);
    dialogs.ShowStatus("Сохранено: /турнир/Протоколы для 2 тура.pdf");
    EXPECT_EQ(window.statusBar()->currentMessage(), "Сохранено: /турнир/Протоколы для 2 тура.pdf");
}

TEST(WidgetDialogs, WithoutAProgramToOpenFilesNothingIsOpened)
{
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    // With PATH emptied, a path search finds no program to open the folder, so OpenDocument must
    // answer false. PATH is put back afterwards, and the test runs only outside Windows and macOS.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", "");
    TWidgetDialogs dialogs;
    EXPECT_FALSE(dialogs.OpenDocument("/tmp"));
    qputenv("PATH", path);
#endif
}
