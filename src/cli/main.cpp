// rondella-cli: the tournament without a window.
#include "cli/commands.h"

#include <QCoreApplication>
#include <QGuiApplication>

int main(int argc, char** argv)
{
    // Reports draw text: a GUI application without a display serves them.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return RunCommand(app.arguments().mid(1));
}
