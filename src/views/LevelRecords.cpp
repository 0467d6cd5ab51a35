/*
 * Builds, reads, writes and updates the cup record as a plain value; keeping the text is left to
 * the caller. ToJson writes the shape ParseCupRecord reads, where "isReward" names both the outer
 * list and each entry's flag. AwardCup changes only the record in memory, so the caller has to
 * write it out again.
 */
#include "views/LevelRecords.h"

#include <nlohmann/json.hpp>

#include "host/HostJson.h"

CupJson NewCupRecord(const std::vector<int>& cupLevels) {
    CupJson record;
    for (int level : cupLevels) record.isReward.push_back({level, false});
    return record;
}

std::optional<CupJson> ParseCupRecord(const std::string& text) {
    const std::optional<nlohmann::json> doc = HostJson::Parse(text, "the cup record");
    const nlohmann::json* items = doc ? JsonFields(*doc, "the cup record").List("isReward") : nullptr;
    if (!items) return std::nullopt;
    CupJson record;
    for (std::size_t i = 0; i < items->size(); ++i) {
        const JsonFields item((*items)[i], "the cup record's entry " + std::to_string(i));
        const std::optional<int> level = item.IsRecord() ? item.Int("level") : std::nullopt;
        // One entry without a level rejects the whole record; an empty list is still a valid one.
        if (!level) return std::nullopt;
        // An entry that does not say it was awarded was not.
        record.isReward.push_back({*level, item.Bool("isReward").value_or(false)});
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
        // For nextLevel 6 this takes the entry of level 5. Only one entry is marked per call.
        if (item.level + 1 == nextLevel && !item.isReward) {
            item.isReward = true;
            return true;
        }
    }
    return false;
}
