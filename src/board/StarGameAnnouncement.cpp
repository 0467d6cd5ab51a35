// The overlay's announcement line: it opens, its text scrolls through at 80
// units a second, it closes, and 3 s later it runs again, until the player
// closes it or the host sends another announcement, which replaces it at once.
// It keeps what a scroll can show of the host's text (its first 256
// characters), logging what it cut.
#include "board/StarGameMainNewView.h"

#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "engine/text/Script.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextWidths.h"
#include "host/AdUtility.h"

void StarGameMainNewView::GetAnnouncements(const std::string& s) {
    if (s.empty() || !paoMaDeng || !pmdTxt) return;
    StopLine();
    AdUtility::Report("Vanta_PMD_Show");
    paoMaDeng->SetActive(true);
    std::string kept = s.substr(0, engine::LeadingClusters(s, kMaxAnnouncementCharacters));
    if (kept.size() < s.size()) {
        engine::Log::Warning("host announcement cut to its first " + std::to_string(kMaxAnnouncementCharacters) +
                             " characters: " + std::to_string(s.size() - kept.size()) + " of its " +
                             std::to_string(s.size()) + " bytes dropped");
    }
    t = StartCoroutine(RunLine(std::move(kept)));
}

void StarGameMainNewView::StopLine() {
    if (t) StopCoroutine(t);
    t = 0;
    // `lineStep_` holds whichever step is running, so this one kill stops opening, scrolling or
    // closing.
    lineStep_.Kill();
}

void StarGameMainNewView::CloseLine() {
    StopLine();
    if (!paoMaDeng) return;
    // The node may be gone when the tween completes, so it is looked up again then.
    engine::NodeRef line = paoMaDeng->Ref();
    lineStep_ = engine::DoScale(*paoMaDeng, engine::Vec2{1.0f, 0.0f}, kLineGrowth).OnComplete([line] {
        if (engine::Node* shown = line.Get()) shown->SetActive(false);
    });
    AdUtility::Report("Vanta_PMD_Close");
}

float StarGameMainNewView::LineTextWidth() const {
    engine::TextWidths* widths = GetServices().Widths();
    // Without the width service the text node's present width serves. `pmdTxt` must be set.
    return widths ? widths->Width(*pmdTxt) : pmdTxt->GetNode().Size().x;
}

engine::Task StarGameMainNewView::RunLine(std::string s) {
    if (!s.empty()) pmdTxt->text = std::move(s);
    engine::Node& text = pmdTxt->GetNode();
    const float parentWidth = text.Parent() ? text.Parent()->Size().x : 0.0f;
    for (;;) {
        // Each pass starts flat, so the opening step has a height to grow from.
        paoMaDeng->scale = {1.0f, 0.0f};
        paoMaDeng->SetActive(true);
        const float width = LineTextWidth();
        text.SetSize({width, text.Size().y});
        // Half of both widths: a text of 400 in a parent of 600 starts at 500 and ends at -500.
        const float start = (width + parentWidth) / 2.0f;
        // Held at the hidden height while the line opens; it moves to height 0 just before
        // scrolling.
        text.SetAnchoredPosition({start, kLineTextHidden});
        scrollSeconds_ = static_cast<double>(width / kScrollSpeed);
        lineStep_ = engine::DoScale(*paoMaDeng, engine::Vec2{1.0f, 1.0f}, kLineGrowth);
        co_await lineStep_;
        text.SetAnchoredPosition({start, 0.0f});
        lineStep_ = engine::DoAnchorPosX(text, -start, scrollSeconds_).SetEase(engine::Ease::Linear);
        co_await lineStep_;
        lineStep_ = engine::DoScale(*paoMaDeng, engine::Vec2{1.0f, 0.0f}, kLineGrowth);
        co_await lineStep_;
        // The pause comes after closing, so the line stays flat until the next pass.
        co_await engine::WaitSeconds(kLineRepeat);
    }
}
