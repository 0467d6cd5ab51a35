/*
 * Looks up five nodes below the receiver once, in Awake, and afterwards reaches them through
 * stored references that are tested before each use, so a layout lacking one loses that display
 * and nothing else. The loading panel stays up until HideLoading is called, whereas a tip starts a
 * coroutine that hides it again. Words come from the string tables in the detected language, not
 * the scene's flavour.
 */
#include "host/HostPanels.h"

#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/text/StringTable.h"
#include "engine/ui/NodePath.h"
#include "engine/ui/Text.h"
#include "host/CallbackText.h"
#include "host/GetLanguage.h"

namespace {

constexpr double kTipSeconds = 2.0;
constexpr double kSpinSeconds = 1.2;
// The tips dialogs pass in the words they were written in ("奖励领取失败") are keyed by them.
constexpr std::string_view kTipKeyPrefix = "tip:";

}  // namespace

void HostPanels::Awake() {
    engine::Node& self = GetNode();
    auto find = [&](const std::string& path) {
        return engine::NodeRef(engine::FindFromOrLog(self, path, "the host-callback receiver"));
    };
    loadingPanel_ = find(paths_.loadingPanel);
    loadingLabel_ = find(paths_.loadingLabel);
    loadingSpinner_ = find(paths_.loadingSpinner);
    tipWindow_ = find(paths_.tipWindow);
    tipText_ = find(paths_.tipText);
    if (engine::Node* panel = loadingPanel_.Get()) panel->SetActive(false);
    if (engine::Node* tip = tipWindow_.Get()) tip->SetActive(false);
    if (engine::Node* label = loadingLabel_.Get()) {
        label->SetActive(false);
        // Filled in once here, so a language detected later does not change this label.
        if (auto* text = label->GetComponent<engine::Text>()) text->text = PlayerText("receiver.loading");
    }
}

void HostPanels::OnDestroy() { spin_.Kill(); }

std::string HostPanels::PlayerText(std::string_view key) const {
    return GetServices().Strings().Get(StringTableTag(GetLanguage::current), key);
}

void HostPanels::ShowLoading() {
    engine::Node* panel = loadingPanel_.Get();
    if (!panel) return;
    panel->SetActive(true);
    // A second request while the spinner is turning leaves the running tween alone; restarting it
    // would make the spinner jump back.
    if (engine::Node* spinner = loadingSpinner_.Get(); spinner && !spin_.IsActive()) {
        spinner->rotation = 0.0f;
        // From 0 to -360 degrees is one full turn, so the end looks like the start and the repeats
        // join without a jump; linear easing keeps the speed even across the join.
        spin_ = engine::DoRotate(*spinner, -360.0f, kSpinSeconds);
        spin_.SetEase(engine::Ease::Linear).SetLoops(-1);
    }
}

void HostPanels::HideLoading() {
    if (engine::Node* panel = loadingPanel_.Get()) panel->SetActive(false);
    spin_.Kill();
}

bool HostPanels::LoadingShown() const {
    engine::Node* panel = loadingPanel_.Get();
    return panel && panel->ActiveSelf();
}

void HostPanels::ShowTip(const std::string& content) {
    engine::Node* window = tipWindow_.Get();
    if (!window) {
        engine::Log::Info("tip (no tip window): " + ShortenedForLog(content));
        return;
    }
    if (engine::Node* textNode = tipText_.Get()) {
        if (auto* text = textNode->GetComponent<engine::Text>()) {
            const std::string key = std::string(kTipKeyPrefix) + content;
            // The fallback language's table decides whether the content is a known tip: "奖励领取失败"
            // is looked up as "tip:奖励领取失败". Without an entry there, the content is shown
            // unchanged.
            text->text = GetServices().Strings().Find(engine::StringTable::kFallbackLanguage, key) ? PlayerText(key) : content;
        }
    }
    window->SetActive(true);
    window->SetAsLastSibling();
    StartCoroutine(HideTipLater());
}

// Asks for ActiveInHierarchy, so a window under a hidden parent counts as not shown; TipShown
// looks at the window's own switch alone, and TipText returns the text even while hidden.
std::string HostPanels::ShownTip() const {
    engine::Node* window = tipWindow_.Get();
    engine::Node* textNode = tipText_.Get();
    if (!window || !window->ActiveInHierarchy() || !textNode) return {};
    auto* text = textNode->GetComponent<engine::Text>();
    return text ? text->text : std::string();
}

engine::Task HostPanels::HideTipLater() {
    co_await engine::WaitSeconds(kTipSeconds);
    // The reference is resolved again after the wait, because the window may have gone in the
    // meantime.
    if (engine::Node* window = tipWindow_.Get()) window->SetActive(false);
}

bool HostPanels::TipShown() const {
    engine::Node* window = tipWindow_.Get();
    return window && window->ActiveSelf();
}

std::string HostPanels::TipText() const {
    engine::Node* textNode = tipText_.Get();
    auto* text = textNode ? textNode->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : std::string();
}


// ---- the rewarded-video protocol
