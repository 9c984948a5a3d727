/*
 * Lays a greyed label over a list's viewport and keeps it the viewport's size through an event
 * filter. It is shown whenever the given condition returns true.
 */
#include "emptyhint.h"

#include <QAbstractScrollArea>
#include <QEvent>

TEmptyHint::TEmptyHint(QAbstractScrollArea* list, const QString& text, std::function<bool()> shown)
    : QLabel(text, list->viewport()), FShown(std::move(shown))
{
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setEnabled(false); // drawn greyed, as a hint and not as a row
    // Clicks pass through the hint to the list beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont larger = font();
    larger.setPointSizeF(larger.pointSizeF() * 1.3);
    setFont(larger);
    // Following the viewport's resizes keeps the text centred over the whole list area.
    parentWidget()->installEventFilter(this);
    resize(parentWidget()->size());
    Refresh();
}

void TEmptyHint::Refresh()
{
    setVisible(FShown());
}

bool TEmptyHint::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        resize(parentWidget()->size());
    return QLabel::eventFilter(watched, event);
}
