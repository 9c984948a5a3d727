/*
 * Wires the hall features into the main window. Two checkable actions start the web server and
 * open the current round for results from the tables, and a bottom dock lists the waiting results
 * for the director to accept or reject. Every path reaches the side file through Book(), which
 * first rebinds the book to the document's current file, and most paths call Read() before using
 * it. A one-second timer, undo-stack moves, loads and round changes keep the queue and the results
 * action in step with the file and the tournament. Accepted results go to the document through
 * AcceptHallResult, while rejections are written to the book alone.
 */
#include "hallcontrol.h"

#include "hall/hallbook.h"
#include "hall/hallintake.h"
#include "hall/hallpages.h"
#include "hall/hallqrcode.h"
#include "hall/hallserver.h"
#include "model/dialogservice.h"
#include "reports/wallreports.h"
#include "tournament/tournamentdocument.h"
#include "tournament/turnir.h"

#include <QAction>
#include <QDockWidget>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QNetworkInterface>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Each queue item keeps its entry's Id in column 0 under this role. Accept, reject and the refresh
// that keeps the selection all read it back from there.
constexpr int IdRole = Qt::UserRole;

// Enter accepts, Delete rejects: the queue is worked through from the keyboard.
class TQueueKeys : public QObject
{
public:
    // Installed with the queue as its parent, the filter is deleted together with the queue, and
    // the reference it holds is to the control that owns both.
    TQueueKeys(THallControl& control, QObject* parent) : QObject(parent), FControl(control) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Both the main Return key and the keypad Enter accept. The key is consumed so the tree
        // view does not also act on it.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            FControl.AcceptSelected();
            return true;
        }
        if (key == Qt::Key_Delete) {
            FControl.RejectSelected();
            return true;
        }
        // Every other key falls through to the view, so the arrow keys still move the selection.
        return QObject::eventFilter(watched, event);
    }

private:
    THallControl& FControl;
};

} // namespace

// The book starts bound to an empty file name; Book() rebinds it to the document's file on first
// use.
THallControl::THallControl(TTournamentDocument& document, TDialogService& dialogs, QMainWindow* window)
    : QObject(window), FDocument(document), FTurnir(document.Turnir()), FDialogs(dialogs), FWindow(window),
      FBook(std::make_unique<THallBook>(QString())), FServerAction(new QAction("Сервер в &зале", this)),
      FResultsAction(new QAction("&Результаты из зала", this))
{
    FServerAction->setCheckable(true);
    FResultsAction->setCheckable(true);
    connect(FServerAction, &QAction::triggered, this, [this](bool on) { SetServer(on); });
    connect(FResultsAction, &QAction::triggered, this, [this](bool on) { SetResults(on); });

    FQueueDock = new QDockWidget("Результаты из зала", window);
    FQueueDock->setObjectName("HallQueueDock");
    auto* panel = new QWidget(FQueueDock);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(2, 2, 2, 2);
    FQueue = new QTreeWidget(panel);
    FQueue->setRootIsDecorated(false);
    FQueue->setHeaderLabels({"Тур", "Доска", "Партия", "Результат", "Откуда", "Время", ""});
    FQueue->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    FQueue->installEventFilter(new TQueueKeys(*this, FQueue));
    layout->addWidget(FQueue);
    auto* buttons = new QHBoxLayout;
    auto* accept = new QPushButton("Принять (Enter)", panel);
    auto* reject = new QPushButton("Отклонить (Delete)", panel);
    connect(accept, &QPushButton::clicked, this, &THallControl::AcceptSelected);
    connect(reject, &QPushButton::clicked, this, &THallControl::RejectSelected);
    buttons->addWidget(accept);
    buttons->addWidget(reject);
    buttons->addStretch();
    layout->addLayout(buttons);
    FQueueDock->setWidget(panel);
    window->addDockWidget(Qt::BottomDockWidgetArea, FQueueDock);
    // The dock stays hidden until results are turned on or a refresh finds waiting entries.
    FQueueDock->hide();

    // A phone's result may come through another program's server: the side file is read on.
    FPoll = new QTimer(this);
    connect(FPoll, &QTimer::timeout, this, &THallControl::RefreshQueue);
    // Once a second the side file is read again, but RefreshQueue rebuilds the list only when the
    // waiting ids differ.
    FPoll->start(1000);
    // Any edit or undo, a load or a round change re-runs TournamentChanged, which tells the server
    // and sets the results check again from the book.
    connect(&FDocument.History(), &QUndoStack::indexChanged, this, &THallControl::TournamentChanged);
    connect(&FTurnir, &TTurnir::Loaded, this, &THallControl::TournamentChanged);
    connect(&FTurnir, &TTurnir::TourChanged, this, &THallControl::TournamentChanged);
    connect(&FDocument, &TTournamentDocument::Saved, this, [this](const QString& file) {
        // On a save the book moves along with the tournament file, and a failure is reported with
        // the name of the side file.
        if (!FBook->MoveTo(file))
            FDialogs.ShowMessage("Не удалось записать файл " + THallBook::FileOf(file), "Результаты из зала");
    });
}

