// rondella-cli: the tournament without a window.
#include "cli/commands.h"

#include <QDir>
#include <QGuiApplication>

int main(int argc, char** argv)
{
    // Reports draw text: a GUI application without a display serves them.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a desktop session Qt warns about its runtime folder on every start. The user is
    // named by the environment, which every system has, not by a POSIX call.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString user = qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME", "rondella"));
        const QString runtime = QDir::temp().filePath("runtime-rondella-" + user);
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    }
    QGuiApplication app(argc, argv);
    return RunCommand(app.arguments().mid(1));
}
