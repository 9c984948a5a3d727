#include "turnir.h"

#include "model/inifile.h"
#include "model/logfile.h"
#include "model/numbertext.h"
#include "pairing/fixedpairs.h"
#include "pairing/pairmaker.h"
#include "tournament/catalogsync.h"
#include "tournament/consistency.h"
#include "tournament/recordchecks.h"

#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <tuple>

namespace {

QStringList ParticipantRow(const TBaseClass* data)
{
    const auto* b = static_cast<const TBrik*>(data);
    return {QString::number(b->Team), b->FIO, b->GetLevelText(), FloatText(b->Rating), b->Federation};
}

} // namespace

// The locale's short date first; then the common forms, so that a file written under
// another locale keeps its date.
QDate ReadTurnirDate(const QString& text)
{
    const QString shortFormat = QLocale().dateFormat(QLocale::ShortFormat);
    QDate date = QLocale().toDate(text, shortFormat);
    bool twoDigitYear = !shortFormat.contains("yyyy");
    for (const char* format :
         {"dd.MM.yyyy", "d.M.yyyy", "yyyy-MM-dd", "M/d/yyyy", "dd.MM.yy", "M/d/yy", "d MMM yyyy"}) {
        if (date.isValid())
            break;
        date = QDate::fromString(text, format);
        twoDigitYear = !QString(format).contains("yyyy");
    }
    // Two-digit years read as 19xx; a tournament file's dates are this century's. A year
    // written in full stays as it is.
    if (date.isValid() && twoDigitYear && date.year() < 1950)
        date = date.addYears(100);
    return date;
}

TTurnir::TTurnir(TDialogService* dialogs)
    : TourCount("Количество туров", Msg::WMTourCount, 0), CurTour("Текущий тур", 0, 0),
      TourFinished("Тур завершен", 0, 0), PairSystem("Составление пар", 0, 0),
      TurnirType("Тип турнира", 0, 0), TurnirMode("Турнир", 0, 0),
      SortFirstTour("Не применять сортировку к первому туру", 0, 0),
      TableCount("Количество столов", Msg::WMTableCount, 10), TurnirName("Название турнира", 0, QString()),
      TurnirDate("Дата турнира", 0, QString()), Arbiter("Главный судья", 0, QString()),
      Place("Место проведения", 0, QString()), PageWidth("Ширина страницы отчета", 0, 700),
      LineHeight("Высота строки отчета", 0, 18), CountCardSeries("Кол-во рядов карточек", 0, 3),
      DefaultScore("Выбранная система очков", Msg::WMGetScore, 0),
      FPlayers({"Номер", "Команда", "ФИО", "Разряд", "Рейтинг", "Федерация"}),
      FProhibit({"Тур", "Ном.1", "ФИО", "Ном.2", "ФИО"}), FForced({"Тур", "Ном.1", "ФИО", "Ном.2", "ФИО"}),
      FSaveList(this), FCatalog(this, &FSilent)
{
    SetDialogs(dialogs);

    FPlayers.SaveName = "Список игроков";
    FPlayers.ListType = "TBrik";
    FPlayers.FSortKey = 0;
    FPlayers.SetWidths({3, 0, 10, 3, 3, 3});
    FPlayers.OnData = ParticipantRow;
    FProhibit.SaveName = "Запрещенные пары";
    FForced.SaveName = "Принудительные пары";
    for (TListView* fixed : {&FProhibit, &FForced}) {
        fixed->ListType = "TPair";
        fixed->SetWidths({4, 4, 9, 6, 9});
        ShowFixedPairs(*fixed);
    }
    connect(&FScore, &TScoreSystems::ScoreChanged, this,
            [this] { FPairs.WMScoreChange(FScore.CurrentTexts()); });

    // The order of the file, and of loading: participants come before everything that
    // names them, the scoring rows before the choice among them.
    for (TInteger* value : {&TourCount, &CurTour, &TourFinished, &PairSystem, &TurnirType, &TurnirMode,
                            &SortFirstTour, &TableCount})
        FSaveList.Add(value);
    for (TString* value : {&TurnirName, &TurnirDate, &Arbiter, &Place})
        FSaveList.Add(value);
    for (TInteger* value : {&PageWidth, &LineHeight, &CountCardSeries})
        FSaveList.Add(value);
    FSaveList.Add(&FScore.Rows());
    FSaveList.Add(&DefaultScore);
    for (TListView* list : {&FPlayers, &FProhibit, &FForced, static_cast<TListView*>(&FPairs),
                            static_cast<TListView*>(&FStandings)})
        FSaveList.Add(list);

    // What the program's own fields accept; a round count of 0 is a tournament whose type is
    // not set yet.
    for (auto [value, low, high] :
         {std::tuple{&TourCount, 0, MaxTourCount}, std::tuple{&TableCount, 1, MaxTableCount},
          std::tuple{&CountCardSeries, 1, 20}, std::tuple{&PageWidth, 1, 9999},
          std::tuple{&LineHeight, 1, 9999}}) {
        value->Low = low;
        value->High = high;
    }

    FScore.Initialize();
    SetCurrentTour(0);
}

