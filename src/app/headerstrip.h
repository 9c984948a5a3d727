#pragma once
// The strip under the tool bar: the tournament's header in eight fields the user does not
// type into. A double click asks for the window that edits the field.
#include <QLineEdit>
#include <QWidget>
#include <array>

struct THeader;

class THeaderField : public QLineEdit
{
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

signals:
    void DoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class THeaderStrip : public QWidget
{
    Q_OBJECT
public:
    explicit THeaderStrip(QWidget* parent = nullptr);

    void ShowTexts(const THeader& header);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    THeaderField* edTurnirName = nullptr;
    THeaderField* edArbiter = nullptr;
    THeaderField* edTurnirDate = nullptr;
    THeaderField* edPlace = nullptr;
    THeaderField* edPlayersCount = nullptr;
    THeaderField* edTableCount = nullptr;
    THeaderField* edTourCount = nullptr;
    THeaderField* edCoefficient = nullptr;

signals:
    void TurnirNameRequested();
    void TurnirTypeRequested();
    void CatalogRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Left to right, with their share of the width in percent.
    std::array<std::pair<THeaderField*, int>, 8> Fields() const;
};
