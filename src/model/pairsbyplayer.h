#pragma once
// The pairs of a collection by the start numbers of their players.
#include "model/groupindex.h"

class TListView;
class TPair;

using TPairsByPlayer = TGroupIndex<const TPair*>;

// Every pair under each of its players' start numbers, in collection order; a pair whose two
// players have the same number is listed under it once.
TPairsByPlayer PairsByPlayer(const TListView& pairs);