TTurnir::~TTurnir()
{
    // Pairs and standings refer to participants: free them first.
    FStandings.Clear();
    FPairs.Clear();
    FForced.Clear();
    FProhibit.Clear();
    FPlayers.Clear();
}

void TTurnir::SetDialogs(TDialogService* dialogs)
{
    FDialogs = dialogs ? dialogs : &FSilent;
    FCatalog.SetDialogs(FDialogs);
}

// ---- rounds and tabs

QStringList TTurnir::GetTabs(int n) const
{
    QStringList tabs;
    for (int k = 1; k <= n; ++k)
        if (k <= Setup.TourCount)
            tabs.append(QString::number(k) + " тур");
    if (n >= Setup.TourCount)
        tabs.append("Final");
    return tabs;
}

void TTurnir::SetCurrentTour(int n)
{
    FCurrentTour = n;
    const int remembered = TabIndex();
    FTabs = GetTabs(n);
    FPairs.ShowRound((remembered >= 0 && remembered < FTabs.size()) ? remembered + 1 : int(FTabs.size()));
    emit TabsChanged();
    emit TourChanged();
}

void TTurnir::SelectTab(int index)
{
    FPairs.ShowRound((index >= 0 && index < FTabs.size()) ? index + 1 : 0);
    emit TourChanged();
}

int TTurnir::CurrentRoundTab() const
{
    // Before the start only a tournament without a round count has a tab, "Final".
    if (FCurrentTour == 0)
        return int(FTabs.size()) - 1;
    const bool closed = !FStandings.Group(FCurrentTour).empty();
    return std::min(closed ? FCurrentTour : FCurrentTour - 1, int(FTabs.size()) - 1);
}

// ---- publishing the frames

void TTurnir::TurnirNameOK()
{
    FHeader.Named = true;
    FHeader.Name = Setup.Name;
    FHeader.Arbiter = Setup.Arbiter;
    FHeader.Date = Setup.Date.date();
    FHeader.Place = Setup.Place;
    WMTableCount(Setup.TableCount);
}

void TTurnir::TypeOK()
{
    WMTeamCount(Setup.TeamCount);
    WMTourCount(Setup.TourCount);
}

void TTurnir::PlayersOK()
{
    WMPlayersCount(FPlayers.RowCount());
}

void TTurnir::ClearAllListView()
{
    // Pairs and standings refer to participants: they go first.
    FStandings.Clear();
    FPairs.Clear();
    FForced.Clear();
    FProhibit.Clear();
    FPlayers.Clear();
    FCatalog.Clear();
    // The unsaved edits went with the entries: leaving the wizard must not offer to save the
    // emptied list over the catalog file.
    FCatalog.IsDataChange = false;
    FDamage.clear();
    FSaveList.DamageMark.clear();
    FStampName.clear();
    SetCurrentTour(0);
    PlayersOK();
}

// ---- pairing

TCommandOutcome TTurnir::MakePairs()
{
    if (!FDamage.isEmpty())
        return DamageOutcome();
    TourFinished.Value = 0;
    const TCommandOutcome outcome = TPairMaker(PairingContext()).MakePairs();
    // The pairing sorted the standings of the round before and leaves them as they are: when
    // they are the ones shown, only the new pairs need showing.
    if (TabIndex() == FCurrentTour - 1)
        FPairs.RefreshAll();
    else
        FStandingsOps.SortAndNumerate();
    return outcome;
}

TPairingContext TTurnir::PairingContext()
{
    FStandingsOps.SortAndNumerate(FCurrentTour - 1);
    return {FCurrentTour,     &FStandings,
            &FPairs,          &FProhibit,
            &FForced,         Setup.PairSystem,
            Setup.TableCount, [this](int n) { SetTableCount(n); },
            &ReportPair,      this};
}

