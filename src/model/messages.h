#pragma once
// The synchronous message protocol between records, lists and the owner of a tournament.
// A record keeps a pointer to the object that answers it (its AppHandle); every call
// returns only after the answer is in place, which the record setters rely on.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class TBrik;
class TPair;
class TPlayer;

// Message numbers, kept because stored values carry them (TSaveValue::MessageName).
namespace Msg {
constexpr int WM_USER = 0x0400;
constexpr int CheckCatalog = WM_USER + 1;
constexpr int ShowCatalog = WM_USER + 2;
constexpr int WMAddProhibitPair = WM_USER + 4;
constexpr int WMPlayerDelete = WM_USER + 5;
constexpr int WMPlayerChange = WM_USER + 6;
constexpr int WMTeamCount = WM_USER + 7;
constexpr int WMAddForcedPair = WM_USER + 8;
constexpr int WMTourCount = WM_USER + 9;
constexpr int ShowTurnirName = WM_USER + 11;
constexpr int ShowScore = WM_USER + 12;
constexpr int WMWriteToLog = WM_USER + 13;
constexpr int WMCheckScore = WM_USER + 14;
constexpr int WMScoreChange = WM_USER + 15;
constexpr int WMCloseFrame = WM_USER + 16;
constexpr int WMBrikChange = WM_USER + 17;
constexpr int ShowTurnirType = WM_USER + 20;
constexpr int WMGetScore = WM_USER + 21;
constexpr int SetScorePlayer = WM_USER + 23;
constexpr int WMPlayerClick = WM_USER + 24;
constexpr int WMPairChange = WM_USER + 25;
constexpr int BrikDelete = WM_USER + 26;
constexpr int BrikExists = WM_USER + 27;
constexpr int WMTableCount = WM_USER + 28;
constexpr int WMPlayersCount = WM_USER + 29;
} // namespace Msg

// The receiver of the messages records and lists send. Every handler does nothing
// unless the receiver overrides it.
class TAppHandle
{
public:
    virtual ~TAppHandle() = default;

    virtual void WMPlayerChange(TPlayer*) {}
    // Which = 1 for the first player, 2 for the second.
    virtual void WMPairChange(TPair*, int /*which*/) {}
    virtual void WMCheckScore(TPair*) {}
    // Whether a result index (0 and up) names a result of the current result list. A receiver
    // without a result list takes every such index.
    virtual bool IsResult(int /*index*/) { return true; }
    // The receiver takes the pair over.
    virtual void WMAddProhibitPair(std::unique_ptr<TPair>) {}
    virtual void WMAddForcedPair(std::unique_ptr<TPair>) {}
    virtual void WMPlayerDelete(TBrik*) {}
    virtual void WMWriteToLog(const QString&) {}
    // A catalog entry checked (1) or unchecked (0): 0 done, 1 refused.
    virtual int CheckCatalog(TBrik*, int /*checked*/) { return 1; }
    // Catalog entries checked together, with CheckCatalog's answer for each.
    virtual std::vector<int> EnterCatalog(const std::vector<TBrik*>& entries)
    {
        std::vector<int> results;
        for (TBrik* entry : entries)
            results.push_back(CheckCatalog(entry, 1));
        return results;
    }
    // 1 when a participant has the entry's record line.
    virtual int BrikExists(TBrik*) { return 0; }
    // BrikExists for each entry.
    virtual std::vector<int> BriksExist(const std::vector<TBrik*>& entries)
    {
        std::vector<int> results;
        for (TBrik* entry : entries)
            results.push_back(BrikExists(entry));
        return results;
    }
    // A catalog entry was edited: the views that show participants refresh.
    virtual void WMBrikChange() {}
    // An edited pair's player: his standings record of the pair's round takes the points of
    // his side.
    virtual void SetScorePlayer(TBrik*, TPair*) {}

    // Messages named by number, as a stored value sends them after loading. Number 0 and
    // unknown numbers do nothing.
    virtual std::intptr_t Perform(int /*message*/, std::intptr_t /*wParam*/) { return 0; }
};
