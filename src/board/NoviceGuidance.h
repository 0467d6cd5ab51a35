// First-play guidance of the board screen: its tip texts in the board's
// language, its dimming mask and press blocker, and the flags that record
// that the guidance was seen. The guided first game counts as done from the
// first start on ("IsNoviceGuidance" is written "true" at once).
#pragma once

#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"

namespace engine {
class Node;
class Text;
}

class NoviceGuidance : public engine::Component {
public:
    struct Setup {
        std::string mask = "Mask";
        std::string noClick = "NoClick";
        std::array<std::string, 2> tipTxts = {"Tip1", "Tip2"};
        static Setup FromLayout(const nlohmann::json& fields);
    };
    explicit NoviceGuidance(Setup setup) : setup_(std::move(setup)) {}
    ~NoviceGuidance() override;
    static inline NoviceGuidance* Instance = nullptr;
    // The string-table keys of the two tips, in the board's language ("\n" breaks lines).
    static constexpr std::array<const char*, 2> kTipKeys = {"guidance.tip1", "guidance.tip2"};

    bool isNoviceGuidance = false;

    void MaskSwitch(bool isopen);
    void FinishNoviceGuidance();

protected:
    void Awake() override;
    void Start() override;

private:
    Setup setup_;
    engine::Node* mask = nullptr;
    engine::Node* noClick = nullptr;
    std::array<engine::Text*, 2> tipTxts{};
};
