#pragma once
// The main window: shows the tournament that TTurnir holds and offers its commands.
#include "app/dialogs.h"
#include "model/turnir.h"

#include <QMainWindow>

class QLabel;
class QTreeView;

class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    TTurnir& Turnir() { return FTurnir; }

    void LoadTurnir(const QString& fileName);

private:
    void miOpenClick();
    void ShowHeader();

    TWidgetDialogs FDialogs;
    TTurnir FTurnir;
    QLabel* FPlayersCount = nullptr;
    QTreeView* FPlayersView = nullptr;
};
