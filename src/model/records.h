#pragma once
// The records of a tournament and their one-line text form: "{" + fields joined by TAB + "}".
#include <QString>
#include <cstdint>
#include <optional>

class TAppHandle;

// The storable records: a key and a record line.
class TBaseClass
{
public:
    virtual ~TBaseClass() = default;
    virtual QString GetID() const = 0;
    virtual void SetID(const QString& AID) = 0;
    virtual QString WriteString() const = 0;
    virtual void ReadString(const QString& Values) = 0;
    // GetID() == the decimal text of ID, without building the text for numeric keys.
    virtual bool HasID(int ID) const { return GetID() == QString::number(ID); }
    // The ID for which HasID holds, if any.
    virtual std::optional<int> NumericID() const;
};

// A catalog player, or a participant of the tournament.
class TBrik : public TBaseClass
{
public:
    int CatalogNumber = 0;
    QString FIO;
    int Level = 0;
    double Rating = 0;
    double NewRating = 0;
    int Team = 0;
    int Sex = 0;
    int League = 0;
    QString Federation;
    bool NewPlayer = false;
    bool Checked = false;
    std::int64_t ChangeFlags = 0;

    QString GetID() const override;
    void SetID(const QString& AID) override;
    QString WriteString() const override;
    void ReadString(const QString& Values) override;
    bool HasID(int ID) const override { return CatalogNumber == ID; }
    std::optional<int> NumericID() const override { return CatalogNumber; }

    QString GetLevelText() const;
    void SetLevelText(const QString& ALevel);
    int ELO_Category() const;
};

// A text field of a record line cannot hold a brace, a TAB or a line break: they end fields
// and lines, and the name would come back cut or with the fields after it shifted.
bool StorableText(const QString& text);

// Names of the level codes 0..6 as the player dialog shows them.
QString LevelName(int level);

// A participant's standing after one round.
class TPlayer : public TBaseClass
{
public:
    TPlayer(TAppHandle* AHandle, int ANumber, TBrik* ABrik);

    int PlayerNumber = 0;
    int Ranking = 0;
    TBrik* Player = nullptr;
    int Tour = 0;
    double FPoints = 0;
    double FOldPoints = 0;
    double KB = 0;
    double ZB = 0;
    double DS = 0;
    int Status = 0;
    int num1 = 0;
    int num2 = 0;
    int FNumber = 0;
    TAppHandle* AppHandle = nullptr;
    QString Group;

    QString GetID() const override;
    void SetID(const QString& AID) override;
    QString WriteString() const override;
    void ReadString(const QString& Values) override;
    bool HasID(int ID) const override { return PlayerNumber == ID; }
    std::optional<int> NumericID() const override { return PlayerNumber; }

    double Points() const { return FPoints + FOldPoints; }
    QString StatusS() const;
    QString StatusText() const;
    // Resolves the participant with this start number through the AppHandle.
    void SetPlayer(int ANumber);
};

// A game of a round, a bye (no second player, Status 0) or the free pair of an absent
// player (no second player, Status 1).
class TPair : public TBaseClass
{
public:
    explicit TPair(TAppHandle* AHandle);

    int FScore = -1;
    int FNumber1 = 0;
    int FNumber2 = 0;
    int Number = 0;
    int PairNum = 0;
    int Tour = 0;
    TBrik* First = nullptr;
    TBrik* Second = nullptr;
    int TableNum = 0;
    int Status = 0;
    double Score1 = 0;
    double Score2 = 0;
    double Points1 = 0;
    double Points2 = 0;
    int DiffSet = 0;
    TAppHandle* AppHandle = nullptr;
    QString AllowTables;
    int AllowTableCount = 0;

    QString GetID() const override;
    void SetID(const QString& AID) override;
    QString WriteString() const override;
    void ReadString(const QString& Values) override;
    bool HasID(int ID) const override { return Number == ID; }
    std::optional<int> NumericID() const override { return Number; }

    // Stores the result index; any index but -1 has the AppHandle fill the scores.
    void SetScore(int AScore);
    void SetFirstPlayer(int ANumber);
    void SetSecondPlayer(int ANumber);

    QString Number1() const;
    QString Number2() const;
    QString FIO1() const;
    QString FIO2() const;
    QString Scr1() const;
    QString Scr2() const;
    QString sPoints1() const;
    QString sPoints2() const;
    QString MatchStatus() const;
    // MatchStatus is not empty; without making its text, as the tiebreaks ask it of every pair.
    bool Filled() const { return Status == 1 || HasResult(); }
    // The result index names a result of the current result list: an index the list does not
    // hold (the system was switched to a shorter one) is no result.
    bool HasResult() const;
    // The scores and set difference of the result; a pair without one scores nothing.
    double ResultScore1() const { return HasResult() ? Score1 : 0; }
    double ResultScore2() const { return HasResult() ? Score2 : 0; }
    int ResultDiffSet() const { return HasResult() ? DiffSet : 0; }
    bool Active() const { return Status == 0; }
    bool NeedTable() const { return First && Second; }
    double CoeffA() const;
    double CoeffB() const;
    bool ContainedPlayer(const QString& PlayerNumber) const;
    TBrik* GetSopernik(const QString& PlayerNumber) const;
    // Eight characters naming the two players whatever their order.
    QString ShortCode() const;
};

// One result line of a scoring system.
class TScore : public TBaseClass
{
public:
    int Numberr = 0;
    QString System;
    int SA = 0;
    int SB = 0;
    double Win = 0;
    double Lose = 0;

    QString GetID() const override;
    void SetID(const QString& AID) override;
    QString WriteString() const override;
    void ReadString(const QString& Values) override;
    bool HasID(int ID) const override { return Numberr == ID; }
    std::optional<int> NumericID() const override { return Numberr; }
};

// One tiebreak criterion of the priority list; never stored.
class TSorted : public TBaseClass
{
public:
    TSorted(const QString& AName, int AValue, int ASortOrder)
        : Caption(AName), SortValue(AValue), SortOrder(ASortOrder)
    {
    }
    QString Caption;
    int SortValue = 0;
    int SortOrder = 0;

    QString GetID() const override { return QString(); }
    void SetID(const QString&) override {}
    QString WriteString() const override { return QString(); }
    void ReadString(const QString&) override {}
};

// One entry of the current result list, seen from one side.
struct TScoreValue
{
    double Points = 0;
    int DiffSet = 0;
};

// One line of a player report; never stored.
class TPlayerRep : public TBaseClass
{
public:
    int Tour = 0;
    QString FIO;
    QString Res;
    double Points = 0;
    double OpponentPoints = 0;
    double KB = 0;
    double ZB = 0;
    double DS = 0;
    double Rating = 0;
    bool Active = false;

    QString GetID() const override { return QStringLiteral("0"); }
    void SetID(const QString&) override {}
    QString WriteString() const override { return QString(); }
    void ReadString(const QString&) override {}

    QString sTour() const { return QString::number(Tour); }
    QString sPoints() const;
    QString sOpponentPoints() const;
    QString sKB() const;
    QString sZB() const;
    QString sDS() const;
    QString sOpponentRating() const;
};

// Creates a pair of the given round and sends it, as a forbidden or a forced pair, to the
// receiver, which takes it over.
void SendFixedPair(TAppHandle* AHandle, int Tour, TBrik* First, TBrik* Second, bool Forbidden);
