#pragma once
// Results at the keyboard, for the pairs view and the pair editor's result list: typed sets,
// "+" and "-" for a technical win, Delete or Backspace to clear, Enter to end a typing that a
// longer line also begins with.
#include "rounds/typedresult.h"

class QKeyEvent;

enum class TKeyAction {
    None,    // not a key of result entry: the widget handles it
    Pending, // part of a result typed, or a typing dropped
    Chosen,  // Index is the result index to enter
    Clear,   // the result goes
    NoMatch  // no line of the result list: Message says so
};

struct TResultKey
{
    TKeyAction Action = TKeyAction::None;
    int Index = -1;
    QString Message;
};

class TResultKeys
{
public:
    // What the key does against the result texts (position = result index).
    TResultKey Press(const QKeyEvent& event, const QStringList& texts);
    // The selection moved: what was typed belonged to the pair before.
    void Reset() { FTyped.Reset(); }

private:
    TResultKey Step(const TTypedStep& step);

    TTypedResult FTyped;
};
