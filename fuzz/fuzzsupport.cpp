/*
 * Sets up the state that every fuzz target in the process shares: one Qt application, a message
 * handler that drops Qt's warnings, a Russian locale, one temporary scratch folder and one small
 * tournament. Scratch and SmallTournament hold function statics, so each is made on its first call
 * and lives until the process exits. Targets write each input to a fixed scratch name, overwriting
 * the last one. Fail prints to standard error and aborts, which the fuzzer records as a finding.
 */
#include "fuzzsupport.h"

#include "tournament/turnir.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

QTemporaryDir& Scratch()
{
    // Made on the first call; QTemporaryDir removes the folder and its contents when it is
    // destroyed at exit.
    static QTemporaryDir dir;
    return dir;
}

// Warnings of Qt about odd data would drown the fuzzer's own output.
void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

void FuzzInitialize(bool gui)
{
    // Qt keeps references to argc and argv, so they must outlive the application; statics do.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    if (gui) {
        // Set before the application is built, because the platform plugin is chosen when
        // QGuiApplication starts.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    } else {
        static QCoreApplication app(argc, argv);
    }
    qInstallMessageHandler(Quiet);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

QString ScratchFile(const QString& name)
{
    return Scratch().filePath(name);
}

void WriteScratch(const QString& fileName, const std::uint8_t* data, std::size_t size)
{
    QFile file(fileName);
    // A short write also fails, so a target never runs on a cut-off input.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        Fail("cannot write the scratch file", fileName);
}

TTurnir& SmallTournament()
{
    static std::unique_ptr<TTurnir> turnir = [] {
        auto t = std::make_unique<TTurnir>();
        for (const char* fio : {"Иванов И.", "Петров П.", "Сидоров С."}) {
            auto brik = std::make_unique<TBrik>();
            brik->FIO = QString::fromUtf8(fio);
            // Catalog numbers run 1, 2, 3 in the order the names are listed.
            brik->CatalogNumber = t->Players().Count() + 1;
            t->Players().AddData(std::move(brik));
        }
        t->PlayersOK();
        t->Score().Initialize();
        t->Score().cbScoreClick(0);
        return t;
    }();
    return *turnir;
}

void Fail(const char* what, const QString& detail)
{
    std::fprintf(stderr, "%s\n%s\n", what, detail.toUtf8().constData());
    // abort rather than exit, so the fuzzer treats the failed property as a crash and keeps the
    // input.
    std::abort();
}
