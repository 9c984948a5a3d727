#pragma once
// A result typed at the keyboard: the sets of the first player, then those of the second
// ("4" "1", "4-1" or "4:1"), matched against the lines of the result list; "+" or "-" before
// any digit is the technical win of the first or of the second player.
#include <QString>
#include <QStringList>

enum class TTypedState {
    Pending, // the keys so far begin a line: more must come
    Chosen,  // the keys name one line: Index is its result index
    NoMatch  // the keys begin no line: the typing starts again
};

struct TTypedStep
{
    TTypedState State = TTypedState::Pending;
    int Index = -1;
    // What was typed, separators shown as "-".
    QString Typed;
};

class TTypedResult
{
public:
    // One typed character against the result texts (position = result index).
    TTypedStep Feed(const QStringList& texts, QChar key);
    // Enter: the typed keys name a line that a longer line also begins with ("1" "1" where
    // both "1-1" and "11-0" are lines).
    TTypedStep Finish(const QStringList& texts);
    void Reset() { FTyped.clear(); }
    bool Empty() const { return FTyped.isEmpty(); }
    const QString& Typed() const { return FTyped; }

private:
    TTypedStep Match(const QStringList& texts, bool finish);

    QString FTyped;
};
