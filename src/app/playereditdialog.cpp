/*
 * Shows one standings record of a player in a round with only this round's points editable, and
 * writes the points back into the record on "Принять".
 */
#include "playereditdialog.h"

#include "model/dialogservice.h"
#include "model/numbertext.h"
#include "model/records.h"
#include "standings/standings.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TPlayerEditFM::TPlayerEditFM(TPlayer& APlayer, TDialogService& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Tool), FPlayer(APlayer), FDialogs(dialogs)
{
    const TBrik* brik = APlayer.Player;
    // Without a linked player the title is empty, and the number and name lines show only their
    // labels.
    setWindowTitle(brik ? brik->FIO : QString());
    auto* layout = new QVBoxLayout(this);
    const auto addLine = [&](const QString& text) {
        auto* label = new QLabel(text, this);
        FLines.append(label);
        layout->addWidget(label);
    };
    addLine("Номер: " + (brik ? brik->GetID() : QString()));
    addLine("ФИО: " + (brik ? brik->FIO : QString()));
    addLine("Тур: " + QString::number(APlayer.Tour));
    // Points are shown through FloatText, and the points edit starts with the record's current
    // points.
    addLine("Очки в предыдущих турах: " + FloatText(APlayer.FOldPoints));
    auto* points = new QFormLayout;
    FPoints = new QLineEdit(FloatText(APlayer.FPoints), this);
    points->addRow("Очки в этом туре", FPoints);
    layout->addLayout(points);
    addLine("Бухгольц: " + FloatText(APlayer.KB));
    addLine("Зоннеборн-Бергер: " + FloatText(APlayer.ZB));
    addLine("Разница сетов: " + FloatText(APlayer.DS));

    FOk = new QPushButton("Принять", this);
    FOk->setDefault(true);
    FCancel = new QPushButton("Отмена", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FOk);
    buttons->addWidget(FCancel);
    layout->addLayout(buttons);
    connect(FOk, &QPushButton::clicked, this, &TPlayerEditFM::bbOkClick);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QStringList TPlayerEditFM::Lines() const
{
    QStringList lines;
    for (const QLabel* label : FLines)
        lines.append(label->text());
    return lines;
}

void TPlayerEditFM::bbOkClick()
{
    // PointsFromText gives InvalidPoints for text it cannot read; then the message is shown and
    // the dialog stays open with the record untouched.
    const double value = PointsFromText(FPoints->text());
    if (value == InvalidPoints) {
        FDialogs.ShowMessage("Очки: введено неверное значение");
        return;
    }
    // The record changes only here, after a valid number, just before the dialog closes as
    // accepted.
    FPlayer.FPoints = value;
    accept();
}
