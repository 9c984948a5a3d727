#pragma once
// Plain implementations of the pairing command as written: candidate lists built as texts,
// the exhaustive depth-first search, the full enumeration of table assignments. The fast
// engine is held against them.
#include "model/commandoutcome.h"
#include "pairing/tableassignment.h"

#include <QStringList>

class TTurnir;

// The pairing command with the reference search and table enumeration; the steps before
// the search are the engine's own. Returns the report the fast engine must write: this
// report with every branch that failed replaced by the line that skips its candidate; the
// outcome says what the pairing says.
QStringList ReferenceMakePairs(TTurnir& t, TCommandOutcome& outcome);

// Every injective assignment in order, keeping the first of the smallest total; stops at a
// zero total.
std::vector<int> ReferenceTableAssignment(const TCostMatrix& cost);
