// The envelope rain at its densest over a benchmark's board, kept raining.
#pragma once

#include "BenchGame.h"
#include "bonus/RedRainPanel.h"
#include "engine/scene/Node.h"
#include "views/GameService.h"

// From the start to the densest rain: the opening 2 s, the figures 3.8 s, then 2.5 s of envelopes.
constexpr int kFramesToDensest = (2 * 60) + (3 * 60 + 48) + 150;

inline RedRainPanel* StartRain(BoardGame& run) {
    engine::Node* node = GameService::OpenDialog(RedRainPanel::kName);
    auto* panel = node ? node->GetComponent<RedRainPanel>() : nullptr;
    if (!panel) return nullptr;
    panel->StartHbRain();
    run.Frames(kFramesToDensest);
    return panel->isStart ? panel : nullptr;
}

// A rain whose envelopes stopped coming is closed and started again.
inline void KeepRaining(BoardGame& run, RedRainPanel& panel) {
    if (!panel.isIns) return;
    panel.ClosePanel();
    run.Frames(1);
    StartRain(run);
}

inline int Falling(RedRainPanel& panel) {
    engine::Node* rain = panel.GetNode().Find(RedRainPanel::kRainPath);
    return rain ? static_cast<int>(rain->ChildCount()) : 0;
}
