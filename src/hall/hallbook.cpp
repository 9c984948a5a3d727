/*
 * Keeps the hall codes of each open round and the results the tables sent, mirrored in a JSON side
 * file. Each change goes through Update. Update takes the side file's lock, reads the file again,
 * applies the change in memory and writes the whole book back through a save file. A book without
 * a file name only changes in memory. Parse and Write map the same two keys, codes and results, in
 * opposite directions.
 */
#include "hallbook.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSaveFile>

const QString HallCodeAlphabet = QStringLiteral("3479ACDEFHJKMNPRTWXY");

QString TypedCode(const QString& text)
{
    // Each Cyrillic letter maps to the Latin one at the same index. Upper-casing runs first, so a
    // lower-case Cyrillic letter is caught too.
    static const QString cyrillic = QStringLiteral("АСЕНКМРТХУ");
    static const QString latin = QStringLiteral("ACEHKMPTXY");
    QString code = text.trimmed().toUpper();
    for (QChar& c : code) {
        const qsizetype i = cyrillic.indexOf(c);
        if (i >= 0)
            c = latin[i];
    }
    return code;
}

namespace {

const char* StateName(THallEntry::TState state)
{
    switch (state) {
    case THallEntry::TState::Accepted:
        return "accepted";
    case THallEntry::TState::Rejected:
        return "rejected";
    default:
        return "waiting";
    }
}

QString NewCode()
{
    QString code;
    // Four letters from a 20-letter alphabet give 160000 possible codes, drawn from the system
    // generator.
    for (int i = 0; i < HallCodeLength; ++i)
        code += HallCodeAlphabet[QRandomGenerator::system()->bounded(int(HallCodeAlphabet.size()))];
    return code;
}

} // namespace

THallBook::THallBook(const QString& tournamentFile) : FFileName(FileOf(tournamentFile)) {}

void THallBook::Bind(const QString& tournamentFile)
{
    FFileName = FileOf(tournamentFile);
    FCodes.clear();
    FEntries.clear();
}

bool THallBook::MoveTo(const QString& tournamentFile)
{
    const QString target = FileOf(tournamentFile);
    if (target == FFileName)
        return true;
    if (!Read())
        return false;
    FFileName = target;
    // readFirst is false, because reading the new file first would replace the book just read from
    // the old one.
    return Update([] { return true; }, false);
}

bool THallBook::Read()
{
    // An in-memory book keeps what it holds.
    if (FFileName.isEmpty())
        return true;
    // The book is emptied before the file is opened, so a failed open leaves it empty.
    FCodes.clear();
    FEntries.clear();
    QFile file(FFileName);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // At most 4 << 20 bytes, that is 4 MiB, are read.
    Parse(file.read(4 << 20));
    return true;
}

void THallBook::Parse(const QByteArray& bytes)
{
    // A damaged book is read as far as it makes sense: wrong values are left out.
    const QJsonObject root = QJsonDocument::fromJson(bytes).object();
    const QJsonObject rounds = root.value("codes").toObject();
    for (auto it = rounds.begin(); it != rounds.end(); ++it) {
        // JSON keys are strings; a key that is not a number becomes round or board 0.
        QHash<int, QString>& codes = FCodes[it.key().toInt()];
        const QJsonObject boards = it.value().toObject();
        for (auto b = boards.begin(); b != boards.end(); ++b)
            codes.insert(b.key().toInt(), b.value().toString());
    }
    for (const QJsonValue& value : root.value("results").toArray()) {
        const QJsonObject o = value.toObject();
        // A missing result reads as -1. Any state other than the two named reads as waiting, which
        // is also what StateName writes by default.
        THallEntry entry{.Id = o.value("id").toInt(),
                         .Round = o.value("round").toInt(),
                         .Board = o.value("board").toInt(),
                         .Result = o.value("result").toInt(-1),
                         .ResultText = o.value("text").toString(),
                         .From = o.value("from").toString(),
                         .Time = QDateTime::fromString(o.value("time").toString(), Qt::ISODate)};
        const QString state = o.value("state").toString();
        entry.State = state == "accepted"   ? THallEntry::TState::Accepted
                      : state == "rejected" ? THallEntry::TState::Rejected
                                            : THallEntry::TState::Waiting;
        FEntries.push_back(entry);
    }
}

bool THallBook::Write() const
{
    QJsonObject rounds;
    for (auto it = FCodes.begin(); it != FCodes.end(); ++it) {
        QJsonObject boards;
        for (auto b = it->begin(); b != it->end(); ++b)
            boards.insert(QString::number(b.key()), b.value());
        rounds.insert(QString::number(it.key()), boards);
    }
    QJsonArray results;
    for (const THallEntry& e : FEntries)
        results.append(QJsonObject{{"id", e.Id},
                                   {"round", e.Round},
                                   {"board", e.Board},
                                   {"result", e.Result},
                                   {"text", e.ResultText},
                                   {"from", e.From},
                                   {"time", e.Time.toString(Qt::ISODate)},
                                   {"state", StateName(e.State)}});
    // QSaveFile writes a temporary file and puts it in place only on commit, so a failed write
    // keeps the old book.
    QSaveFile file(FFileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(QJsonObject{{"codes", rounds}, {"results", results}}).toJson());
    return file.commit();
}

bool THallBook::Update(const std::function<bool()>& change, bool readFirst)
{
    if (FFileName.isEmpty())
        return change();
    QLockFile lock(FFileName + ".lock");
    // Waits up to 2000 ms for another process that holds the lock; after that the change is not
    // made.
    if (!lock.tryLock(2000))
        return false;
    if (readFirst && !Read())
        return false;
    // A change that returns false is not written.
    return change() && Write();
}

bool THallBook::SetOpen(int round, const QList<int>& boards, bool open)
{
    return Update([&] {
        // Removing first means reopening a round draws fresh codes for every board. An empty board
        // list still opens the round, with no codes.
        FCodes.remove(round);
        if (open) {
            QHash<int, QString>& codes = FCodes[round];
            for (int board : boards)
                codes.insert(board, NewCode());
        }
        return true;
    });
}

bool THallBook::Add(THallEntry entry)
{
    return Update([&] {
        // The file was read under the lock just before, so the id is one past the largest in the
        // file: ids 1 and 3 give 4, and none gives 1.
        int last = 0;
        for (const THallEntry& e : FEntries)
            last = std::max(last, e.Id);
        entry.Id = last + 1;
        FEntries.push_back(entry);
        return true;
    });
}

bool THallBook::Decide(int id, THallEntry::TState state)
{
    return Update([&] {
        for (THallEntry& e : FEntries)
            if (e.Id == id && e.State == THallEntry::TState::Waiting) {
                e.State = state;
                return true;
            }
        return false;
    });
}

std::vector<THallEntry> THallBook::Waiting() const
{
    std::vector<THallEntry> waiting;
    for (const THallEntry& e : FEntries)
        if (e.State == THallEntry::TState::Waiting)
            waiting.push_back(e);
    return waiting;
}

bool THallBook::InConflict(const THallEntry& entry) const
{
    for (const THallEntry& e : FEntries)
        if (e.State == THallEntry::TState::Waiting && e.Id != entry.Id && e.Round == entry.Round &&
            e.Board == entry.Board && e.Result != entry.Result)
            return true;
    return false;
}
