/*
 * Turns keystrokes into a result index by matching the typed text against the result list's texts.
 * Feed adds digits and separators to FTyped, and Match decides whether one line is chosen, more
 * keys are needed, or nothing matches. Finish settles the case on Enter. FTyped is cleared
 * whenever a line is chosen or nothing matches.
 */
#include "typedresult.h"

namespace {

// A line may be typed with or without its separator.
bool Names(const QString& line, const QString& typed)
{
    // "4-1" is named by "4-1" or "41".
    return line == typed || QString(line).remove('-') == typed;
}

bool Begins(const QString& line, const QString& typed)
{
    return line.startsWith(typed) || QString(line).remove('-').startsWith(typed);
}

} // namespace

TTypedStep TTypedResult::Feed(const QStringList& texts, QChar key)
{
    if (FTyped.isEmpty() && (key == '+' || key == '-')) {
        // The top line is the technical win; the list mirrors it at its end.
        const int index = key == '+' ? 0 : int(texts.size()) - 1;
        const QString typed(key);
        if (texts.isEmpty())
            return {TTypedState::NoMatch, -1, typed};
        return {TTypedState::Chosen, index, typed};
    }
    if (key == ':')
        key = '-';
    // Any other key throws away what was typed so far.
    if (!key.isDigit() && key != '-') {
        const QString typed = FTyped + key;
        FTyped.clear();
        return {TTypedState::NoMatch, -1, typed};
    }
    FTyped += key;
    return Match(texts, false);
}

TTypedStep TTypedResult::Finish(const QStringList& texts)
{
    return FTyped.isEmpty() ? TTypedStep{TTypedState::NoMatch, -1, QString()} : Match(texts, true);
}

TTypedStep TTypedResult::Match(const QStringList& texts, bool finish)
{
    const QString typed = FTyped;
    int named = -1;
    bool longer = false;
    for (int i = 0; i < texts.size(); ++i) {
        if (Names(texts[i], typed)) {
            if (named < 0)
                named = i;
        } else if (Begins(texts[i], typed)) {
            longer = true;
        }
    }
    // Take the texts "1-1" and "11-0" with "11" typed. "1-1" is named, and "11-0" begins with
    // "11", so the step is Pending. Finish then chooses "1-1".
    if (named >= 0 && (!longer || finish)) {
        FTyped.clear();
        return {TTypedState::Chosen, named, typed};
    }
    if (longer && !finish)
        return {TTypedState::Pending, -1, typed};
    FTyped.clear();
    return {TTypedState::NoMatch, -1, typed};
}
