#pragma once
// The one owner of a tournament's state: stored values, every list of records, the current
// round and the round tabs, the pairing report. It answers the records' messages;
// windows and the command-line tool show it and call its operations.
#include "catalog/catalog.h"
#include "model/commandoutcome.h"
#include "model/dialogservice.h"
#include "model/listview.h"
#include "model/messages.h"
#include "model/participants.h"
#include "model/roundstate.h"
#include "model/savinglist.h"
#include "pairing/pairingcontext.h"
#include "pairing/pairingreport.h"
#include "rounds/scoresystems.h"
#include "rounds/showpairs.h"
#include "standings/showplayers.h"
#include "standings/standings.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

// The most rounds a tournament can have.
constexpr int MaxTourCount = 100;

// What the header strip shows, as it stood when each part was last confirmed; a part not
// confirmed yet shows nothing.
struct THeader
{
    bool Named = false; // name, arbiter, date and place confirmed
    QString Name, Arbiter, Place;
    QDate Date;
    std::optional<int> Tables, Rounds, Players;
};

// What the header and type frames hold between their edits and the stored values.
struct TTurnirSetup
{
    QString Name;
    QDateTime Date = QDateTime::currentDateTime();
    QString Arbiter;
    QString Place;
    int TableCount = 10;
    int TourCount = 11;
    int TurnirType = 0;
    int TurnirMode = 0; // 0 individual, 1 pairs, 2 teams
    int TeamCount = 1;
    int PairSystem = 0; // 0 first-second, 1 first-last, 2 first-middle
};

// A tournament date written as text; invalid when the text is no date.
QDate ReadTurnirDate(const QString& text);

class TTurnir : public QObject, public TAppHandle, public TRoundState
{
    Q_OBJECT
public:
    explicit TTurnir(TDialogService* dialogs = nullptr);
    ~TTurnir() override;

    void SetDialogs(TDialogService* dialogs);
    TDialogService& Dialogs() const { return *FDialogs; }

    // Stored values, in the order of the file.
    TInteger TourCount, CurTour, TourFinished, PairSystem, TurnirType, TurnirMode, SortFirstTour, TableCount;
    TString TurnirName, TurnirDate, Arbiter, Place;
    TInteger PageWidth, LineHeight, CountCardSeries, DefaultScore;

    // Lists.
    TScoreSystems& Score() { return FScore; }
    const TScoreSystems& Score() const { return FScore; }
    TListView& Players() { return FPlayers; }
    const TListView& Players() const { return FPlayers; }
    TParticipants& Participants() { return FParticipants; }
    TListView& ProhibitPairs() { return FProhibit; }
    const TListView& ProhibitPairs() const { return FProhibit; }
    TListView& ForcedPairs() { return FForced; }
    const TListView& ForcedPairs() const { return FForced; }
    TShowPairs& Pairs() { return FPairs; }
    const TShowPairs& Pairs() const { return FPairs; }
    TShowPlayers& Standings() { return FStandings; }
    const TShowPlayers& Standings() const { return FStandings; }
    // Which standings are shown and in what order; evaluation and the player report.
    TStandings& StandingsOps() { return FStandingsOps; }
    const TStandings& StandingsOps() const { return FStandingsOps; }
    TSavingList& SaveList() { return FSaveList; }
    // The player catalog: separate copies of the players, not part of the tournament file.
    TCatalog& Catalog() { return FCatalog; }

    TTurnirSetup Setup;
    const THeader& Header() const { return FHeader; }
    TPairingReport ReportPair;

    // Rounds and tabs.
    int CurrentTour() const override { return FCurrentTour; }
    // Stores the round and rebuilds the tabs, keeping the selected one if it still exists.
    void SetCurrentTour(int n);
    // "1 тур" … up to the round count, then "Final" once the last round has started.
    QStringList GetTabs(int n) const;
    const QStringList& Tabs() const { return FTabs; }
    // The tab whose round the pairs list shows (-1 for none): tab i holds the pairs of round
    // i + 1 and the standings after round i.
    int TabIndex() const { return FPairs.ShownRound() - 1; }
    int PlannedTours() const override { return Setup.TourCount; }
    // The pairs list shows the tab's round; an index that is no tab shows none.
    void SelectTab(int index);
    // The tab of the round in play: the current round's, "Final" once the last round is closed.
    int CurrentRoundTab() const;

    // Publishing the frames' contents.
    void TurnirNameOK();
    void TypeOK();
    void PlayersOK();
    // "Новый турнир": round 0, no participants, pairs, standings, fixed pairs or catalog
    // entries. The stored values and the scoring systems stay.
    void ClearAllListView();

    // A change a window or a command makes, named what: one step of the history where a
    // document keeps one (SetChangeHandler), else simply done.
    using TChangeHandler = std::function<void(const QString& what, const std::function<void()>& change)>;
    void Change(const QString& what, const std::function<void()>& change);
    void SetChangeHandler(TChangeHandler handler) { FChangeHandler = std::move(handler); }

