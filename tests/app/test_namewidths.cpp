// Every name of the sample catalog shows whole in the lists of a maximised window on the
// common screens of 1366×768 and 1600×1000: the columns are as wide as what they hold and the
// names take the rest.
#include "app/catalogframe.h"
#include "app/listmodel.h"
#include "app/mainwindow.h"
#include "app/pairsview.h"
#include "app/playerreport.h"
#include "app/playersframe.h"
#include "appdoubles.h"
#include "catalog/catalog.h"
#include "modalhelper.h"
#include "model/textfile.h"
#include "standings/playerreport.h"
#include "support/locale.h"
#include "support/roundstates.h"
#include "tournament/demotournament.h"
#include "tournament/roundlifecycle.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QHelpEvent>
#include <QSplitter>
#include <QStyle>
#include <QTemporaryDir>
#include <QToolTip>
#include <QTreeView>

namespace {

QStringList SampleNames()
{
    QString text;
    EXPECT_TRUE(ReadTextFile(RONDELLA_SOURCE_DIR "/examples/players.txt", text));
    QStringList names;
    for (const QString& line : TCatalog::CatalogLines(text)) {
        TBrik entry;
        entry.ReadString(line);
        names.append(entry.FIO);
    }
    return names;
}

int ColumnOf(const QTreeView* view, const QString& caption)
{
    for (int c = 0; c < view->model()->columnCount(); ++c)
        if (view->model()->headerData(c, Qt::Horizontal).toString() == caption)
            return c;
    return -1;
}

// The text as the view draws it in its column: cut with "…" when the column is too narrow.
QString ShownText(const QTreeView* view, int column, const QString& text)
{
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + 1;
    return view->fontMetrics().elidedText(text, Qt::ElideRight, view->columnWidth(column) - margins);
}

// Every text of the named columns, as shown.
void ExpectWhole(const QTreeView* view, const QStringList& captions, const char* where)
{
    ASSERT_GT(view->model()->rowCount(), 0) << where;
    for (const QString& caption : captions) {
        const int column = ColumnOf(view, caption);
        ASSERT_GE(column, 0) << where;
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            const QString text = view->model()->index(row, column).data().toString();
            EXPECT_EQ(ShownText(view, column, text), text) << where;
        }
    }
}

class NameWidthsTest : public ::testing::TestWithParam<QSize>
{
protected:
    NameWidthsTest() : Dialogs(Log), Files(Log), Form({"rondella"}, &Dialogs, &Files)
    {
        Form.setWindowState(Qt::WindowNoState);
        Form.setGeometry(QRect(QPoint(0, 0), GetParam()));
        Form.show();
        QApplication::processEvents();
    }

    TLocaleGuard Locale{QLocale::Russian};
    QStringList Log;
    TRecordingDialogs Dialogs;
    TScriptedFileDialogs Files;
    // The files the window opens outlive it: it holds their locks.
    QTemporaryDir Dir;
    TForm1 Form;
    const QStringList Names = SampleNames();
};

