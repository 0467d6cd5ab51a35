// Every key the game keeps in the preference store. The texts are saved data:
// a changed text loses what earlier runs stored under it. Each constant is
// named as its key is spelt.
#pragma once

namespace PrefKey {

// Global state (host/T): props, balance, progress and the switches.
inline constexpr const char* ChangeColor = "ChangeColor";
inline constexpr const char* ExchangeStar = "ExchangeStar";
inline constexpr const char* DeleteStar = "DeleteStar";
inline constexpr const char* ZdStar = "ZdStar";
inline constexpr const char* playerYuE = "playerYuE";
inline constexpr const char* GiveHB = "GiveHB";
inline constexpr const char* StartGuild = "StartGuild";
inline constexpr const char* NewplayerGuildNum = "NewplayerGuildNum";
inline constexpr const char* Pfhbshow = "Pfhbshow";
inline constexpr const char* MaxLevel = "MaxLevel";
inline constexpr const char* LeiJiQDHB = "LeiJiQDHB";
inline constexpr const char* Reportlevel = "Reportlevel";
inline constexpr const char* HaveReceiveIbu = "HaveReceiveIbu";

// Props: the explanation shown once (int, 0 = not yet), the cooldowns' remaining seconds (int).
inline constexpr const char* DeleteStarTip = "DeleteStarTip";
inline constexpr const char* ZDStarTip = "ZDStarTip";
inline constexpr const char* ExchangeStarTip = "ExchangeStarTip";
inline constexpr const char* ChangeColorTip = "ChangeColorTip";
inline constexpr const char* DJSGameTime = "DJSGameTime";
inline constexpr const char* DJSGameTimeChangeColor = "DJSGameTimeChangeColor";
inline constexpr const char* DJSGameTimeDelete = "DJSGameTimeDelete";
inline constexpr const char* DJSGameTimeZhaDan = "DJSGameTimeZhaDan";
// The local time the application last paused or quit (its ticks as decimal text).
inline constexpr const char* LastTime = "LastTime";

// Settings: sound, music and vibration ("True"/"False"), and the log switch.
inline constexpr const char* musicOn = "musicOn";
inline constexpr const char* soundsOn = "soundsOn";
inline constexpr const char* shockOn = "shockOn";
inline constexpr const char* SetLogIndex = "SetLogIndex";

// Board save: the level, the score and the pieces, the chest, the first-start marks.
inline constexpr const char* Level = "Level";
inline constexpr const char* Score = "Score";
inline constexpr const char* JudgeDeleteStar = "JudgeDeleteStar";
inline constexpr const char* StarColorDate = "StarColorDate";
inline constexpr const char* BoxSaveDate = "BoxSaveDate";
inline constexpr const char* BoxExist = "BoxExist";
inline constexpr const char* BoxX = "BoxX";
inline constexpr const char* BoxY = "BoxY";
inline constexpr const char* Isspecillevel = "Isspecillevel";
inline constexpr const char* IsOneShowContineue = "IsOneShowContineue";
inline constexpr const char* FirstComeShowSpicelLevel = "FirstComeShowSpicelLevel";
// Cash mode: a passed level's reward request to the host (int: 0 none, 1 decided, 2 asked, answer not yet taken).
inline constexpr const char* LevelRewardRequest = "LevelRewardRequest";

// First-play guidance.
inline constexpr const char* IsNoviceGuidance = "IsNoviceGuidance";
inline constexpr const char* haveOpen = "haveOpen";

// Daily sign-in board: its card states are "Sign_" + the panel's name + "Item", its server day "ServerTime" + its
// name; "OneSign" starts its check when "1" (nothing in the game writes it).
inline constexpr const char* Sign_ = "Sign_";
inline constexpr const char* OneSign = "OneSign";

// Cup record: made once (CupJson marks it), updated at each level end.
inline constexpr const char* CupJson = "CupJson";
inline constexpr const char* CupJsonData = "CupJsonData";
inline constexpr const char* Cup = "Cup";
// The footballs that reached the football target (cash mode).
inline constexpr const char* UserFootBallCount = "UserFootBallCount";

// Receiver: balance and withdrawal marks.
inline constexpr const char* MyMainMoney = "MyMainMoney";
inline constexpr const char* shouldShowTXTip = "shouldShowTXTip";
inline constexpr const char* FirstWithDrawlum = "FirstWithDrawlum";
inline constexpr const char* haveTxCompleted = "haveTxCompleted";
inline constexpr const char* shoutiHaveTxCompleted = "shoutiHaveTxCompleted";

// Cash withdrawal screen: the first-withdrawal videos, the first request, the
// first opening, the tiers withdrawn today (a JSON list of hundredths), the
// server day that list belongs to (this prefix + the screen's name), the
// success dialogs closed (up to 4).
inline constexpr const char* thisVideoCount = "thisVideoCount";
inline constexpr const char* isOneTiXian = "isOneTiXian";
inline constexpr const char* FirstOpenTxPanel = "FirstOpenTxPanel";
inline constexpr const char* SussData = "SussData";
inline constexpr const char* ServerTime_IsTiXian = "ServerTime_IsTiXian";
inline constexpr const char* SussTxCount = "SussTxCount";

// Both withdrawal screens: the requests sent and not yet answered, a JSON list
// of {"Object", "Money" (hundredths), "Id"}, oldest first.
inline constexpr const char* WithdrawalRequests = "WithdrawalRequests";
// The settled requests no screen has shown yet: the same fields and "Answer".
inline constexpr const char* WithdrawalResults = "WithdrawalResults";

// Reward dialog: its first showing.
inline constexpr const char* HaveShowRewardPanel = "HaveShowRewardPanel";

// Receiver activation reports: the counters, the sent marks, the revenue thresholds.
inline constexpr const char* OcAdCount = "OcAdCount";
inline constexpr const char* OcTimeGame = "OcTimeGame";
inline constexpr const char* AdCount_Oc = "AdCount_Oc";
inline constexpr const char* GameTime_Oc = "GameTime_Oc";
inline constexpr const char* CpmReport_1 = "CpmReport_1";
inline constexpr const char* CpmReport_2 = "CpmReport_2";
inline constexpr const char* CpmReport_3 = "CpmReport_3";
inline constexpr const char* CpmReport_4 = "CpmReport_4";
inline constexpr const char* CpmReport_5 = "CpmReport_5";

// Server time: the last server day of a daily feature, under this prefix + the feature's name.
inline constexpr const char* ServerTime = "ServerTime";

// Phone-prize draw, each under its object's name + the key: the panel's server day of its draws ("yyyy-MM-dd")
// and the draws used that day (int), its first opening ("True"), its phone claim waiting for or answered by the
// host (JSON {"Id", "Answer"}); the cash bar's value (float yuan), the phone bar's (float pieces) and each bar's
// fill (float 0..1).
inline constexpr const char* Day = "Day";
inline constexpr const char* ClickCount = "ClickCount";
inline constexpr const char* PrizeIsOne = "PrizeIsOne";
inline constexpr const char* PhoneClaim = "PhoneClaim";
inline constexpr const char* Money = "Money";
inline constexpr const char* phone = "phone";
inline constexpr const char* Img_Progress = "Img_Progress";

// The account of the login (text, empty after logout) and the prize address form (text).
inline constexpr const char* UserWeChat = "UserWeChat";
inline constexpr const char* UserName = "UserName";
inline constexpr const char* peopleInput = "peopleInput";
inline constexpr const char* phoneInput = "phoneInput";
inline constexpr const char* addressInput = "addressInput";

}  // namespace PrefKey
