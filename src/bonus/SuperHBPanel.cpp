/*
 * Draws the current task of the envelope chain and starts the day's payment when the chain is
 * done. Opening the panel and pressing confirm both lead to SuperHbUpDate, which judges a fresh
 * chain, picks the line to show and may call PayToday. The fill last shown is kept, because the
 * confirm button uses it to decide on its tip.
 */
#include "bonus/SuperHBPanel.h"

#include <algorithm>

#include "bonus/SuperHB.h"
#include "bonus/SuperHBChain.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/GiveHBPanel.h"
#include "views/GameService.h"

void SuperHBPanel::Awake() {
    Bind(kConfirmPath, &SuperHBPanel::TaskBack);
    Bind(kClosePath, &SuperHBPanel::Close);
}

void SuperHBPanel::OnOpened() { SuperHbUpDate(); }

void SuperHBPanel::Close() {
    ClosePanel([] {
        // The chain may have moved on while the panel was open, so the entry's hint is read again.
        if (SuperHB::instance) SuperHB::instance->UpDateTask();
    });
}

void SuperHBPanel::SendTask(const std::string& key, int progressNum, int endpro) {
    // Counts may pass the goal or start below zero: 14 of 11 shows as 11/11, and -1 as 0.
    const int shown = std::clamp(progressNum, 0, endpro);
    fill_ = endpro > 0 ? static_cast<float>(shown) / static_cast<float>(endpro) : 1.0f;
    if (auto* task = Part<engine::Text>(kTaskPath)) task->text = GetServices().Strings().Get(key);
    if (auto* progress = Part<engine::Image>(kProgressPath)) progress->fillAmount = fill_;
    if (auto* count = Part<engine::Text>(kCountPath)) {
        count->text = std::to_string(shown) + "/" + std::to_string(endpro);
    }
}

void SuperHBPanel::SuperHbUpDate() {
    SuperHBChain chain(GetServices().Prefs());
    chain.JudgeTask();
    if (chain.Done()) {
        if (chain.PaidToday()) {
            SendTask("superHB.claimed", SuperHBChain::kVideos, SuperHBChain::kVideos);
            GameService::ShowTip("今日超级红包已领取，请明天再来");
        } else {
            SendTask("superHB.taskC", SuperHBChain::kVideos, SuperHBChain::kVideos);
            PayToday(chain);
        }
    } else if (chain.taskBIsCom && chain.hasSendB) {
        SendTask("superHB.taskC", chain.adClikCount, SuperHBChain::kVideos);
    } else if (chain.taskAIsCom && chain.hasSendA) {
        SendTask("superHB.taskB", chain.days, SuperHBChain::kDays);
    } else {
        // More than 100 pieces complete it: 100/100 shows at 101.
        SendTask("superHB.taskA", chain.Pieces() - 1, SuperHBChain::kPieces);
    }
}

void SuperHBPanel::PayToday(SuperHBChain& chain) {
    if (chain.Today() == 0) {
        // Whether today's envelope was paid is the server day's to say.
        engine::Log::Info("super envelope: no server day yet; today's envelope waits for it");
        SendTask("superHB.waitDay", SuperHBChain::kVideos, SuperHBChain::kVideos);
        return;
    }
    engine::PrefStore& prefs = GetServices().Prefs();
    // The callback can run after this panel is gone, so it holds a node reference instead of this,
    // and builds its own chain because the caller's is a local.
    GiveHBPanel::Open([&prefs, self = GetNode().Ref()] {
        SuperHBChain(prefs).MarkPaid();
        engine::Node* node = self.Get();
        if (auto* panel = node ? node->GetComponent<SuperHBPanel>() : nullptr) {
            panel->SendTask("superHB.claimed", SuperHBChain::kVideos, SuperHBChain::kVideos);
        }
    });
}

void SuperHBPanel::TaskBack() {
    // Read before the refresh below, which may show the next task and overwrite fill_.
    const bool full = fill_ >= 1.0f;
    SuperHBChain(GetServices().Prefs()).Confirm();
    if (!full) GameService::ShowTip("任务未完成");
    SuperHbUpDate();
}
