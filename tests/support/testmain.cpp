// Every test program runs inside a Qt application: fonts, PDF painting and widgets need one.
#include <gtest/gtest.h>
#ifdef RONDELLA_WIDGETS
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
using TTestApplication = QApplication;
#else
#include <QGuiApplication>
using TTestApplication = QGuiApplication;
#endif

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TTestApplication app(argc, argv);
#ifdef RONDELLA_WIDGETS
    // The window's working folder is the current one, where it keeps the recovery copy of a
    // tournament without a file: every run has a folder of its own.
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