void TTurnir::SetTableCount(int n)
{
    Setup.TableCount = n;
    TableCount.Value = n;
    WMTableCount(n);
}

// ---- messages

TBrik* TTurnir::ParticipantOf(int number) const
{
    return static_cast<TBrik*>(FPlayers.DataOfID(number));
}

void TTurnir::WMPlayerChange(TPlayer* player)
{
    if (player->FNumber == 0)
        return;
    // While the participants list is empty a reference is left as it is.
    if (FPlayers.RowCount() > 0)
        player->Player = ParticipantOf(player->FNumber);
    if (!player->Player)
        ++FUnknownNumbers;
}

void TTurnir::WMPairChange(TPair* pair, int which)
{
    const int number = which == 1 ? pair->FNumber1 : pair->FNumber2;
    if (number == 0)
        return;
    TBrik*& player = which == 1 ? pair->First : pair->Second;
    if (FPlayers.RowCount() > 0)
        player = ParticipantOf(number);
    // Told with the pair's line once the file is read: the pair keeps no number of its own.
    if (!player && !FUnknownInPairs.contains(pair))
        FUnknownInPairs.insert(pair, number);
}

void TTurnir::WMCheckScore(TPair* pair)
{
    TScoreValue first, second;
    if (!FScore.ScorePair(pair->FScore, first, second)) {
        // An index the current result list does not have counts as no result.
        pair->FScore = -1;
        return;
    }
    pair->Score1 = first.Points;
    pair->Score2 = second.Points;
    pair->DiffSet = first.DiffSet;
}

void TTurnir::SetScorePlayer(TBrik* player, TPair* pair)
{
    // Only a closed round has records; the totals of later rounds stay as they are.
    if (TPlayer* record = FStandings.GetPlayerByTour(player, pair->Tour))
        record->FPoints = player == pair->First ? pair->ResultScore1() : pair->ResultScore2();
}

void TTurnir::WMWriteToLog(const QString& text)
{
    LogToFile(0, text, true);
}

int TTurnir::CheckCatalog(TBrik* entry, int checked)
{
    TCatalogSync sync(*this);
    const int result = checked ? sync.EnterPlayer(*entry) : sync.RemovePlayer(*entry);
    // A late entrant's records came in unnumbered: the shown standings take his place and start
    // number now, as selecting their tab again would.
    if (checked && result == 0 && FStandings.Count() > 0)
        FStandingsOps.SortAndNumerate();
    PlayersOK();
    return result;
}

std::vector<int> TTurnir::EnterCatalog(const std::vector<TBrik*>& entries)
{
    const std::vector<int> results = TCatalogSync(*this).EnterPlayers({entries.begin(), entries.end()});
    // As entering them one by one would leave the standings.
    if (std::count(results.begin(), results.end(), 0) > 0 && FStandings.Count() > 0)
        FStandingsOps.SortAndNumerate();
    PlayersOK();
    return results;
}

int TTurnir::BrikExists(TBrik* entry)
{
    return TCatalogSync(*this).BrikExists(*entry);
}

std::vector<int> TTurnir::BriksExist(const std::vector<TBrik*>& entries)
{
    return TCatalogSync(*this).BriksExist({entries.begin(), entries.end()});
}

void TTurnir::WMBrikChange()
{
    FStandings.RefreshAll();
    FPairs.RefreshAll();
    FPlayers.RefreshAll();
}

int TTurnir::BrikDelete(TBrik* participant)
{
    TBrik* entry = FCatalog.FoundBrik(participant);
    if (!entry)
        return 0;
    // Also when the row shows no mark (a tournament opened after the catalog was loaded): the
    // participant must leave through the catalog, which has taken the deletion over.
    FCatalog.lvItemChecked(entry, false);
    return 1;
}

void TTurnir::WMAddProhibitPair(std::unique_ptr<TPair> pair)
{
    const auto result = TFixedPairs(FProhibit, FForced, this).AddProhibitPair(std::move(pair));
    if (result.Place.Entry)
        emit FixedPairSelected(result.Place.List, result.Place.Entry, !result.Added);
}

void TTurnir::WMAddForcedPair(std::unique_ptr<TPair> pair)
{
    const auto result = TFixedPairs(FProhibit, FForced, this).AddForcedPair(std::move(pair));
    if (result.Place.Entry)
        emit FixedPairSelected(result.Place.List, result.Place.Entry, !result.Added);
}

