// The board's four props: where each keeps its stock, how it is named in
// reports, and which dialogs explain and offer it. Indexed by the prop type
// numbers the grant dialogs use.
#pragma once

#include <array>
#include <cstddef>

#include "host/PrefKeys.h"
#include "views/BoardDialogs.h"
#include "views/PropType.h"

struct PropInfo {
    const char* stockKey;     // the stock's preference key (int)
    const char* reportName;   // the "props_click" report's value
    const char* firstUseKey;  // 0 until the explanation was shown
    int explanationId;        // the explanation dialog's prop number
    int offerDialog;          // the offer dialog's index in the board's dialog list
    const char* cooldownKey;  // the cooldown's remaining seconds (int)
};

inline constexpr std::array<PropInfo, 4> kPropTable = {{
    {PrefKey::ExchangeStar, "refresh", PrefKey::ExchangeStarTip, 3, BoardDialogs::kExchangeStar, PrefKey::DJSGameTime},
    {PrefKey::ChangeColor, "change", PrefKey::ChangeColorTip, 4, BoardDialogs::kChangeStarColor,
     PrefKey::DJSGameTimeChangeColor},
    {PrefKey::DeleteStar, "clean", PrefKey::DeleteStarTip, 1, BoardDialogs::kDeleteStar, PrefKey::DJSGameTimeDelete},
    {PrefKey::ZdStar, "bomb", PrefKey::ZDStarTip, 2, BoardDialogs::kZhaDanStar, PrefKey::DJSGameTimeZhaDan},
}};

constexpr const PropInfo& InfoOf(PropType type) { return kPropTable[static_cast<std::size_t>(type)]; }

// The stock of `type` in the global state.
int& PropStock(PropType type);
