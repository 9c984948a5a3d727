/*
 * Gives each record kind its key and its one-line text form, plus the derived texts and values the
 * tables and reports show. Writing joins the fields with TABs inside braces. Reading strips the
 * braces, turns a closing brace into a TAB, and takes the fields back with NextField in the order
 * WriteString wrote them. Start numbers that name other records are not looked up here. The
 * setters store the number, hand the record to the AppHandle, then reset the number to 0. A result
 * index is passed on the same way by SetScore.
 */
#include "records.h"

#include "messages.h"
#include "numbertext.h"

#include <QStringList>
#include <algorithm>

namespace {

QString JoinLine(const QStringList& fields)
{
    // For example, the fields "Ivanov" and "2" give "{Ivanov\t2}".
    return '{' + fields.join('\t') + '}';
}

// Braces are dropped and a closing brace ends a field, so lines written with or
// without them, and with trailing junk, read the same way.
QString PrepareLine(QString values)
{
    values.remove('{');
    // "{a\tb}" becomes "a\tb\t", so the last field ends with a TAB like the others.
    values.replace('}', '\t');
    return values;
}

QString IntText(int value)
{
    return QString::number(value);
}

} // namespace

std::optional<int> TBaseClass::NumericID() const
{
    const QString id = GetID();
    bool ok = false;
    const int value = id.toInt(&ok);
    // The round trip turns away texts such as "007" or "+5", which toInt reads as numbers but
    // which are not their number's text, so the result agrees with the default HasID.
    if (ok && QString::number(value) == id)
        return value;
    return std::nullopt;
}

bool StorableText(const QString& text)
{
    // Any one of these characters anywhere makes the text unstorable; an empty text passes.
    return std::none_of(text.cbegin(), text.cend(),
                        [](QChar c) { return c == '{' || c == '}' || c == '\t' || c == '\r' || c == '\n'; });
}

// ---- TBrik

QString TBrik::GetID() const
{
    return IntText(CatalogNumber);
}

void TBrik::SetID(const QString& AID)
{
    CatalogNumber = StrToIntDef0(AID);
}

QString TBrik::WriteString() const
{
    return JoinLine({FIO, GetLevelText(), FloatText(Rating), IntText(Sex), IntText(League), Federation,
                     IntText(NewPlayer ? 1 : 0)});
}

void TBrik::ReadString(const QString& Values)
{
    QString line = PrepareLine(Values);
    // A catalog line may come without braces: its last field still needs its TAB.
    if (!line.isEmpty() && !line.endsWith('\t'))
        line += '\t';
    FIO = NextField(line);
    SetLevelText(NextField(line));
    Rating = TextToFloat(NextField(line));
    Sex = TextToSex(NextField(line));
    League = TextToLeague(NextField(line));
    Federation = NextField(line);
    NewPlayer = TextToInt(NextField(line)) != 0;
}

QString TBrik::GetLevelText() const
{
    // Codes 1 to 3 are written as the category digits in reverse, so SetLevelText("3") gives back
    // 1; any code outside 1 to 6 is written as "0".
    switch (Level) {
    case 1: return QStringLiteral("3");
    case 2: return QStringLiteral("2");
    case 3: return QStringLiteral("1");
    case 4: return QStringLiteral("КМС");
    case 5: return QStringLiteral("МС");
    case 6: return QStringLiteral("МСМК");
    default: return QStringLiteral("0");
    }
}

void TBrik::SetLevelText(const QString& ALevel)
{
    // The digits 1 to 3 are categories (shown the other way round), 4 to 6 are codes.
    if (ALevel == "1")
        Level = 3;
    else if (ALevel == "2")
        Level = 2;
    else if (ALevel == "3")
        Level = 1;
    else if (ALevel == "4" || ALevel == QStringLiteral("КМС"))
        Level = 4;
    else if (ALevel == "5" || ALevel == QStringLiteral("МС") || ALevel == "CM")
        Level = 5;
    else if (ALevel == "6" || ALevel == QStringLiteral("МСМК"))
        Level = 6;
    else
        Level = 0;
}

int TBrik::ELO_Category() const
{
    // For example, rating 2400 gives 10 and 2100 gives 15; at 1800 a new player gets 30 and anyone
    // else 20.
    if (Rating >= 2400)
        return 10;
    if (Rating >= 2000)
        return 15;
    return NewPlayer ? 30 : 20;
}

