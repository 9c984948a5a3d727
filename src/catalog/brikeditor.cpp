/*
 * Keeps the player dialog's values apart from its widgets. SetPlayer copies a player in, clamping
 * the choice fields to their ranges. After every change, Verify snapshots a valid state into
 * FPending. Apply writes only that snapshot, so after an invalid edit the player receives the last
 * valid values.
 */
#include "brikeditor.h"

#include "model/numbertext.h"
#include "model/records.h"

#include <QtGlobal>

void TBrikEditor::SetPlayer(const TBrik& player)
{
    Number = player.GetID();
    FIO = player.FIO;
    // Out-of-range stored values are shown clamped: Level 9 shows as 6, and Sex -1 shows as 0.
    Level = qBound(0, player.Level, 6);
    RatingText = FloatText(player.Rating);
    Sex = qBound(0, player.Sex, 1);
    League = qBound(0, player.League, 1);
    Federation = player.Federation;
    Verify();
}

bool TBrikEditor::Verify()
{
    const bool valid = !FIO.isEmpty() && IsFloatText(RatingText) && Problem().isEmpty();
    // When the state is invalid, FPending keeps the previous valid values.
    if (valid)
        FPending = {FIO, Level, TextToFloat(RatingText), Sex, League, Federation};
    return valid;
}

QString TBrikEditor::Problem() const
{
    if (!StorableText(FIO))
        return "Фигурные скобки и табуляция в ФИО не сохраняются";
    if (!StorableText(Federation))
        return "Фигурные скобки и табуляция в названии федерации не сохраняются";
    return QString();
}

void TBrikEditor::Apply(TBrik& player) const
{
    player.FIO = FPending.FIO;
    player.Level = FPending.Level;
    player.Rating = FPending.Rating;
    player.Sex = FPending.Sex;
    player.League = FPending.League;
    player.Federation = FPending.Federation;
}

void TBrikEditor::SetNewPlayer(bool newPlayer)
{
    NewPlayer = newPlayer;
    // Unchecking leaves the rating as typed.
    if (newPlayer)
        RatingText = "1200";
    Verify();
}
