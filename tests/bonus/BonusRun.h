// A headless game for the bonus panels' tests, with the look-ups they share.
#pragma once

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "../app/DriverFixture.h"
#include "app/StarfoldGame.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "hostapp/DesktopHost.h"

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
    // The envelope balance as stored, and the desktop host's envelope wallet, in hundredths.
    int StoredBalance() { return static_cast<int>(std::lround(driver.Game().Prefs().GetFloat("playerYuE") * 100.0f)); }
    int Wallet() { return driver.Game().Desktop()->Account().EnvelopeWallet(); }
};

// What a killed game left in its data folder: its store, and the envelope
// balance it stored beside the wallet its desktop host app kept.
struct LeftAfterKill {
    std::unique_ptr<engine::PrefStore> prefs;
    int balance = 0;
    int wallet = 0;
    explicit LeftAfterKill(const std::filesystem::path& data) : prefs(engine::PrefStore::Open(data / "prefs.db")) {
        balance = static_cast<int>(std::lround(prefs->GetFloat("playerYuE") * 100.0f));
        DesktopHost::Settings settings;
        settings.dataDir = data;
        wallet = DesktopHost(settings).Account().EnvelopeWallet();
    }
};
