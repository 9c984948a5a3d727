/*
 * Builds the header strip's eight read-only fields, fills them from a header and places them side
 * by side, each at a fixed percentage of the strip's width. Each field's double click is routed to
 * one of three request signals, and the owner opens the matching window. Fields() is the one table
 * that both ShowTexts and resizeEvent walk, so their order and shares are defined only there.
 */
#include "headerstrip.h"

#include "tournament/turnir.h"

#include <QLocale>

THeaderStrip::THeaderStrip(QWidget* parent) : QWidget(parent)
{
    // The loop runs over pointers to the members so that each member field itself receives the new
    // widget.
    for (THeaderField** field : {&edTurnirName, &edArbiter, &edTurnirDate, &edPlace, &edPlayersCount,
                                 &edTableCount, &edTourCount, &edCoefficient}) {
        *field = new THeaderField(this);
        (*field)->setReadOnly(true);
    }
    // Six fields ask for the name window, the round count asks for the type window and the player
    // count asks for the catalogue.
    for (THeaderField* field : {edTurnirName, edArbiter, edTurnirDate, edPlace, edCoefficient, edTableCount})
        connect(field, &THeaderField::DoubleClicked, this, &THeaderStrip::TurnirNameRequested);
    connect(edTourCount, &THeaderField::DoubleClicked, this, &THeaderStrip::TurnirTypeRequested);
    connect(edPlayersCount, &THeaderField::DoubleClicked, this, &THeaderStrip::CatalogRequested);
}

void THeaderField::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base handler runs first, so the usual double-click word selection still happens before
    // the signal.
    QLineEdit::mouseDoubleClickEvent(event);
    emit DoubleClicked();
}

std::array<std::pair<THeaderField*, int>, 8> THeaderStrip::Fields() const
{
    // The shares add up to 100: 15+15+10+10+15+10+10+15.
    return {{{edTurnirName, 15},
             {edArbiter, 15},
             {edTurnirDate, 10},
             {edPlace, 10},
             {edPlayersCount, 15},
             {edTableCount, 10},
             {edTourCount, 10},
             {edCoefficient, 15}}};
}

void THeaderStrip::ShowTexts(const THeader& header)
{
    const auto count = [](const QString& caption, std::optional<int> n) {
        // An absent number leaves the field empty, without its caption.
        return n ? caption + QString::number(*n) : QString();
    };
    edTurnirName->setText(header.Name);
    edArbiter->setText(header.Arbiter);
    // An invalid date leaves the field empty.
    edTurnirDate->setText(header.Date.isValid() ? QLocale().toString(header.Date, QLocale::ShortFormat)
                                                : QString());
    edPlace->setText(header.Place);
    // The coefficient field shows only its caption, and only for a named header.
    edCoefficient->setText(header.Named ? "Коэфф.турнира = " : QString());
    edTableCount->setText(count("К-во столов: ", header.Tables));
    edTourCount->setText(count("К-во туров: ", header.Rounds));
    edPlayersCount->setText(count("К-во игроков: ", header.Players));
    // A narrow field shows the start of a long text; its tool tip shows all of it.
    for (auto [field, share] : Fields()) {
        field->setCursorPosition(0);
        field->setToolTip(field->text());
    }
}

QSize THeaderStrip::sizeHint() const
{
    // The strip prefers a width of 800, with the height of one field.
    return {800, edTurnirName->sizeHint().height()};
}

QSize THeaderStrip::minimumSizeHint() const
{
    // A minimum width of 0 lets the strip shrink with the window.
    return {0, edTurnirName->sizeHint().height()};
}

void THeaderStrip::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    int left = 0;
    for (auto [field, share] : Fields()) {
        // Integer division rounds each width down. For example, at 1003 px each 15% field gets 150
        // and each 10% field gets 100, a total of 1000, so the last 3 px stay empty.
        const int fieldWidth = w * share / 100;
        field->setGeometry(left, 0, fieldWidth, height());
        left += fieldWidth;
    }
}
