#pragma once
// "Параметры программы": the report format, acting at once, and the three report numbers
// stored with every tournament file.
#include "reports/reportdocuments.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;
class TInteger;

class TParamFM : public QDialog
{
    Q_OBJECT
public:
    // The three values stay the tournament's; the dialog edits them.
    TParamFM(TInteger& pageWidth, TInteger& lineHeight, TInteger& countCardSeries, QWidget* parent = nullptr);

    // Every edit holds an integer above 0.
    bool IsValidValues() const;
    void btnOKClick();
    void rgReportModeClick(int item);

    // Not stored: Word at every program start.
    TReportMode ReportMode = rmWord;

    QRadioButton* rbWord = nullptr;
    QRadioButton* rbPdf = nullptr;
    QLineEdit* edPageWidth = nullptr;
    QLineEdit* edLineHeight = nullptr;
    QLineEdit* edCountCardSeries = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EditChange();

    TInteger& FPageWidth;
    TInteger& FLineHeight;
    TInteger& FCountCardSeries;
};