THallControl::~THallControl() = default;

THallBook& THallControl::Book()
{
    // Another tournament opened, or a new one begun: a save carries the book along itself.
    const QString file = FDocument.FileName();
    // The book is rebound only when the side file derived from the document's name differs from
    // the one it holds, so repeated calls keep the same book.
    if (FBook->FileName() != THallBook::FileOf(file))
        FBook->Bind(file);
    return *FBook;
}

void THallControl::TournamentChanged()
{
    if (FServer)
        FServer->Changed();
    const int round = HallRound(FTurnir);
    THallBook& book = Book();
    // The check mirrors the file: it is set only when a hall round exists (round > 0), the book
    // can be read and that round is open.
    FResultsAction->setChecked(round > 0 && book.Read() && book.IsOpen(round));
}

bool THallControl::SetServer(bool on)
{
    // Any running server is destroyed first, so turning it on again restarts it on a newly chosen
    // address.
    FServer.reset();
    if (!on) {
        if (FAddressWindow)
            FAddressWindow->hide();
        FServerAction->setChecked(false);
        return true;
    }
    // The director chooses where the phones reach the server: all addresses of the computer,
    // the one of the venue's network, or this computer only.
    QList<QHostAddress> addresses{QHostAddress(QHostAddress::Any)};
    QStringList items{"Все адреса компьютера"};
    for (const QHostAddress& address : QNetworkInterface::allAddresses())
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()) {
            addresses.append(address);
            items.append(address.toString());
        }
    addresses.append(QHostAddress(QHostAddress::LocalHost));
    items.append("127.0.0.1 — только этот компьютер");
    const int chosen =
        FDialogs.Choose("Адрес, на котором сервер ждёт телефоны и экраны зала:", "Сервер в зале", items);
    // A cancelled choice gives a negative index. The action is unchecked because its triggered
    // signal has already checked it.
    if (chosen < 0) {
        FServerAction->setChecked(false);
        return false;
    }
    FServer = std::make_unique<THallServer>(FTurnir, &Book());
    // Start returns 0 when no port could be opened; the message names 8080–8179 as the range that
    // the 100 tries cover.
    const quint16 port = FServer->Start(addresses[chosen], 8080, 100);
    if (port == 0) {
        FServer.reset();
        FServerAction->setChecked(false);
        FDialogs.ShowMessage("Не удалось открыть сервер: порты 8080–8179 заняты", "Сервер в зале");
        return false;
    }
    FServerAction->setChecked(true);
    // The window shows the first URL that HallUrls gives for the chosen address and port.
    ShowAddress(HallUrls(addresses[chosen], port).value(0));
    return true;
}

void THallControl::ShowAddress(const QString& url)
{
    // The window is built once, on first use; later calls only replace the text and the QR code
    // and bring the window forward.
    if (!FAddressWindow) {
        FAddressWindow = new QWidget(FWindow, Qt::Window);
        FAddressWindow->setObjectName("HallAddressWindow");
        FAddressWindow->setWindowTitle("Сервер в зале");
        auto* layout = new QVBoxLayout(FAddressWindow);
        FAddressText = new QLabel(FAddressWindow);
        FAddressText->setAlignment(Qt::AlignCenter);
        FAddressText->setTextInteractionFlags(Qt::TextSelectableByMouse);
        QFont font = FAddressText->font();
        font.setPointSize(font.pointSize() * 2);
        font.setBold(true);
        FAddressText->setFont(font);
        FAddressCode = new QLabel(FAddressWindow);
        FAddressCode->setAlignment(Qt::AlignCenter);
        layout->addWidget(FAddressText);
        layout->addWidget(FAddressCode);
    }
    FAddressText->setText(url);
    FAddressCode->setPixmap(QPixmap::fromImage(HallQrCode(url, 6)));
    FAddressWindow->show();
    FAddressWindow->raise();
}

bool THallControl::SetResults(bool on)
{
    const int round = HallRound(FTurnir);
    THallBook& book = Book();
    QString refusal;
    // Turning results on needs a hall round that is not closed. Turning them off is refused only
    // when the book cannot be written.
    if (on && (round == 0 || RoundClosed(FTurnir, round)))
        refusal = "Нет тура, результаты которого можно принять из зала";
    QList<int> boards;
    // The boards of the round in wall order, skipping any pair whose HallBoard is 0.
    for (const TPair* pair : WallOrder(FTurnir, round))
        if (HallBoard(*pair))
            boards.append(HallBoard(*pair));
    if (refusal.isEmpty() && !book.SetOpen(round, boards, on))
        refusal = "Не удалось записать файл " + book.FileName();
    if (!refusal.isEmpty()) {
        // On refusal the action goes back to its state before the click, since triggered already
        // flipped it.
        FResultsAction->setChecked(!on);
        FDialogs.ShowMessage(refusal, "Результаты из зала");
        return false;
    }
    FResultsAction->setChecked(on);
    if (on)
        FQueueDock->show();
    // The running server is told, so phones and hall screens see the round open or close.
    if (FServer)
        FServer->Changed();
    RefreshQueue();
    return true;
}