void TTurnir::WMPlayerDelete(TBrik* player)
{
    TFixedPairs(FProhibit, FForced, this).PlayerDelete(player);
}

void TTurnir::WMTourCount(int n)
{
    TourCount.Value = n;
    Setup.TourCount = n;
    FHeader.Rounds = n;
    emit HeaderChanged();
}

void TTurnir::WMTableCount(int n)
{
    FHeader.Tables = n;
    emit HeaderChanged();
}

void TTurnir::WMPlayersCount(int n)
{
    FHeader.Players = n;
    emit HeaderChanged();
}

void TTurnir::WMTeamCount(int n)
{
    FParticipants.SetTeamCount(n);
    emit TeamCountChanged(n);
}

void TTurnir::WMGetScore(int index)
{
    FScore.cbScoreClick(index);
}

std::intptr_t TTurnir::Perform(int message, std::intptr_t wParam)
{
    switch (message) {
    case Msg::WMTourCount:
        WMTourCount(int(wParam));
        break;
    case Msg::WMTableCount:
        WMTableCount(int(wParam));
        break;
    case Msg::WMGetScore:
        WMGetScore(int(wParam));
        break;
    case Msg::WMPlayersCount:
        WMPlayersCount(int(wParam));
        break;
    case Msg::WMTeamCount:
        WMTeamCount(int(wParam));
        break;
    default:
        break;
    }
    return 0;
}

// ---- the tournament file

void TTurnir::CopySetupToValues()
{
    DefaultScore.Value = FScore.ItemIndex();
    CurTour.Value = FCurrentTour;
    TurnirName.Value = Setup.Name;
    TurnirDate.Value = QLocale().toString(Setup.Date.date(), QLocale::ShortFormat);
    Arbiter.Value = Setup.Arbiter;
    Place.Value = Setup.Place;
    PairSystem.Value = Setup.PairSystem;
    SortFirstTour.Value = FScore.GetSortedOnFirstTour();
    TurnirType.Value = Setup.TurnirType;
    TurnirMode.Value = Setup.TurnirMode;
    TableCount.Value = Setup.TableCount;
}

void TTurnir::CopyValuesToSetup()
{
    Setup.Name = TurnirName.Value;
    const QDate date = ReadTurnirDate(TurnirDate.Value);
    Setup.Date = date.isValid() ? QDateTime(date, QTime()) : QDateTime::currentDateTime();
    Setup.Arbiter = Arbiter.Value;
    Setup.Place = Place.Value;
    Setup.TourCount = TourCount.Value;
    Setup.TurnirType = TurnirType.Value;
    Setup.TurnirMode = TurnirMode.Value == 1 ? 1 : 0;
    Setup.TableCount = TableCount.Value;
    Setup.PairSystem = (PairSystem.Value >= 0 && PairSystem.Value <= 2) ? PairSystem.Value : 0;
    FScore.SetSortedOnFirstTour(SortFirstTour.Value);
}

QString TTurnir::FileText()
{
    // The stored values keep what the last save or load gave them: reports read them.
    std::vector<int> numbers;
    QStringList texts;
    for (const TSavingList::TItem& item : FSaveList.Items()) {
        if (auto* value = std::get_if<TInteger*>(&item))
            numbers.push_back((*value)->Value);
        else if (auto* text = std::get_if<TString*>(&item))
            texts.append((*text)->Value);
    }
    CopySetupToValues();
    const QString fileText = FSaveList.SealedText();
    auto number = numbers.begin();
    auto text = texts.begin();
    for (const TSavingList::TItem& item : FSaveList.Items()) {
        if (auto* value = std::get_if<TInteger*>(&item))
            (*value)->Value = *number++;
        else if (auto* stored = std::get_if<TString*>(&item))
            (*stored)->Value = *text++;
    }
    return fileText;
}

void TTurnir::Change(const QString& what, const std::function<void()>& change)
{
    if (FChangeHandler)
        FChangeHandler(what, change);
    else
        change();
}

bool TTurnir::SaveTurnir(const QString& FName)
{
    CopySetupToValues();
    if (!FSaveList.SaveToFile(FName))
        return false;
    FStampName = FName;
    return true;
}

bool TTurnir::LoadTurnir(const QString& FName)
{
    return Load(FName) == TLoadResult::Loaded;
}

