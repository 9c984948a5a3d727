#pragma once
// What a command did. Commands show nothing themselves: the window asks and shows, the
// command-line tool prints and sets its exit status.
#include <QString>

enum class TCommandKind {
    Done,        // Message, when not empty, is to be shown
    Unavailable, // the command's conditions do not hold; nothing changed
    Damaged,     // the file is damaged: Message asks whether to go on with it; nothing changed
    NoPairing,   // no pairing exists; Message says so, the pairing report why
    Failed       // Message says what failed
};

struct TCommandOutcome
{
    TCommandKind Kind = TCommandKind::Done;
    QString Message;
    // A milestone of the tournament (a round closed or cancelled, results read from a file):
    // the file as it was before is worth keeping among its earlier versions.
    bool Milestone = false;

    explicit operator bool() const { return Kind == TCommandKind::Done; }
};
