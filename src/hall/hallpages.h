#pragma once
// The pages of the hall, built from the tournament as it is now: the start page, the round's
// pairs, where a player plays, the standings, the cross table, the projector's pages and a
// board's page. They read the tournament and never change it.
#include <QByteArray>
#include <QString>
#include <vector>

class TPair;
class TTurnir;

// The round the hall shows: the latest round with pairs, 0 before the first.
int HallRound(const TTurnir& turnir);
// The board of a game: its table; 0 for a bye, an absence or a game without a table.
int HallBoard(const TPair& pair);
// The game of the round played on the board; null when none is.
const TPair* HallGame(const TTurnir& turnir, int board);
// A name as the search compares it: lower case, "ё" as "е".
QString FoldedName(const QString& name);

class THallPages
{
public:
    // etag: the version of the tournament the pages show, written into them for the script.
    THallPages(const TTurnir& turnir, const QString& etag) : FTurnir(turnir), FETag(etag) {}

    QByteArray Start() const;
    QByteArray Pairs() const;
    QByteArray Where(const QString& query) const;
    QByteArray Standings() const;
    QByteArray CrossTable() const;
    // The boards split into pages of rows; page is 1-based and wraps.
    QByteArray Screen(int everySeconds, int page) const;
    // Empty when no game is played on the board. open: its result is taken from the table, with
    // the round's result list and the board's code; message: what became of the one just sent.
    QByteArray Board(int board, bool open, const QString& message = {}, bool good = false) const;
    QByteArray NotFound() const;

    // Boards on one page of the projector: large type, no scrolling.
    static constexpr int ScreenRows = 16;

private:
    QString Heading(const QString& title) const;
    QString PairsTable(const std::vector<const TPair*>& pairs) const;

    const TTurnir& FTurnir;
    QString FETag;
};
