#pragma once
// "Редактировать пару": one pair's players, points, round, table and board number; the result
// chosen from the result list or typed there as in the pairs view, the table typed, the
// players swapped with "<--->".
#include "app/resultkeys.h"
#include "rounds/pairedit.h"

#include <QDialog>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TDialogService;
class TPair;

class TPairEditFM : public QDialog
{
    Q_OBJECT
public:
    TPairEditFM(TDialogService& dialogs, QWidget* parent = nullptr);

    // "Нет результата" and then the result texts.
    void SetScores(const QStringList& texts);
    // Remembers the pair and shows it.
    void SetPair(TPair& pair);
    void ViewPair();
    void SetActiveScore(bool active);
    // Opens with its top left corner there (over the pair's row), moved in as far as it takes
    // to be seen whole on the screen.
    void PlaceAt(const QPoint& pos) { FPlace = pos; }

    void bbOkClick();
    void bbChangePlayersClick();
    void edChange();
    void lbScoreClick();
    void lbScoreDblClick();
    // Esc: asks before dropping changes; Enter: "Принять".
    void FormKeyPress(int key);
    bool Changed() const { return FEdit && FEdit->Changed; }

    QListWidget* lbScore() const { return FScores; }
    QLineEdit* edTable() const { return FTable; }
    QPushButton* bbOk() const { return FOk; }
    QPushButton* bbCancel() const { return FCancel; }
    QPushButton* bbChangePlayers() const { return FChange; }
    // What the typed keys did: the dialog's status line.
    QLabel* stKeys() const { return FKeysText; }
    // The text of the field under the caption; "Номер" and "Очки" once per player (1 or 2).
    QString FieldText(const QString& caption, int player = 1) const;

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* Field(const QString& caption, int player = 1) const;
    // A key typed in the result list; false when it is not a key of result entry.
    bool ResultKeyPress(const QKeyEvent& event);

    TDialogService& FDialogs;
    std::unique_ptr<TPairEdit> FEdit;
    QList<std::pair<QString, QLabel*>> FFields;
    QLineEdit* FTable;
    QListWidget* FScores;
    QLabel* FKeysText;
    TResultKeys FKeys;
    QPushButton* FChange;
    QPushButton* FOk;
    QPushButton* FCancel;
    bool FAccepting = false;
    std::optional<QPoint> FPlace;
};
