// The cup record a level's end writes: which cup levels have been awarded.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The cup record stored under "CupJsonData": one entry per cup level.
struct CupItemData {
    int level = 0;
    bool isReward = false;
};
struct CupJson {
    std::vector<CupItemData> isReward;
};

// A record with one unawarded entry per level.
CupJson NewCupRecord(const std::vector<int>& cupLevels);
// Null for text that is not a cup record.
std::optional<CupJson> ParseCupRecord(const std::string& text);
std::string ToJson(const CupJson& record);
// Marks the cup of the level before `nextLevel` as awarded; false when there is
// none or it was awarded already.
bool AwardCup(CupJson& record, int nextLevel);
