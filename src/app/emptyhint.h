#pragma once
// A line of advice over an empty list, centred in its viewport, shown while the condition
// that calls for it holds (the window's idle rules refresh it).
#include <QLabel>
#include <functional>

class QAbstractScrollArea;

class TEmptyHint : public QLabel
{
    Q_OBJECT
public:
    TEmptyHint(QAbstractScrollArea* list, const QString& text, std::function<bool()> shown);

    // Shows or hides the hint by its condition.
    void Refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool()> FShown;
};
