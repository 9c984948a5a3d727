#pragma once
// The hall in the window: "Сервер в зале" runs the web server on the open tournament and
// shows its address and QR code in a small window for the projector; "Результаты из зала"
// gives the current round's boards their codes; the queue "Результаты из зала" shows what the
// tables sent, and the director accepts (Enter) or rejects (Delete) it. An accepted result is
// entered through the document, as one typed in the window.
#include "reports/wallreports.h"

#include <QObject>
#include <QString>
#include <memory>

class QAction;
class QDockWidget;
class QLabel;
class QMainWindow;
class QTimer;
class QTreeWidget;
class QWidget;
class TDialogService;
class THallBook;
class THallServer;
class TTournamentDocument;
class TTurnir;

class THallControl : public QObject
{
    Q_OBJECT
public:
    THallControl(TTournamentDocument& document, TDialogService& dialogs, QMainWindow* window);
    ~THallControl() override;

    QAction* ServerAction() const { return FServerAction; }
    QAction* ResultsAction() const { return FResultsAction; }
    QDockWidget* QueueDock() const { return FQueueDock; }
    QWidget* AddressWindow() const { return FAddressWindow; }
    THallServer* Server() const { return FServer.get(); }

    // Starts or stops the server; false when it could not listen.
    bool SetServer(bool on);
    // Turns the current round's results from the tables on or off.
    bool SetResults(bool on);
    // Reads the side file again and shows its waiting results.
    void RefreshQueue();
    // The director's word on the selected waiting result.
    void AcceptSelected();
    void RejectSelected();
    // The code of a board of the round, empty while its results are not taken from the hall.
    QString Code(int round, int board);
    // The boards' codes for the printed pairs and protocols; none while no round takes results
    // from the hall.
    TBoardCode BoardCode();

private:
    // The book of the open tournament: its side file, or memory until it is saved.
    THallBook& Book();
    void TournamentChanged();
    void ShowAddress(const QString& url);

    TTournamentDocument& FDocument;
    TTurnir& FTurnir;
    TDialogService& FDialogs;
    QMainWindow* FWindow;
    std::unique_ptr<THallBook> FBook;
    std::unique_ptr<THallServer> FServer;
    QAction* FServerAction;
    QAction* FResultsAction;
    QWidget* FAddressWindow = nullptr;
    QLabel* FAddressText = nullptr;
    QLabel* FAddressCode = nullptr;
    QDockWidget* FQueueDock = nullptr;
    QTreeWidget* FQueue = nullptr;
    QTimer* FPoll = nullptr;
};
