// Five reward flights of 20 coins each, the savings bag filled, so that all
// 100 coins fly (without it each flight flies only its 9 main coins).
#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "host/AndroidCallBack.h"
#include "screens/CoinAniControll.h"
#include "views/GameRoot.h"

class CoinFlights {
public:
    static constexpr int kFlights = 5;
    static constexpr int kCoins = kFlights * (CoinAniControll::kMainPieces + CoinAniControll::kSavingsPieces);
    explicit CoinFlights(engine::Scene& scene) : scene_(scene) { AndroidCallBack::isBack = true; }
    ~CoinFlights() {
        Clear();
        AndroidCallBack::isBack = false;
    }
    CoinFlights(const CoinFlights&) = delete;
    CoinFlights& operator=(const CoinFlights&) = delete;

    // New flights in place of the last ones; they take off at the next frame.
    void Restart() {
        Clear();
        engine::Node* canvas = GameRoot::Instance->GetNode().Find("Canvas");
        for (int i = 0; canvas && i < kFlights; ++i) {
            if (CoinAniControll* flight = CoinAniControll::Create(*canvas, false)) {
                flight->endCoinValue = 1000.0f;
                flights_.push_back(flight->GetNode().Ref());
            }
        }
    }
    // The coins shown now, on their way or waiting to leave.
    int Shown() const {
        int shown = 0;
        for (const engine::NodeRef& ref : flights_) {
            const engine::Node* node = ref.Get();
            for (std::size_t i = 0; node && node->ActiveInHierarchy() && i < node->ChildCount(); ++i) {
                shown += node->Child(i)->ActiveSelf() && node->Child(i)->Name() == "Coin";
            }
        }
        return shown;
    }

private:
    void Clear() {
        for (engine::NodeRef& ref : flights_) {
            if (engine::Node* node = ref.Get()) scene_.Destroy(*node);
        }
        flights_.clear();
    }
    engine::Scene& scene_;
    std::vector<engine::NodeRef> flights_;
};
