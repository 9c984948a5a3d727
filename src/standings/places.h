#pragma once
// The places of one round's standings, computed from the round's records whatever is shown.
#include "standings/comparison.h"

#include <vector>

class TPlayer;

// The records of one round, given in collection order, top to bottom under the comparison.
// Records it leaves tied keep the order of the places they last had (records never placed
// after the placed ones), then the collection's order: the order of tied records depends only
// on what a tournament file keeps.
std::vector<TPlayer*> StandingsOrder(const std::vector<TPlayer*>& round, const TPlayersCompare& compare);

// Gives the records the places 1, 2, … from the top; tied records get consecutive places.
void Numerate(const std::vector<TPlayer*>& order);
