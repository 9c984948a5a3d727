#pragma once
// The player dialog's values and rules, apart from its controls: what is typed is checked
// after every change, and only a valid state is taken over into the player.
#include <QString>

class TBrik;

class TBrikEditor
{
public:
    // Shows the player's values; the new-player mark is not taken from the player.
    void SetPlayer(const TBrik& player);
    // Valid when there is a name, the rating is a number ("." or ",") and the name and the
    // federation can be stored in a record line. A valid state becomes the pending values.
    bool Verify();
    // Why the name or the federation typed cannot be kept; empty when they can.
    QString Problem() const;
    // The pending values into the player; the new-player flag stays the player's own.
    void Apply(TBrik& player) const;
    // Checking "Это новый игрок" puts 1200 into the rating.
    void SetNewPlayer(bool newPlayer);
    bool GetNewPlayer() const { return NewPlayer; }

    // What the controls show.
    QString Number;
    QString FIO;
    QString RatingText;
    bool NewPlayer = false;
    int Sex = 0;
    int Level = 0;
    int League = 0;
    QString Federation;

private:
    struct TPending
    {
        QString FIO;
        int Level = 0;
        double Rating = 0;
        int Sex = 0;
        int League = 0;
        QString Federation;
    } FPending;
};
