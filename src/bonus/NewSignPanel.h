// The login streak: the days on which the game was started, counted once a
// server day (missed days do not break it, it never returns to 0), and the
// streak bonus level it has reached. The host is told the count; the bonus
// lines, and the reward dialog's mark, show only when it says it adds the
// bonus to the reward coins. The panel's own button pays nothing: it only
// closes it, and no claimable amount is shown while no host call pays one.
#pragma once

#include <string>

#include "bonus/BonusVideo.h"
#include "engine/text/StringTable.h"
#include "views/Dialog.h"

class NewSignPanel : public Dialog {
public:
    static constexpr const char* kName = "NewSignPanel";
    // Stored keys: the count, and the date it was last raised ("yyyyMMdd").
    static constexpr const char* kCountKey = "NewSignCount";
    static constexpr const char* kDayKey = "NewSignPanel";

    // The streak's lines for `count`: today's bonus and the goal (empty: hidden;
    // both are, unless the host pays the bonus).
    struct Lines {
        std::string today;
        std::string goal;
    };
    static Lines LinesFor(const engine::StringTable& strings, int count, bool bonusPaid);
    // Tells the host `count` and sets the reward dialog's count to it when the host adds its bonus (else to 0,
    // so that no mark shows); returns whether it does.
    static bool TellHost(int count);

    NewSignPanel() : Dialog("Panel") {}

    // The host's start-up call: whether an amount is claimable today, and the amount.
    void onSplashClose(bool claimable, double amount);
    void ShowPanel();
    void GetReward();
    // As the daily sign-in board's: a video with coin reward for reward kind 3; a host calls it by name.
    void PlayVideoEvent() { bonusVideo_.Play(); }
    // A start of the game on the server's `date` ("yyyy-MM-dd"): counted when it is later than the last counted
    // date; the host then hears the new count when its bonus changes (else the dialog's count follows), and an
    // open panel shows it. Returns whether it counted.
    bool CountLogin(const std::string& date);
    // Whether `today` ("yyyyMMdd") is later than the last counted date; stores it if so. An earlier server day
    // (a clock set back) counts nothing and keeps the later date.
    bool GetTimeState(const std::string& today);
    int Count() const { return count_; }

protected:
    void Awake() override;

private:
    void CloseClick() { ClosePanel(); }
    void ShowTexts();

    int count_ = 0;
    BonusVideo bonusVideo_{*this};
    // The host's last answer to the count: it adds the bonus.
    static inline bool hostPaysBonus_ = false;
};
