#include "app/mainwindow.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TForm1 window;
    // Without a window manager "maximised" alone leaves the default size.
    window.setGeometry(app.primaryScreen()->availableGeometry());
    window.showMaximized();
    const QStringList args = app.arguments();
    if (args.size() > 1 && args[1].toUpper() != "DEBUG")
        window.LoadTurnir(args[1]);
    return app.exec();
}
