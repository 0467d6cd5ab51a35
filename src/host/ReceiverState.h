// The receiver's process-wide state: cash mode, the scene's language flavour,
// the coin-to-cash rate, the reward dialog's hand-over values and the routes
// to screens built elsewhere. The receiver (AndroidCallBack) is one of these;
// the parts of the host side below it read the state through this class.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "host/Language.h"
#include "host/ScreenRoutes.h"

namespace engine {
class StringTable;
}

class ReceiverState {
public:
    static constexpr const char* kObjectName = "AndroidCallBack";

    // Process-wide state, read by many screens, with the values a new process
    // starts with, so that a reset is one assignment. The fields below are its names.
    struct State {
        Language language = Language::English;  // the scene's flavour
        float rate = 0.1f;
        bool isIbu = false;       // cash mode
        bool showUserId = false;  // the settings screen shows the account id
        int modularType = 0;      // which feature asked for the reward dialog
        bool isDouble = false;
        bool isBack = false;
        int loginCount = 0;
        double a = 0.0, b = 0.0, c = 0.0;  // money, coins, tomorrow of the last reward dialog
        double coinCount = 0.0;  // the coins of the host's last coin result: what it credited
        int currentImp = 0, currentClick = 0, currentAmount = 0;
        std::string oldGold2, newGoldTxt, newGoldTxt2;
        float oldCoin = 0.0f;
        // The board's next level after the host's level reward ("added,total").
        std::function<void(double added, double total)> onLevelReward;
        // The other screens the callbacks reach.
        ScreenRoutes routes;
        // The host's last logos, which every overlay shows from its start, and an announcement that came
        // while no overlay was there to show it.
        std::optional<std::string> overlayLogo;
        std::optional<std::string> waitingAnnouncement;
    };
    static State state;

    static inline Language& language = state.language;
    static inline float& rate = state.rate;
    static inline bool& isIbu = state.isIbu;
    static inline bool& showUserId = state.showUserId;
    static inline int& modularType = state.modularType;
    static inline bool& isDouble = state.isDouble;
    static inline bool& isBack = state.isBack;
    static inline int& loginCount = state.loginCount;
    static inline double& a = state.a;
    static inline double& b = state.b;
    static inline double& c = state.c;
    static inline double& coinCount = state.coinCount;
    static inline int& currentImp = state.currentImp;
    static inline int& currentClick = state.currentClick;
    static inline int& currentAmount = state.currentAmount;
    static inline std::string& oldGold2 = state.oldGold2;
    static inline std::string& newGoldTxt = state.newGoldTxt;
    static inline std::string& newGoldTxt2 = state.newGoldTxt2;
    static inline float& oldCoin = state.oldCoin;
    static inline std::function<void(double added, double total)>& onLevelReward = state.onLevelReward;
    static inline ScreenRoutes& routes = state.routes;

    // Back to the values a new process starts with.
    static void ResetToInitial();
    // The flavour's language, also the string table's current one (what keyed layouts show).
    static void UseLanguage(Language value, engine::StringTable& strings);

    // The host's ChangeLogo or GetAnnouncements text for the overlay: shown at once when the overlay is
    // there, and kept for it otherwise (see State).
    static void ToOverlay(const std::string& method, const std::string& text);
    // The overlay has started and filled in its route: it gets what was kept for it.
    static void OverlayStarted();

    // Asked of the host on every read.
    static std::string MoneyType();
    static std::string NumCount();
};

// Defined after the class: State's member initialisers are complete only there.
inline ReceiverState::State ReceiverState::state;
