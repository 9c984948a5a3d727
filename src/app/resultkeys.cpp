/*
 * Turns one key press into a result-entry action, keeping partly typed text in TTypedResult
 * between presses until it is chosen, dropped or reset.
 */
#include "resultkeys.h"

#include <QKeyEvent>

TResultKey TResultKeys::Press(const QKeyEvent& event, const QStringList& texts)
{
    // Shortcuts keep their keys.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    const int key = event.key();
    if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
        // A half-typed result is dropped first, and a result is cleared only when nothing is
        // typed: "6", then Backspace, then Backspace again gives Pending and then Clear.
        if (FTyped.Empty())
            return {TKeyAction::Clear, -1, QString()};
        FTyped.Reset(); // a half-typed result is dropped before any result is cleared
        return {TKeyAction::Pending, -1, QString()};
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return FTyped.Empty() ? TResultKey{} : Step(FTyped.Finish(texts));
    const QString text = event.text();
    // Only a single printable character that is not a space feeds the typing; arrows and other
    // keys are left to the widget.
    if (text.size() != 1 || !text[0].isPrint() || text[0].isSpace())
        return {};
    return Step(FTyped.Feed(texts, text[0]));
}

TResultKey TResultKeys::Step(const TTypedStep& step)
{
    switch (step.State) {
    case TTypedState::Chosen:
        return {TKeyAction::Chosen, step.Index, QString()};
    case TTypedState::NoMatch:
        return {TKeyAction::NoMatch, -1, "Нет такого результата: " + step.Typed};
    case TTypedState::Pending:
        break;
    }
    return {TKeyAction::Pending, -1, "Результат: " + step.Typed};
}