QString LevelName(int level)
{
    static const QStringList names{QStringLiteral("Нет"), QStringLiteral("3"),   QStringLiteral("2"),
                                   QStringLiteral("1"),   QStringLiteral("КМС"), QStringLiteral("МС"),
                                   QStringLiteral("МСМК")};
    // A code outside 0 to 6 shows the name of code 0.
    return (level >= 0 && level < names.size()) ? names[level] : names[0];
}

// ---- TPlayer

TPlayer::TPlayer(TAppHandle* AHandle, int ANumber, TBrik* ABrik)
    : PlayerNumber(ANumber), Player(ABrik), AppHandle(AHandle)
{
}

QString TPlayer::GetID() const
{
    return IntText(PlayerNumber);
}

void TPlayer::SetID(const QString& AID)
{
    PlayerNumber = StrToIntDef0(AID);
}

QString TPlayer::WriteString() const
{
    // A standings record without a participant writes "0" as its first field; the fifth field is
    // always "0".
    return JoinLine({Player ? Player->GetID() : QStringLiteral("0"), IntText(Tour), FloatText(FPoints),
                     FloatText(FOldPoints), QStringLiteral("0"), FloatText(KB), FloatText(ZB), FloatText(DS),
                     IntText(Ranking), IntText(Status)});
}

void TPlayer::ReadString(const QString& Values)
{
    QString line = PrepareLine(Values);
    SetPlayer(StrToIntDef0(NextField(line)));
    Tour = StrToIntDef0(NextField(line));
    FPoints = TextToFloat(NextField(line));
    FOldPoints = TextToFloat(NextField(line));
    NextField(line); // a constant 0, kept for the layout of old files
    KB = TextToFloat(NextField(line));
    ZB = TextToFloat(NextField(line));
    DS = TextToFloat(NextField(line));
    Ranking = TextToInt(NextField(line));
    Status = TextToInt(NextField(line));
}

QString TPlayer::StatusS() const
{
    return IntText(Status);
}

QString TPlayer::StatusText() const
{
    return Status == 1 ? QStringLiteral("Отсутствует") : QString();
}

void TPlayer::SetPlayer(int ANumber)
{
    // FNumber holds the start number only during WMPlayerChange, where the receiver links the
    // participant. Afterwards it is 0 again, and so it is when there is no receiver. A 0 means no
    // participant and calls nothing.
    FNumber = ANumber;
    if (ANumber == 0)
        return;
    if (AppHandle)
        AppHandle->WMPlayerChange(this);
    FNumber = 0;
}

// ---- TPair

TPair::TPair(TAppHandle* AHandle) : AppHandle(AHandle)
{
    // -1 starts the pair without a result and does not call the receiver.
    SetScore(-1);
    Status = 0;
}

QString TPair::GetID() const
{
    return IntText(Number);
}

void TPair::SetID(const QString& AID)
{
    Number = StrToIntDef0(AID);
}

QString TPair::WriteString() const
{
    return JoinLine({IntText(Tour), IntText(Number), Number1(), Number2(), IntText(Status), IntText(FScore),
                     sPoints1(), sPoints2(), IntText(TableNum)});
}

void TPair::ReadString(const QString& Values)
{
    QString line = PrepareLine(Values);
    Tour = StrToIntDef0(NextField(line));
    Number = StrToIntDef0(NextField(line));
    // Each player is resolved through the receiver while the line is read, so the participants
    // must already be loaded.
    SetFirstPlayer(StrToIntDef0(NextField(line)));
    SetSecondPlayer(StrToIntDef0(NextField(line)));
    Status = StrToIntDef0(NextField(line));
    // An empty result field reads as 0, not as "no result".
    SetScore(StrToIntDef0(NextField(line)));
    Points1 = TextToFloat(NextField(line));
    Points2 = TextToFloat(NextField(line));
    TableNum = StrToIntDef0(NextField(line));
}

void TPair::SetScore(int AScore)
{
    FScore = AScore;
    // Any index but -1, 0 included, has the receiver fill the scores.
    if (AScore != -1 && AppHandle)
        AppHandle->WMCheckScore(this);
}

void TPair::SetFirstPlayer(int ANumber)
{
    // Same handshake as TPlayer::SetPlayer, with the side (1 or 2) passed to the receiver.
    FNumber1 = ANumber;
    if (ANumber == 0)
        return;
    if (AppHandle)
        AppHandle->WMPairChange(this, 1);
    FNumber1 = 0;
}

void TPair::SetSecondPlayer(int ANumber)
{
    FNumber2 = ANumber;
    if (ANumber == 0)
        return;
    if (AppHandle)
        AppHandle->WMPairChange(this, 2);
    FNumber2 = 0;
}

