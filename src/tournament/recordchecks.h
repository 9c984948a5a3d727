#pragma once
// What no tournament holds, found in the records just loaded, each with its line in the file:
// pairs that name a participant the list lacks or one participant twice, a participant paired
// twice in one round, and numbers no game gives (not finite, points beyond every round won,
// ratings outside 0–4000). Such a file is damaged whether or not its checksum agrees.
#include <QHash>
#include <QStringList>

class TPair;
class TSavingList;
class TTurnir;

// One short text per kind of fault: its first line, and how many records have it. unknown:
// the pairs that named a start number no participant has, with that number.
QStringList FindImpossibleRecords(const TTurnir& turnir, const TSavingList& file,
                                  const QHash<const TPair*, int>& unknown);