TEST_P(NameWidthsTest, EverySampleNameShowsWholeInEveryList)
{
    ASSERT_EQ(Names.size(), 42);
    ASSERT_TRUE(Form.Turnir().Catalog().LoadCatalog(RONDELLA_SOURCE_DIR "/examples/players.txt"));
    WhenModalShows([this](QWidget* host) {
        QApplication::processEvents();
        ExpectWhole(Form.Catalog->lv, {"ФИО"}, "the catalog");
        static_cast<QDialog*>(host)->reject();
    });
    Form.ShowCatalog(1);

    AddParticipants(Form.Turnir(), Names);
    Form.PlayersOK();
    QApplication::processEvents();
    ExpectWhole(Form.Players->lv, {"ФИО"}, "the participants");

    Form.tbStartTurnirClick();
    Form.miMakePairsClick();
    QApplication::processEvents();
    ExpectWhole(Form.lvShowPair, {"ФИО"}, "the pairs");
    const int second = ColumnOf(Form.lvShowPair, "ФИО") + 3;
    ASSERT_EQ(Form.lvShowPair->model()->headerData(second, Qt::Horizontal).toString(), "ФИО");
    for (int row = 0; row < Form.lvShowPair->model()->rowCount(); ++row) {
        const QString text = Form.lvShowPair->model()->index(row, second).data().toString();
        EXPECT_EQ(ShownText(Form.lvShowPair, second, text), text) << "the second players";
    }

    std::mt19937 random(5);
    TRoundLifecycle(Form.Turnir()).TestScores(TTestMode::Random, random);
    Form.tbCloseTourClick();
    QApplication::processEvents();
    ExpectWhole(Form.lvShowPlayers, {"ФИО"}, "the standings");

    // The report of every player: each opponent's name whole.
    for (TPlayer* player : TRecords<TPlayer>(Form.Turnir().Standings())) {
        if (player->Tour != 1)
            continue;
        TPlayerReportFM report(Form.Turnir().StandingsOps().MakePlayerReport(*player), &Form);
        report.show();
        QApplication::processEvents();
        ExpectWhole(report.lv(), {"Соперник"}, "the player report");
    }
}

// A hundred and two players named as people are: the sample's names, then its surnames with the
// first names of others of the same sex.
QStringList EventNames(const QStringList& sample, int count)
{
    const auto female = [](const QString& name) { return name.section(' ', 0, 0).endsWith("а"); };
    QStringList names;
    for (int shift = 0; names.size() < count; ++shift)
        for (int i = 0; i < sample.size() && names.size() < count; ++i) {
            int other = i;
            for (int step = 0; step < shift;) {
                other = (other + 1) % int(sample.size());
                step += female(sample[other]) == female(sample[i]) ? 1 : 0;
            }
            names.append(sample[i].section(' ', 0, 0) + ' ' + sample[other].section(' ', 1));
        }
    return names;
}

// The two ФИО columns of the pairs.
void ExpectPairNamesWhole(const QTreeView* pairs, const char* where)
{
    ExpectWhole(pairs, {"ФИО"}, where);
    const int second = ColumnOf(pairs, "ФИО") + 3;
    ASSERT_EQ(pairs->model()->headerData(second, Qt::Horizontal).toString(), "ФИО");
    for (int row = 0; row < pairs->model()->rowCount(); ++row) {
        const QString text = pairs->model()->index(row, second).data().toString();
        EXPECT_EQ(ShownText(pairs, second, text), text) << where << ", the second players";
    }
}

TEST_P(NameWidthsTest, EveryNameOfAHundredPlayerEventShowsWholeInAnOpenedFile)
{
    TTurnir event;
    TDemoOptions options;
    options.Players = 102;
    ASSERT_TRUE(SetUpDemo(event, options));
    const QStringList names = EventNames(Names, options.Players);
    for (int i = 0; i < options.Players; ++i)
        event.Players().ItemAs<TBrik>(i)->FIO = names[i];
    event.Players().RefreshAll();
    const QString entered = Dir.filePath("entered.sav");
    ASSERT_TRUE(event.SaveTurnir(entered));
    std::mt19937 random(11);
    ASSERT_TRUE(TRoundLifecycle(event).StartTurnir());
    for (int round = 1; round <= 3; ++round)
        ASSERT_TRUE(PlayDemoRound(event, random));
    ASSERT_TRUE(PairDemoRound(event, random));
    const QString paired = Dir.filePath("paired.sav");
    ASSERT_TRUE(event.SaveTurnir(paired));

    // Wherever the splitter stands: where the window puts it, and where the director may.
    const auto everySplitter = [this](const std::function<void(const char*)>& expectWhole) {
        expectWhole("the splitter as the window put it");
        const int w = Form.Splitter->width();
        for (int left : {w / 4, w / 2, w * 65 / 100, w * 3 / 4}) {
            Form.Splitter->setSizes({left, w - left});
            QApplication::processEvents();
            expectWhole("the splitter moved");
        }
    };

    Form.LoadTurnir(entered);
    QApplication::processEvents();
    everySplitter([this](const char* where) {
        SCOPED_TRACE(where);
        ExpectWhole(Form.Players->lv, {"ФИО"}, "the participants");
    });

    Form.LoadTurnir(paired);
    QApplication::processEvents();
    ASSERT_EQ(Form.Turnir().TabIndex(), 3);
    everySplitter([this](const char* where) {
        SCOPED_TRACE(where);
        ExpectPairNamesWhole(Form.lvShowPair, "the pairs");
        ExpectWhole(Form.lvShowPlayers, {"ФИО"}, "the standings");
    });
    for (int tab = 0; tab < Form.Turnir().Tabs().size(); ++tab) {
        Form.SetTour(tab);
        QApplication::processEvents();
        const std::string where = "tab " + std::to_string(tab);
        ExpectWhole(Form.lvShowPlayers, {"ФИО"}, where.c_str());
        if (Form.lvShowPair->model()->rowCount() > 0)
            ExpectPairNamesWhole(Form.lvShowPair, where.c_str());
    }
}

