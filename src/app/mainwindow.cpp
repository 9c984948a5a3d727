#include "mainwindow.h"

#include "app/listmodel.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QTreeView>
#include <QVBoxLayout>

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), FDialogs(this), FTurnir(&FDialogs)
{
    setWindowTitle(ProgramCaption());
    QMenu* menu = menuBar()->addMenu("Турнир");
    QAction* open = menu->addAction("Открыть", this, &TForm1::miOpenClick);
    open->setShortcut(QKeySequence("Ctrl+O"));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    FPlayersCount = new QLabel(central);
    FPlayersView = new QTreeView(central);
    AttachList(FPlayersView, new TListModel(&FTurnir.Players(), this));
    layout->addWidget(FPlayersCount);
    layout->addWidget(FPlayersView);
    setCentralWidget(central);
    connect(&FTurnir, &TTurnir::HeaderChanged, this, &TForm1::ShowHeader);
    FTurnir.PlayersOK();
}

void TForm1::ShowHeader()
{
    FPlayersCount->setText(FTurnir.Header().Players);
}

void TForm1::miOpenClick()
{
    const QString name = QFileDialog::getOpenFileName(this, "Открыть", QDir::currentPath(),
                                                      "SAV-file (*.sav);;Any file (*.*)");
    if (!name.isEmpty())
        LoadTurnir(name);
}

void TForm1::LoadTurnir(const QString& fileName)
{
    FTurnir.LoadTurnir(fileName);
    FTurnir.Players().RefreshAll();
}
