/*
 * Builds, parses, serialises and updates the record of which cup levels have been awarded.
 * ParseCupRecord accepts the shape ToJson writes: an object whose "isReward" array holds one entry
 * per level. AwardCup changes just the record in memory, so it takes a ToJson afterwards to get
 * text with the new flag.
 */
#include "views/LevelRecords.h"

#include <nlohmann/json.hpp>

CupJson NewCupRecord(const std::vector<int>& cupLevels) {
    CupJson record;
    for (int level : cupLevels) record.isReward.push_back({level, false});
    return record;
}

std::optional<CupJson> ParseCupRecord(const std::string& text) {
    auto doc = nlohmann::json::parse(text, nullptr, false);
    // Exceptions are off, so malformed text arrives here as a discarded value.
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("isReward") || !doc["isReward"].is_array()) {
        return std::nullopt;
    }
    CupJson record;
    for (const auto& item : doc["isReward"]) {
        if (!item.is_object() || !item.contains("level") || !item["level"].is_number_integer()) return std::nullopt;
        // A missing or non-boolean flag counts as not awarded, while a bad level rejects the whole
        // record.
        bool awarded = item.contains("isReward") && item["isReward"].is_boolean() && item["isReward"].get<bool>();
        record.isReward.push_back({item["level"].get<int>(), awarded});
    }
    return record;
}

std::string ToJson(const CupJson& record) {
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const CupItemData& item : record.isReward) {
        nlohmann::ordered_json entry;
        entry["level"] = item.level;
        entry["isReward"] = item.isReward;
        items.push_back(std::move(entry));
    }
    nlohmann::ordered_json doc;
    doc["isReward"] = std::move(items);
    return doc.dump();
}

bool AwardCup(CupJson& record, int nextLevel) {
    for (CupItemData& item : record.isReward) {
        // With nextLevel 6 this matches the entry for level 5.
        if (item.level + 1 == nextLevel && !item.isReward) {
            item.isReward = true;
            return true;
        }
    }
    return false;
}
