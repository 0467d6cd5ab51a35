// A headless game for the bonus panels' tests, with the look-ups they share.
#pragma once

#include <string>

#include "../app/DriverFixture.h"
#include "app/StarfoldGame.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

struct BonusRun : DriverRun {
    using DriverRun::DriverRun;
    engine::Node* At(const std::string& path) { return driver.Game().GetScene().Root().Find(path); }
    bool Shown(const std::string& path) {
        engine::Node* node = At(path);
        return node && node->ActiveInHierarchy();
    }
    std::string Pref(const std::string& key) {
        const nlohmann::json value = One("pref " + key + "\n")["value"];
        return value.is_null() ? "" : value.is_string() ? value.get<std::string>() : value.dump();
    }
    std::string Text(const std::string& path) { return One("text " + path + "\n")["text"]; }
};