    // The tournament file, read and written as they are: the rules of its life (the lock, the
    // recovery copy, the messages) are the document's. False when the write failed; the old
    // file is whole.
    bool SaveTurnir(const QString& FName);
    // Damaged: what the file holds is loaded, Damage() says what it lacks. NotLoaded: no
    // tournament file at all, and nothing changes.
    TLoadResult Load(const QString& FName);
    // Loaded whole.
    bool LoadTurnir(const QString& FName);
    // The tournament as FileText gave it, taken back: undo and redo. The file it was loaded
    // from or saved to, and what was decided of its damage, stay.
    void RestoreText(const QString& text);
    // What the loaded file lacks, in one line; empty when it was whole or the director has
    // chosen to go on with it.
    const QString& Damage() const { return FDamage; }
    // A command that would build on what a damaged file lost ("Создать пары", "Закончить тур",
    // "Отменить последний тур") does nothing and returns this question while the file is
    // damaged, until the director goes on with it (AcceptDamage). Done when the file is whole.
    TCommandOutcome DamageOutcome() const;
    void AcceptDamage() { FDamage.clear(); }
    // What a save writes as the file's damage, so that the file it makes is damaged too; empty
    // when the file was whole or the director has confirmed that the tournament goes on as it
    // is (ConfirmDamage).
    const QString& DamageMark() const { return FSaveList.DamageMark; }
    void ConfirmDamage()
    {
        FDamage.clear();
        FSaveList.DamageMark.clear();
    }
    // True when FName is the file this tournament was last loaded from or saved to and the
    // file on the disk is no longer that one: another program has written it since.
    bool ChangedOnDisk(const QString& FName) const;
    // The text a save would write now.
    QString FileText();
    QString SavingName() const;

    // Pairing.
    // miMakePairsClick's work: pairs the current round, seats it, reports every step. Nothing
    // while the file is damaged.
    TCommandOutcome MakePairs();
    // What pairing the current round takes, with the standings of the round before shown in
    // their order.
    TPairingContext PairingContext();
    // The table count of the header, its stored value and the header text.
    void SetTableCount(int n);

    // Messages.
    void WMPlayerChange(TPlayer* player) override;
    void WMPairChange(TPair* pair, int which) override;
    void WMCheckScore(TPair* pair) override;
    bool IsResult(int index) override { return FScore.IsResult(index); }
    void WMWriteToLog(const QString& text) override;
    int CheckCatalog(TBrik* entry, int checked) override;
    std::vector<int> EnterCatalog(const std::vector<TBrik*>& entries) override;
    int BrikExists(TBrik* entry) override;
    std::vector<int> BriksExist(const std::vector<TBrik*>& entries) override;
    void WMBrikChange() override;
    // A participant deleted from the participants list: 1 when the catalog took it over
    // (unchecking its entry), 0 when the caller removes the participant itself.
    int BrikDelete(TBrik* participant);
    void WMAddProhibitPair(std::unique_ptr<TPair> pair) override;
    void WMAddForcedPair(std::unique_ptr<TPair> pair) override;
    void WMPlayerDelete(TBrik* player) override;
    void SetScorePlayer(TBrik* player, TPair* pair) override;
    std::intptr_t Perform(int message, std::intptr_t wParam) override;
    void WMTourCount(int n);
    void WMTableCount(int n);
    void WMGetScore(int index);
    void WMPlayersCount(int n);
    void WMTeamCount(int n);

signals:
    void HeaderChanged();
    void TabsChanged();
    void TourChanged();
    void Loaded();
    void TeamCountChanged(int n);
    // An entry of a fixed-pairs list to select: the one just added, or the one that a new
    // entry conflicted with (that one also to be scrolled into view).
    void FixedPairSelected(TListView* list, TPair* entry, bool conflict);

private:
    // What loading does once the items are read: the values published, the rounds and tabs,
    // places where records lack them, what the file lacks.
    void FinishLoading(QStringList damage);
    TBrik* ParticipantOf(int number) const;
    void CopySetupToValues();
    void CopyValuesToSetup();

    TSilentDialogs FSilent;
    TDialogService* FDialogs = &FSilent;
    TScoreSystems FScore;
    TListView FPlayers;
    TParticipants FParticipants{FPlayers, this};
    TListView FProhibit;
    TListView FForced;
    TShowPairs FPairs;
    TShowPlayers FStandings;
    TStandings FStandingsOps{FStandings, FPairs, FScore, *this};
    TSavingList FSaveList;
    TCatalog FCatalog;
    THeader FHeader;
    int FCurrentTour = 0;
    QStringList FTabs;
    QString FDamage;
    TChangeHandler FChangeHandler;
    // The file whose stamp the saving list holds.
    QString FStampName;
    // Start numbers that standings records named while loading and no participant has.
    int FUnknownNumbers = 0;
    // The pairs that named such a number while loading, with the number.
    QHash<const TPair*, int> FUnknownInPairs;
};
