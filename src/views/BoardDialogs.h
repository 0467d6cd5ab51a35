// The board's dialogs by the indices the host and the other screens use
// (`panelList`), and the back-key markers the board's routing keeps in
// T::panelManger. Each numbered dialog checks at build time that its index
// names it: static_assert(BoardDialogs::Names(kIndex, kName)).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace BoardDialogs {

enum Index : int {
    kBoxPanel = 0,
    kContinueGame = 1,
    kDeleteStar = 2,
    kExchangeStar = 3,
    kExplainPanel = 4,
    kGameOver = 5,
    kGiveHBDouble = 6,
    kGuoGuangHB = 7,
    kLingQuDaoJu = 8,
    kSetting = 9,
    kWithdrawal = 10,
    kStartGiveHB = 11,
    kChangeStarColor = 12,
    kGiveHBPanel = 13,
    kZhaDanStar = 14,
};

inline constexpr std::array<const char*, 15> kNames = {
    "BoxPanelView",    "ContinueGameView", "DeleteStarView",  "ExchangeStarView",    "ExplainPanel",
    "GameOverView",    "GiveHBDoubleView", "GuoGuangHBView",  "LingQuDaoJuView",     "StarSettingView",
    "WithdrawalPanel", "StartGiveHBView",  "ChangeStarColorView", "GiveHBPanel",     "ZhaDanStarView"};

constexpr bool InRange(int index) { return index >= 0 && static_cast<std::size_t>(index) < kNames.size(); }
// True when the dialog at `index` is the one called `name`.
constexpr bool Names(int index, std::string_view name) { return InRange(index) && kNames[index] == name; }

// What T::panelManger holds while a dialog that the back key closes is shown.
inline constexpr int kNoBackKeyDialog = -1;
inline constexpr int kBackKeyWithdrawal = 11;
inline constexpr int kBackKeyExplain = 12;
constexpr bool IsBackKeyMarker(int marker) { return marker == kBackKeyWithdrawal || marker == kBackKeyExplain; }

}  // namespace BoardDialogs
