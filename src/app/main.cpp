#include "app/mainwindow.h"
#include "model/programlocale.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    UseProgramLocale();
    // Qt's own texts (message box buttons, file dialogs) in the program's language.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtTexts);
    TForm1 window(app.arguments());
    // Without a window manager "maximised" alone leaves the default size.
    window.setGeometry(app.primaryScreen()->availableGeometry());
    window.showMaximized();
    return app.exec();
}
