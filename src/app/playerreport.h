#pragma once
// The player report dialog: the four lines, the report's list with its totals line, "Закрыть".
#include <QDialog>
#include <memory>

class QLineEdit;
class QPushButton;
class QTreeView;
class TPlayerReport;

class TPlayerReportFM : public QDialog
{
    Q_OBJECT
public:
    // Takes the report over; its lines go when the dialog goes.
    explicit TPlayerReportFM(std::unique_ptr<TPlayerReport> report, QWidget* parent = nullptr);
    ~TPlayerReportFM() override;

    const TPlayerReport& Report() const { return *FReport; }
    // "Рейтинг = …", "Новый ИК = …", "Всего матчей: …", "Учтено матчей: …".
    QStringList Lines() const;
    QTreeView* lv() const { return FList; }
    QPushButton* btnClose() const { return FClose; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillLines();

    std::unique_ptr<TPlayerReport> FReport;
    QList<QLineEdit*> FLines;
    QTreeView* FList;
    QPushButton* FClose;
};