INSTANTIATE_TEST_SUITE_P(CommonScreens, NameWidthsTest,
                         ::testing::Values(QSize(1366, 768), QSize(1600, 1000)));

// Players by name in a list of "№" and "ФИО", shown in a view of the given width.
struct TNamesView
{
    TNamesView(const QStringList& names, int width)
    {
        List.SetWidths({1, 3});
        for (const QString& name : names) {
            auto brik = std::make_unique<TBrik>();
            brik->FIO = name;
            List.AddData(std::move(brik));
        }
        List.OnData = [](const TBaseClass* data) {
            return QStringList{static_cast<const TBrik*>(data)->FIO};
        };
        List.RefreshAll();
        AttachList(&View, new TListModel(&List, &View));
        View.resize(width, 200);
        View.show();
        QApplication::processEvents();
    }

    TListView List{{"№", "ФИО"}};
    QTreeView View;
};

// A list narrower than its names keeps every one whole behind a scroll bar: a name of broad
// letters as well as longer ones of narrow letters.
TEST(WholeNames, ANarrowListKeepsTheBroadestNameWholeNotOnlyTheLongest)
{
    const QString broad = "ЖШЩЮ ШЖЮЩ";
    const QStringList names = {broad, "Illi Lilli Jill", "Lill Illi Lijt", "Till Jilli Ilf", "Ли Ан"};
    TNamesView shown(names, 60);
    QTreeView& view = shown.View;
    for (int narrow = 1; narrow <= 3; ++narrow) {
        ASSERT_LT(broad.size(), names[narrow].size());
        ASSERT_GT(view.fontMetrics().horizontalAdvance(broad),
                  view.fontMetrics().horizontalAdvance(names[narrow]));
    }
    ASSERT_GT(view.columnWidth(1), view.viewport()->width()) << "the names do not fit the view";
    for (int row = 0; row < names.size(); ++row)
        EXPECT_EQ(ShownText(&view, 1, view.model()->index(row, 1).data().toString()), names[row]);
}

// A column too narrow for a name shows it whole in the cell's tool tip; a whole one has none.
TEST(CutTextTips, ANameCutByItsColumnShowsWholeAsItsToolTip)
{
    const QString longName = "Александрова-Константинопольская Ксения Владиславовна";
    TNamesView shown({"Ли Ан", longName}, 220);
    QTreeView& view = shown.View;
    const int column = 1;
    // The list keeps its names whole; the director narrows the column by its header.
    view.header()->resizeSection(column, 150);
    for (int row = 0; row < 2; ++row) {
        const QRect cell = view.visualRect(view.model()->index(row, column));
        QHelpEvent tip(QEvent::ToolTip, cell.center(), view.viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(view.viewport(), &tip);
        const QString text = view.model()->index(row, column).data().toString();
        const bool cut = ShownText(&view, column, text) != text;
        EXPECT_EQ(cut, text == longName);
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), cut ? text : QString()) << row;
        QToolTip::hideText();
    }
}

} // namespace
