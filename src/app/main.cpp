#include "app/mainwindow.h"
#include "model/programlocale.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    UseProgramLocale();
    TForm1 window(app.arguments());
    // Without a window manager "maximised" alone leaves the default size.
    window.setGeometry(app.primaryScreen()->availableGeometry());
    window.showMaximized();
    return app.exec();
}
