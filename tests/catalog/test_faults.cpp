// Saving the catalog and exporting into a catalog while the disk refuses the write.
#include "catalog/catalog.h"
#include "catalog/catalogexport.h"
#include "model/textfile.h"
#include "support/locale.h"
#include "support/recordingdialogs.h"
#include "support/writefaults.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each parameterised suite runs once per fault, and TestName turns the fault into the instance's
// name suffix through FaultName.
const auto AllFaults =
    ::testing::Values(TWriteFault::ReadOnlyFolder, TWriteFault::FullDisk, TWriteFault::TargetIsDirectory);

std::string TestName(const ::testing::TestParamInfo<TWriteFault>& info)
{
    return FaultName(info.param).toStdString();
}

// Each recorded message is flattened into its text followed by its caption, so a single list
// comparison checks both.
QStringList Shown(const TRecordingDialogs& dialogs)
{
    QStringList lines;
    for (const auto& shown : dialogs.Messages)
        lines << shown.Text << shown.Caption;
    return lines;
}

} // namespace

// The old catalog: one player; a folder of that name when the target is a directory.
class SaveFaultsBase : public ::testing::TestWithParam<TWriteFault>
{
protected:
    TLocaleGuard Locale{QLocale::Russian};
    QTemporaryDir Dir;
    TRecordingDialogs Dialogs;
    QString Target = Dir.filePath("players.txt");

    // For TargetIsDirectory, a folder with a nested subfolder occupies the target path, so it can
    // be neither read nor replaced. Otherwise the target is a one-line catalog file. This must run
    // before the folder snapshot that the test compares against at the end.
    void MakeOldCatalog()
    {
        if (GetParam() == TWriteFault::TargetIsDirectory)
            ASSERT_TRUE(QDir(Dir.path()).mkpath("players.txt/inside"));
        else
            ASSERT_TRUE(WriteTextFile(Target, "{Старый\t0\t1500\t0\t0\tRUS\t0}\r\n"));
    }
};

class CatalogSaveFaults : public SaveFaultsBase
{
protected:
    TCatalog Catalog{nullptr, &Dialogs};
};

TEST_P(CatalogSaveFaults, KeepTheOldCatalogAndSaySo)
{
    MakeOldCatalog();
    const QStringList before = FolderContents(Dir.path());
    Catalog.ActualCatalog = Target;
    // Adding an entry marks the catalog as changed; after the failed save, IsDataChange must still
    // read "changed" so the unsaved edit is not forgotten.
    Catalog.AddEntry(Catalog.NewEntry())->FIO = "Новый игрок с длинным именем";

    // The test reads the lambda's strings back from run.Lines; if the fault could not be arranged,
    // SkipReason is set and the test skips instead of failing.
    const TChildRun run = RunWithFault(GetParam(), Dir.path(), [&] {
        const bool saved = Catalog.SaveCatalog();
        return QStringList{saved ? "saved" : "not saved", Catalog.IsDataChange ? "changed" : "unchanged"} +
               Shown(Dialogs);
    });
    if (!run.SkipReason.isEmpty())
        GTEST_SKIP() << run.SkipReason.toStdString();

    EXPECT_EQ(run.Lines,
              QStringList({"not saved", "changed", "Не удалось получить доступ к файлу '" + Target + "'",
                           "Нет доступа к файлу"}));
    EXPECT_EQ(FolderContents(Dir.path()), before); // no "players.$$$" left either
}

INSTANTIATE_TEST_SUITE_P(, CatalogSaveFaults, AllFaults, TestName);

class CatalogExportFaults : public SaveFaultsBase
{
protected:
    // The preview callback always confirms, so the export reaches the point where the disk fault
    // bites.
    TCatalogExport Export{Dialogs, [](TNewCatalog&, const QString&) { return true; }};
    TBrik Player;
};

// The write itself fails, except when the target is a folder: then it cannot even be read.
TEST_P(CatalogExportFaults, KeepTheOldCatalogAndSaySo)
{
    MakeOldCatalog();
    const QStringList before = FolderContents(Dir.path());
    Player.FIO = "Новый игрок с длинным именем";
    Player.NewRating = 1520;

    const TChildRun run = RunWithFault(GetParam(), Dir.path(), [&] {
        const bool written = Export.TryCatalogExport(Target, {&Player});
        return QStringList{written ? "written" : "not written"} + Dialogs.MessageTexts();
    });
    if (!run.SkipReason.isEmpty())
        GTEST_SKIP() << run.SkipReason.toStdString();

    const QString message = GetParam() == TWriteFault::TargetIsDirectory ? "Ошибка при обновлении каталога"
                                                                         : "Ошибка при записи в файл";
    // Exactly two lines means a single message was shown. It must begin with the prefix for this
    // fault followed by a space, and it must name the target path.
    ASSERT_EQ(run.Lines.size(), 2) << run.Lines.join(" | ").toStdString();
    EXPECT_EQ(run.Lines[0], "not written");
    EXPECT_TRUE(run.Lines[1].startsWith(message + " ")) << run.Lines[1].toStdString();
    EXPECT_TRUE(run.Lines[1].contains(Target)) << run.Lines[1].toStdString();
    // A failed export must leave the folder exactly as MakeOldCatalog made it, with no temporary
    // files left over.
    EXPECT_EQ(FolderContents(Dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(, CatalogExportFaults, AllFaults, TestName);
