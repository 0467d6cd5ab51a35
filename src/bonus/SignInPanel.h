// The daily sign-in board: one day card is offered per server day, and its
// claim through a video pays the card's coins times the multiplier `count`,
// which the host credits and the reward dialog then shows. "Later" pays
// nothing and leaves the card claimable. The panel sits in the board's
// layout and shows and hides itself by activation; its host callbacks and the
// board's control are SignInStarter's, which stays awake while it is hidden.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "bonus/SignInBoard.h"
#include "engine/scene/Task.h"
#include "views/Dialog.h"
#include "views/VideoOffer.h"

class SignItem;

class SignInPanel : public Dialog {
public:
    static constexpr const char* kName = "SignInPanel";
    static constexpr int kRewardKind = 4;
    // The close button shows this long after the panel has popped in.
    static constexpr double kCloseDelay = 3.0;
    static inline SignInPanel* Instance = nullptr;

    explicit SignInPanel(int multiplier) : count(multiplier) { Instance = this; }
    ~SignInPanel() override;
    SignInPanel(const SignInPanel&) = delete;
    SignInPanel& operator=(const SignInPanel&) = delete;

    // The daily check: the server's day, then ShowSingPanel.
    void onSplashClose();
    // The daily check when "OneSign" is "1" (it becomes "0").
    void IsOneSign();
    // Offers the day's card on a new server day (`isTrue`), else the first
    // claimable one; stays closed when there is none, or before the first-play
    // guidance is done.
    void ShowSingPanel(bool isTrue);
    void GetRewardsBtnClick(bool isAd);
    void CloseSignPanel(bool isOpen);
    // What the board's control offers: this run knows the server's day, a card is claimable and the guidance is done.
    bool CanOffer();
    bool Checking() const { return checking_; }

    const int count;

protected:
    void Awake() override;
    void OnOpened() override;

private:
    SignInBoard& Board();
    std::vector<SignItem*> Items() const;
    void RequestServerDay();
    void Offer(std::size_t card);
    void Refresh();
    void ClaimClick() { GetRewardsBtnClick(true); }
    void LaterClick() { GetRewardsBtnClick(false); }
    void CloseClick() { CloseSignPanel(false); }
    void VideoDone(VideoOutcome outcome);
    engine::Task ShowCloseLater();

    std::optional<SignInBoard> board_;  // made on first use: the check may come before the panel first shows
    std::optional<std::size_t> signItem;
    int value = 0;
    int adValue = 0;
    bool checking_ = false;  // a server-time request is out or waits for its retry
    bool dayKnown_ = false;  // a server day was answered in this run: until then no card is today's
    VideoOffer video_{*this, VideoOffer::Flow::Receiver};
};
