#include "app/mainwindow.h"
#include "model/programlocale.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    UseProgramLocale();
    const QStringList args = app.arguments();
    TForm1 window(args);
    // Without a window manager "maximised" alone leaves the default size.
    window.setGeometry(app.primaryScreen()->availableGeometry());
    window.showMaximized();
    if (const QString file = TForm1::FileArgument(args); !file.isEmpty())
        window.LoadTurnir(file);
    return app.exec();
}