TLoadResult TTurnir::Load(const QString& FName)
{
    FUnknownNumbers = 0;
    FUnknownInPairs.clear();
    if (FSaveList.LoadFromFile(FName) == TLoadResult::NotLoaded)
        return TLoadResult::NotLoaded; // nothing was read: the tournament in memory stays as it was
    FStampName = FName;
    FinishLoading(FSaveList.Damage);
    // What the file lost stays lost after a save: the mark goes with the file until the
    // director confirms it. A file saved marked keeps its first account of the damage.
    if (FSaveList.DamageMark.isEmpty())
        FSaveList.DamageMark = FDamage;
    return FDamage.isEmpty() ? TLoadResult::Loaded : TLoadResult::Damaged;
}

void TTurnir::RestoreText(const QString& text)
{
    TIniFile ini;
    ini.Parse(text);
    FUnknownNumbers = 0;
    FUnknownInPairs.clear();
    // The text is one this tournament had: whether the director goes on with a damaged file
    // is decided already.
    const QString damage = FDamage;
    const QString mark = FSaveList.DamageMark;
    FSaveList.LoadFromIni(ini);
    FinishLoading(FSaveList.Damage);
    FDamage = damage;
    FSaveList.DamageMark = mark;
}

void TTurnir::FinishLoading(QStringList damage)
{
    const int lastRound = TourCount.Value > 0 ? TourCount.Value : MaxTourCount;
    if (CurTour.Value < 0 || CurTour.Value > lastRound) {
        damage.append(DamageAtLine(
            FSaveList.ValueLines.value(CurTour.SectionName),
            QString("%1=%2 (допустимо 0–%3)").arg(CurTour.SectionName).arg(CurTour.Value).arg(lastRound)));
        CurTour.Value = std::clamp(CurTour.Value, 0, lastRound);
    }
    FScore.Initialize();
    // Another system would count every result of the file differently.
    const int systems = int(FScore.SystemNames().size());
    const int scoreLine = FSaveList.ValueLines.value(DefaultScore.SectionName);
    if (scoreLine == 0 && !FSaveList.RecordLines.value(FScore.Rows().SaveName).empty())
        damage.append(QString("нет значения \"%1\"").arg(DefaultScore.SectionName));
    else if (scoreLine > 0 && (DefaultScore.Value < 0 || DefaultScore.Value >= systems))
        damage.append(DamageAtLine(scoreLine, QString("%1=%2 (допустимо 0–%3)")
                                                  .arg(DefaultScore.SectionName)
                                                  .arg(DefaultScore.Value)
                                                  .arg(systems - 1)));
    FScore.cbScoreClick(DefaultScore.Value);
    CopyValuesToSetup();
    TurnirNameOK();
    FPlayers.RefreshAll();
    PlayersOK();
    FHeader.Rounds = Setup.TourCount;
    SetCurrentTour(CurTour.Value);
    // Records stored without a place get theirs, round by round; then the round in play shows:
    // the last tab would be an empty "Final" while the last round is still open.
    for (const TPlayer* player : TRecords<TPlayer>(FStandings))
        if (player->Ranking == 0)
            FStandingsOps.Place(player->Tour);
    SelectTab(CurrentRoundTab());
    FStandingsOps.SortAndNumerate();
    FStandings.SetNewIK(TabIndex() >= 0 && TabIndex() == FCurrentTour);
    damage += FindImpossibleRecords(*this, FSaveList, FUnknownInPairs);
    FUnknownInPairs.clear();
    damage += FindInconsistencies(*this, FUnknownNumbers);
    // What the other checks found says more than a sum that differs.
    if (damage.isEmpty() && !FSaveList.ChecksumDamage.isEmpty())
        damage.append(FSaveList.ChecksumDamage);
    FDamage = damage.join("; ");
    emit Loaded();
}

bool TTurnir::ChangedOnDisk(const QString& FName) const
{
    return !FStampName.isEmpty() && QFileInfo(FName) == QFileInfo(FStampName) &&
           ReadStamp(FName) != FSaveList.Stamp;
}

TCommandOutcome TTurnir::DamageOutcome() const
{
    if (FDamage.isEmpty())
        return {};
    return {TCommandKind::Damaged,
            "Не удалось загрузить данные из файла\r\n" + FDamage + "\r\nФайл турнира поврежден. Продолжить?"};
}

QString TTurnir::SavingName() const
{
    if (!Setup.Date.isValid())
        return QString();
    return Setup.Date.date().toString("yyyyMMdd") + "(" + Setup.Name + ")";
}
