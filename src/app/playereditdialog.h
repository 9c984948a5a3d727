#pragma once
// The points dialog: one standings record's points of its round, the rest shown only.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class TDialogService;
class TPlayer;

class TPlayerEditFM : public QDialog
{
    Q_OBJECT
public:
    TPlayerEditFM(TPlayer& APlayer, TDialogService& dialogs, QWidget* parent = nullptr);

    // "Принять": takes the points when they are a number, else says so and stays open.
    void bbOkClick();

    QLineEdit* edPoints() const { return FPoints; }
    QPushButton* bbOk() const { return FOk; }
    QPushButton* bbCancel() const { return FCancel; }
    // The read-only lines, top to bottom.
    QStringList Lines() const;

private:
    TPlayer& FPlayer;
    TDialogService& FDialogs;
    QList<QLabel*> FLines;
    QLineEdit* FPoints;
    QPushButton* FOk;
    QPushButton* FCancel;
};