QString TPair::Number1() const
{
    return First ? First->GetID() : QString();
}

QString TPair::Number2() const
{
    return Second ? Second->GetID() : QString();
}

QString TPair::FIO1() const
{
    return First ? First->FIO : QString();
}

QString TPair::FIO2() const
{
    return Second ? Second->FIO : QString();
}

QString TPair::Scr1() const
{
    return First ? FloatText(Score1) : QString();
}

QString TPair::Scr2() const
{
    return Second ? FloatText(Score2) : QString();
}

QString TPair::sPoints1() const
{
    return First ? FloatText(Points1) : QString();
}

QString TPair::sPoints2() const
{
    return Second ? FloatText(Points2) : QString();
}

QString TPair::MatchStatus() const
{
    // A free pair shows its status even when it has no result.
    if (Status == 1)
        return QStringLiteral("Своб.пара");
    if (!HasResult())
        return QString();
    return QStringLiteral("Завершен");
}

bool TPair::HasResult() const
{
    // Without a receiver, any index from 0 up counts as a result.
    return FScore >= 0 && (!AppHandle || AppHandle->IsResult(FScore));
}

static double Coefficient(bool needTable, double own, double other)
{
    // A bye or free pair scores 0 for both sides. Otherwise, own 1 against 0 gives 1, a draw gives
    // 0.5 and a loss gives 0.
    if (!needTable)
        return 0;
    if (own > other)
        return 1;
    return own == other ? 0.5 : 0;
}

double TPair::CoeffA() const
{
    return Coefficient(NeedTable(), Score1, Score2);
}

double TPair::CoeffB() const
{
    return Coefficient(NeedTable(), Score2, Score1);
}

bool TPair::ContainedPlayer(const QString& PlayerNumber) const
{
    // A bye's missing second player reads as an empty number, so an empty number must not match
    // it.
    if (PlayerNumber.isEmpty())
        return false;
    return PlayerNumber == Number1() || PlayerNumber == Number2();
}

TBrik* TPair::GetSopernik(const QString& PlayerNumber) const
{
    if (!ContainedPlayer(PlayerNumber))
        return nullptr;
    // For the second player this returns First; for the player of a bye it returns the empty
    // Second.
    return PlayerNumber == Number1() ? Second : First;
}

QString TPair::ShortCode() const
{
    const int a = First ? First->CatalogNumber : 0;
    const int b = Second ? Second->CatalogNumber : 0;
    // Ordering the two catalog numbers makes the pairs 5–12 and 12–5 give the same code; a missing
    // player counts as 0.
    return NumberCode(std::min(a, b)) + NumberCode(std::max(a, b));
}

// ---- TScore

QString TScore::GetID() const
{
    return IntText(Numberr);
}

void TScore::SetID(const QString& AID)
{
    Numberr = StrToIntDef0(AID);
}

QString TScore::WriteString() const
{
    // The key is written again as the first field, and ReadString takes it from there too.
    return JoinLine({IntText(Numberr), System, IntText(SA), IntText(SB), FloatText(Win), FloatText(Lose)});
}

void TScore::ReadString(const QString& Values)
{
    QString line = PrepareLine(Values);
    Numberr = StrToIntDef0(NextField(line));
    System = NextField(line);
    SA = StrToIntDef0(NextField(line));
    SB = StrToIntDef0(NextField(line));
    Win = TextToFloat(NextField(line));
    Lose = TextToFloat(NextField(line));
}

// ---- TPlayerRep

QString TPlayerRep::sPoints() const
{
    return FloatText(Points);
}

QString TPlayerRep::sOpponentPoints() const
{
    return FloatText(OpponentPoints);
}

QString TPlayerRep::sKB() const
{
    return FloatText(KB);
}

QString TPlayerRep::sZB() const
{
    return FloatText(ZB);
}

QString TPlayerRep::sDS() const
{
    return FloatText(DS);
}

QString TPlayerRep::sOpponentRating() const
{
    return FloatText(Rating);
}

// ---- free helpers

void SendFixedPair(TAppHandle* AHandle, int Tour, TBrik* First, TBrik* Second, bool Forbidden)
{
    auto pair = std::make_unique<TPair>(AHandle);
    pair->Tour = Tour;
    pair->First = First;
    pair->Second = Second;
    // With no receiver, the new pair is destroyed with its unique_ptr when the function returns.
    if (!AHandle)
        return;
    if (Forbidden)
        AHandle->WMAddProhibitPair(std::move(pair));
    else
        AHandle->WMAddForcedPair(std::move(pair));
}
