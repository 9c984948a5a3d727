/*
 * Tests TCatalogExport, which merges players into a catalog text file after showing a preview
 * through a callback. The fixture's callback records the preview title and the first-column name
 * of each row, and returns Confirm to accept or cancel the write. The Russian locale guard is why
 * decimal ratings are written with a comma, as in "1520,5". The tests cover a new file, updating
 * an existing name, a cancelled preview and a path that cannot be reached.
 */
#include "catalog/catalogexport.h"
#include "model/textfile.h"
#include "support/locale.h"
#include "support/recordingdialogs.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Only the name, both ratings and the federation are set; every other field keeps its default,
// which is why the written lines hold zeros there.
TBrik Player(const QString& fio, double rating, double newRating)
{
    TBrik b;
    b.FIO = fio;
    b.Rating = rating;
    b.NewRating = newRating;
    b.Federation = "RUS";
    return b;
}

} // namespace

class CatalogExport : public ::testing::Test
{
protected:
    TLocaleGuard Locale{QLocale::Russian};
    QTemporaryDir Dir;
    TRecordingDialogs Dialogs;
    QString Title;
    QStringList PreviewNames;
    bool Confirm = true;
    // When the callback returns false (Confirm unset), the export stops before writing and
    // TryCatalogExport returns false.
    TCatalogExport Export{Dialogs, [this](TNewCatalog& preview, const QString& title) {
                              Title = title;
                              for (int r = 0; r < preview.RowCount(); ++r)
                                  PreviewNames << preview.RowText(r, 0);
                              return Confirm;
                          }};
    TBrik Up = Player("Рост", 1500, 1520.5), Down = Player("Спад", 1600, 1590);
    QString Path() const { return Dir.filePath("out.txt"); }
    QString Written() const
    {
        QString text;
        ReadTextFile(Path(), text);
        return text;
    }
};

TEST_F(CatalogExport, IntoANewFileAddsEveryoneByNewRating)
{
    ASSERT_TRUE(Export.TryCatalogExport(Path(), {&Up, &Down}));
    EXPECT_EQ(Title, "Предварительный просмотр каталога (обновлено игроков - 0 , добавлено игроков - 2)");
    // Each entry is written in braces with tab-separated fields and a CRLF ending; the third field
    // carries NewRating, so 1500 and 1600 never appear.
    EXPECT_EQ(Written(), "{Спад\t0\t1590\t0\t0\tRUS\t0}\r\n{Рост\t0\t1520,5\t0\t0\tRUS\t0}\r\n");
    EXPECT_EQ(PreviewNames, QStringList({"Спад", "Рост"})); // by the new rating, highest first
    EXPECT_EQ(Dialogs.Messages.back().Text, "Каталог игроков успешно обновлен");
    EXPECT_EQ(Dialogs.Statuses, QStringList{"Сохранено: " + QDir::toNativeSeparators(Path())});
}

TEST_F(CatalogExport, UpdatesTheFirstEntryOfANameAndKeepsTheRest)
{
    ASSERT_TRUE(WriteTextFile(Path(), "{Рост\t0\t1400\t0\t0\tRUS\t0}\r\n{Чужой\t0\t1550\t0\t0\tRUS\t0}\r\n"
                                      "{Рост\t0\t1300\t0\t0\tRUS\t0}\r\n"));
    ASSERT_TRUE(Export.TryCatalogExport(Path(), {&Up}));
    EXPECT_EQ(Export.Counts().Updated, 1);
    EXPECT_EQ(Export.Counts().Added, 0);
    // The first Рост line gets 1520,5 and the lines come out in descending rating order, 1550,
    // 1520,5, 1300, so the untouched second Рост stays last.
    EXPECT_EQ(Written(), "{Чужой\t0\t1550\t0\t0\tRUS\t0}\r\n{Рост\t0\t1520,5\t0\t0\tRUS\t0}\r\n"
                         "{Рост\t0\t1300\t0\t0\tRUS\t0}\r\n");
}

TEST_F(CatalogExport, CancelledPreviewWritesNothing)
{
    Confirm = false;
    EXPECT_FALSE(Export.TryCatalogExport(Path(), {&Up}));
    EXPECT_EQ(Written(), ""); // made empty, left so
    // A file inside a folder that does not exist cannot be written, and the last recorded message
    // is the update error.
    EXPECT_FALSE(Export.TryCatalogExport(Dir.filePath("no/such/folder.txt"), {&Up}));
    EXPECT_TRUE(Dialogs.Messages.back().Text.startsWith("Ошибка при обновлении каталога"));
}