QString THallControl::Code(int round, int board)
{
    THallBook& book = Book();
    // An unreadable side file gives an empty code.
    return book.Read() ? book.Code(round, board) : QString();
}

TBoardCode THallControl::BoardCode()
{
    THallBook& book = Book();
    const int round = HallRound(FTurnir);
    // No function is returned while the hall round is not open, so nothing prints codes.
    if (!book.Read() || !book.IsOpen(round))
        return nullptr;
    // A copy: the printed codes are those of now.
    return [book](const TPair& pair) { return book.Code(pair.Tour, HallBoard(pair)); };
}

void THallControl::RefreshQueue()
{
    THallBook& book = Book();
    // An unreadable book empties the list.
    if (!book.Read()) {
        FQueue->clear();
        return;
    }
    const std::vector<THallEntry> waiting = book.Waiting();
    // The current entry's id, or 0 when nothing is selected, is kept so the same entry can be
    // selected again after the rebuild.
    const int selected = FQueue->currentItem() ? FQueue->currentItem()->data(0, IdRole).toInt() : 0;
    // Unchanged, the list keeps its selection and scroll.
    QList<int> shown;
    for (int i = 0; i < FQueue->topLevelItemCount(); ++i)
        shown.append(FQueue->topLevelItem(i)->data(0, IdRole).toInt());
    QList<int> ids;
    for (const THallEntry& e : waiting)
        ids.append(e.Id);
    // An empty queue falls through, so the list is cleared even when it is already empty.
    if (ids == shown && !ids.isEmpty())
        return;
    FQueue->clear();
    for (const THallEntry& e : waiting) {
        const TPair* game = HallGame(FTurnir, e.Board);
        // Players are shown only when the board's game belongs to the entry's round. For example,
        // an entry for round 3 on a board now holding a round 4 game shows no names.
        const QString players =
            game && game->Tour == e.Round ? game->FIO1() + " – " + game->FIO2() : QString();
        auto* item = new QTreeWidgetItem(
            FQueue, {QString::number(e.Round), QString::number(e.Board), players, e.ResultText, e.From,
                     e.Time.toLocalTime().toString("HH:mm:ss"), book.InConflict(e) ? "Конфликт" : QString()});
        item->setData(0, IdRole, e.Id);
        // A conflicting entry is red in every column and is marked in the last one.
        if (book.InConflict(e))
            for (int c = 0; c < item->columnCount(); ++c)
                item->setForeground(c, Qt::red);
        if (e.Id == selected)
            FQueue->setCurrentItem(item);
    }
    // When the remembered entry is gone, the first row is selected, so Enter and Delete always
    // have a target while the queue is not empty.
    if (!FQueue->currentItem() && FQueue->topLevelItemCount() > 0)
        FQueue->setCurrentItem(FQueue->topLevelItem(0));
    // The dock shows itself whenever something waits, even after the director closed it; this
    // method never hides it.
    if (!waiting.empty())
        FQueueDock->show();
}

void THallControl::AcceptSelected()
{
    THallBook& book = Book();
    QTreeWidgetItem* item = FQueue->currentItem();
    if (!item || !book.Read())
        return;
    // The director is asked only when the board sent different results. Yes accepts this one and
    // rejects the others.
    const auto confirm = [this](const THallEntry& entry) {
        return FDialogs.Ask("С доски " + QString::number(entry.Board) +
                                " пришли разные результаты. Принять «" + entry.ResultText +
                                "» и отклонить остальные?",
                            "Результаты из зала", TButtons::YesNo) == TAnswer::Yes;
    };
    // The board number is taken from the "Доска" column for the message shown below.
    const int board = item->data(1, Qt::DisplayRole).toInt();
    const THallAcceptance accepted =
        AcceptHallResult(book, FDocument, item->data(0, IdRole).toInt(), confirm);
    // A Held result leaves the queue as it is shown, without a refresh.
    if (accepted == THallAcceptance::Held)
        return;
    // A Stale result is reported, and the refresh below drops it from the list.
    if (accepted == THallAcceptance::Stale)
        FDialogs.ShowMessage("Результат доски " + QString::number(board) +
                                 " уже записан или тур закончен: результат из зала отклонен",
                             "Результаты из зала");
    RefreshQueue();
}

void THallControl::RejectSelected()
{
    QTreeWidgetItem* item = FQueue->currentItem();
    if (!item)
        return;
    // A rejection goes straight to the book, and the document is left unchanged.
    Book().Decide(item->data(0, IdRole).toInt(), THallEntry::TState::Rejected);
    RefreshQueue();
}
