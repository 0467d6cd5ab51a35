// The cash withdrawal screen: the player's cash and coins, the savings line,
// the withdrawal tiers the host sends (task data), the withdraw button, a
// video for coins, and the ways to the records, the rules and the host's own
// withdrawal page. Its shortfall dialog (FailurePanel) and success dialog are
// parts of it; the first-withdrawal video gate, the records, the rules and the
// can-withdraw tip are dialogs of their own.
//
// A withdrawal is a request of WithdrawalRequests ("wxtx"
// "TiXianPanel,<hundredths>,6,<id>"); while it waits (also after a restart)
// the withdraw button sends nothing more and says so, until the host has left
// it unanswered for a minute: then the line says so and the button opens. Its
// answer counts once, for the tier that was requested, whenever it comes
// (onTXCallBack shows how it was settled). The tiers withdrawn today ("SussData") are
// emptied on a new server day.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"
#include "host/WithdrawalRequests.h"
#include "views/Dialog.h"
#include "views/VideoOffer.h"

class NewTxTogItme;

class TiXianPanel : public Dialog {
public:
    static constexpr const char* kName = "TiXianPanel";
    static constexpr const char* kTierTemplate = "Prefab/TxTier";
    static constexpr double kServerTimeRetrySeconds = 0.2;
    static constexpr const char* kVideoPlacement = "tixian";  // the video button's traffic video
    // The tips of the withdraw button (their words are keys of the tip table).
    static constexpr const char* kEarlierTierTip = "请先提现上一档";
    static constexpr const char* kTierUsedUpTip = "该项今日提现已满请明天再来";

    static inline TiXianPanel* instance = nullptr;

    TiXianPanel() : Dialog("Panel") {}
    ~TiXianPanel() override;

    // The screen as the dialog host made it (its own dialogs reach it so), or null.
    static TiXianPanel* Made();

    std::vector<NewTxTogItme*> newToggles;
    int newClickID = 0;
    std::vector<int> sussMoney;  // the tiers withdrawn today (hundredths)
    bool isTrue = false;         // the last server date was a new one
    bool isStateOne = false;     // some tier with a count left is covered by the cash
    int videoCount = 0;
    int thisVideoCount = 0;
    std::string isOneTiXian;
    bool isClickTX = false;      // a withdrawal request is pending (WithdrawalRequests)
    bool isOpen = false;         // the server date was asked for
    nlohmann::json coinList = nlohmann::json::array();

    // Host callbacks.
    void onTaskCallBack(const std::string& taskData);
    void onTXCallBack(const WithdrawalRequests::Settled& settled);
    void onRecordCallBack(const std::string& recordData);
    void RecordCallBack(const std::string& coinRecords);

    void ShowCoins();
    // The first tier with a count left, times 100, as text ("3000" with ads off); empty when there is none.
    std::string GetNoTiXian() const;
    void IsCanTx();
    void NewTogClick(int index);
    void TiXianBtnClick();
    // Sends the withdrawal request for the selected tier, unless one is pending.
    void NoLowTiXian();
    void ShowSussPanel();
    void CloseSussPanel();
    void PlayVideoEvent();
    void RecordVoid();
    // The gate's video was watched: one more towards the first withdrawal.
    void AddGateVideo();
    // Videos still to watch before the first withdrawal (0 or less: none).
    int GateVideosLeft() const { return videoCount - thisVideoCount; }

protected:
    void Awake() override;
    void OnOpened() override;
    std::vector<std::string_view> PanelsOnTop() const override;

private:
    void BackVoid();
    void ShowSavings();
    void FetchServerDate();
    void TakeServerDate(const std::string& date);
    // Stores the day's withdrawals ("SussData").
    void SaveSussData();
    void ShowTierCounts();
    // The withdraw button and the waiting line follow the waiting request.
    void ShowPending();
    void OpenFailurePanel();
    void HideVideoGate();
    void OpenRules();
    void OpenHostPageTip();
    void SussGoOn();
    NewTxTogItme* Selected() const;

    bool dateKnown_ = false;
    int lastSuccess_ = 0;
    VideoOffer video_{*this, VideoOffer::Flow::Receiver};
};
