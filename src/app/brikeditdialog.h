#pragma once
// "Редактировать игрока": a catalog entry's or a participant's data.
#include "catalog/brikeditor.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TBrik;

class TBrikEditFM : public QDialog
{
    Q_OBJECT
public:
    explicit TBrikEditFM(QWidget* parent = nullptr);

    void SetPlayer(TBrik* player);
    void SetNewPlayer(bool newPlayer);
    bool GetNewPlayer() const { return FEditor.GetNewPlayer(); }
    // Opens the dialog on the player; true when "OK" took the values over.
    bool Edit(TBrik* player, bool newPlayer = false);

    QLineEdit* ledFIO = nullptr;
    QLineEdit* ledRating = nullptr;
    QCheckBox* cbNewPlayer = nullptr;
    QPushButton* bbOK = nullptr;
    // Why what was typed cannot be kept; hidden while it can.
    QLabel* lbProblem = nullptr;

private:
    void ledChange();
    void ShowEditor();
    void bbOKClick();

    TBrikEditor FEditor;
    TBrik* FPlayer = nullptr;
    QLineEdit* ledNumber = nullptr;
    QButtonGroup* rgSex = nullptr;
    QButtonGroup* rgLevel = nullptr;
    QButtonGroup* rgLeague = nullptr;
    QComboBox* cbFederation = nullptr;
    bool FShowing = false;
};

// The federations offered by the catalog's filter and the player dialog.
QStringList FederationNames();
