#pragma once
// What a loaded tournament lacks that its own values say it has. For a file without the
// integrity key (written before it existed, or by another program) this is the only sign
// that the file was cut short.
#include <QStringList>

class TTurnir;

// One short text per disagreement; empty when the tournament is whole. Unknown is how many
// records named a start number that no participant has.
QStringList FindInconsistencies(const TTurnir& turnir, int unknown);
