/*
 * Shows a player report it owns: four read-only text lines above the report's list, shown through
 * a model that colours each line by its kind. The lines are filled when the dialog is built and
 * filled again every time it is shown, after the report's FormShow has run.
 */
#include "playerreport.h"

#include "app/listmodel.h"
#include "standings/playerreport.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// The totals line on yellow in bold; the games that count on white, the others grey.
class TReportLinesModel : public TListModel
{
public:
    using TListModel::TListModel;

    TRowStyle Style(const TBaseClass* record, int) const override
    {
        // The rows of this model are the report's lines, so each record is a TPlayerRep; the
        // column plays no part in the style.
        const auto* line = static_cast<const TPlayerRep*>(record);
        TRowStyle style;
        if (TPlayerReport::IsTotals(*line)) {
            style.Background = QColor(255, 255, 0);
            style.Bold = true;
        } else {
            style.Background = line->Active ? QColor(255, 255, 255) : QColor(160, 160, 164);
        }
        return style;
    }
};

} // namespace

TPlayerReportFM::TPlayerReportFM(std::unique_ptr<TPlayerReport> report, QWidget* parent)
    : QDialog(parent, Qt::Tool), FReport(std::move(report))
{
    setWindowTitle(FReport->Caption());
    resize(720, 420);
    auto* layout = new QVBoxLayout(this);
    // Four edits, matching the four texts FillLines writes by position.
    for (int i = 0; i < 4; ++i) {
        auto* line = new QLineEdit(this);
        line->setReadOnly(true);
        FLines.append(line);
        layout->addWidget(line);
    }
    FList = new QTreeView(this);
    AttachList(FList, new TReportLinesModel(&FReport->lv(), this));
    layout->addWidget(FList, 1);
    FClose = new QPushButton("Закрыть", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FClose);
    layout->addLayout(buttons);
    connect(FClose, &QPushButton::clicked, this, &QDialog::reject);
    FillLines();
}

TPlayerReportFM::~TPlayerReportFM()
{
    // The report's list goes before the child widgets: nothing may read it after that.
    FList->setModel(nullptr);
}

void TPlayerReportFM::FillLines()
{
    FLines[0]->setText(FReport->RatingText());
    FLines[1]->setText(FReport->IKText());
    FLines[2]->setText(FReport->AllMatchesText());
    FLines[3]->setText(FReport->CountedMatchesText());
}

void TPlayerReportFM::showEvent(QShowEvent* event)
{
    // FormShow runs before the lines are read, so their texts come from what it has just prepared.
    FReport->FormShow();
    FillLines();
    QDialog::showEvent(event);
}

QStringList TPlayerReportFM::Lines() const
{
    QStringList lines;
    for (const QLineEdit* line : FLines)
        lines.append(line->text());
    return lines;
}
