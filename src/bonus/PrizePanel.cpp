/*
 * Takes a draw from the button press to the shown prize. A press draws at once while free draws
 * last; after that it asks for a video, and a watched one leads to the same Draw. Draw picks and
 * stores the prize first, so the light that OnFrame then moves along m_pieceList is only a picture
 * of a settled result, and EndDraw shows it. isClick keeps a second draw out and m_isStart holds
 * closing and the bars' buttons back meanwhile. The phone claim has no field here: each step reads
 * it from the preferences.
 */
#include "bonus/PrizePanel.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "bonus/PrizeBars.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/RangeRead.h"
#include "engine/scene/Scene.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "host/AdUtility.h"
#include "host/PrefKeys.h"
#include "host/RequestId.h"
#include "host/T.h"
#include "screens/AddressUI.h"
#include "views/GameService.h"

namespace {
constexpr const char* kRing = "Main/Ring";
constexpr const char* kDraws = "Main/Draws";
constexpr const char* kStart = "Main/Start";
constexpr const char* kClaimLine = "Main/Prize_PhoneProgress/Status";
constexpr const char* kPhoneButton = "Main/Prize_PhoneProgress/Button";
// The one answer that counts as accepted. It is also written into the stored claim, so with
// another word here claims accepted earlier would read as unanswered and be sent again.
constexpr const char* kSuss = "suss";
}  // namespace

void PrizePanel::Awake() {
    Bind(kStart, &PrizePanel::StartPrizeClick);
    Bind("Main/Close", &PrizePanel::Close);
    Bind("Main/Prize_HbProgress/Button", &PrizePanel::OnCashClick);
    Bind(kPhoneButton, &PrizePanel::OnPhoneClick);
    video_.Listen([this](VideoOutcome outcome) { VideoDone(outcome); });
    Subscribe(
        "onPhonePrizeCallBack", [this](const HostCallbacks::Args& args) { ClaimAnswered(args[0], args[1]); }, 2);
    hb_ = Part<Prize_HbProgress>("Main/Prize_HbProgress");
    phone_ = Part<Prize_PhoneProgress>("Main/Prize_PhoneProgress");
    if (phone_) phone_->onFull = [this] { AskAddress(); };
    // The stored count stands until the server says another day has come.
    clickCount = engine::ReadIntInRange(GetServices().Prefs(), Key(PrefKey::ClickCount), 0, 0, kDailyDraws);
    if (engine::Node* ring = Part(kRing)) {
        for (std::size_t i = 0; i < ring->ChildCount(); ++i) Light(static_cast<int>(i), false);
    }
}

void PrizePanel::OnOpened() {
    Init();
    LoadAPITime();
    ShowTitle();
    ShowButton();
    ShowClaim();
    // A claim the host has not answered yet is asked again: it records each id once.
    if (const std::optional<Claim> claim = StoredClaim(); claim && !claim->answered) SendClaim(claim->id);
}

// Writes only while the mark is absent, so later openings leave the store alone.
void PrizePanel::Init() {
    engine::PrefStore& prefs = GetServices().Prefs();
    if (prefs.GetString(Key(PrefKey::PrizeIsOne)) != "True") prefs.SetString(Key(PrefKey::PrizeIsOne), "True");
}

// A close during the run is dropped, not kept for later: the player has to press again once the
// light has stopped.
void PrizePanel::SetActive(bool /*isOpen*/) {
    if (m_isStart) return;  // the prize is shown when the light stops
    ClosePanel();
}

// ---- the draws of a server day

void PrizePanel::LoadAPITime() {
    // Opening the panel again while a question is pending adds no second one, as ServerDay drops
    // it.
    serverDay_.Ask(*this, [this](const std::string& date) { TakeServerDate(date); });
}

void PrizePanel::TakeServerDate(const std::string& date) {
    engine::PrefStore& prefs = GetServices().Prefs();
    // Whole dates: the 5th of one month is not the 5th of the next; a server clock that went back is no new day.
    if (!IsLaterServerDate(date, prefs.GetString(Key(PrefKey::Day)))) return;
    clickCount = 0;
    {
        // Day and count belong together: with the day alone saved, the old count would stand for
        // the new day, because the same date no longer resets it.
        engine::PrefStore::Batch batch(prefs);
        prefs.SetString(Key(PrefKey::Day), date);
        prefs.SetInt(Key(PrefKey::ClickCount), clickCount);
    }
    ShowTitle();
    ShowButton();
}

// After 1 draw the line gets 3 of 4 free ones; after 4 it gets 6 of 6 video draws, after 9 it gets
// 1 of 6, and at 10 the text for none.
void PrizePanel::ShowTitle() {
    auto* line = Part<engine::Text>(kDraws);
    if (!line) return;
    const engine::StringTable& strings = GetServices().Strings();
    if (clickCount < kFreeDraws) {
        line->text = engine::WithValues(strings.Get("prize.free"),
                                        {std::to_string(kFreeDraws - clickCount), std::to_string(kFreeDraws)});
    } else if (clickCount < kDailyDraws) {
        const int videoDraws = kDailyDraws - kFreeDraws;
        line->text = engine::WithValues(strings.Get("prize.video"),
                                        {std::to_string(kDailyDraws - clickCount), std::to_string(videoDraws)});
    } else {
        line->text = strings.Get("prize.none");
    }
}

// Draw leaves this to EndDraw, so after the fourth free draw the title changes at once but the
// button turns to the video picture only when the light stops.
void PrizePanel::ShowButton() {
    if (auto* button = Part<engine::Image>(kStart)) {
        button->SetSprite(clickCount < kFreeDraws ? kDrawSprite : kVideoDrawSprite);
    }
}

// ---- a draw

void PrizePanel::StartPrizeClick() {
    // Reported for each press, also for one that the check below turns away.
    AdUtility::Report("getphone_click", false);
    // The title says when none are left.
    if (!isClick || clickCount >= kDailyDraws) return;
    if (clickCount < kFreeDraws) {
        Draw();
        return;
    }
    // A press inside the 3 s lock says to wait: the ad may well be ready.
    if (video_.Press(GetServices().Strings().Get("gameOver.waitTip"), {}) == VideoOffer::Ask::Unavailable) {
        GameService::ShowTip(kNoAdTip);
    }
}

// The press checked isClick and the count before the video; the answer comes later, so a watched
// video checks both again.
void PrizePanel::VideoDone(VideoOutcome outcome) {
    switch (outcome) {
        case VideoOutcome::Watched:
            // One draw per watched video, never past the day's ten.
            if (!isClick || clickCount >= kDailyDraws) {
                engine::Log::Warning("prize draw: a watched video while no draw can be made draws nothing");
                return;
            }
            Draw();
            AdUtility::Report("ZORB_ad_reward_show,place,getphone,level," + std::to_string(T::reportlevel), false);
            break;
        case VideoOutcome::Failed:
        case VideoOutcome::NoVideo:
            VideoOffer::TellUnwatched(outcome);
            break;
    }
}

void PrizePanel::Draw() {
    // Leaves before anything changes, so a missing bar uses up no draw.
    if (!hb_ || !phone_) return;  // logged as missing parts
    isClick = false;
    // The table follows the bars as they stand before this prize is added. The result is an index
    // into kPrizes, which gives both the cell and the bar.
    random = PrizeDraw::GetPrize(PrizeDraw::TableFor(hb_->Value(), phone_->Value()), GetServices().Rng());
    const PrizeDraw::Prize& prize = PrizeDraw::kPrizes[static_cast<std::size_t>(random)];
    targetIndex = prize.cell;
    {
        // The draw and its prize are stored together, before the light runs.
        engine::PrefStore::Batch batch(GetServices().Prefs());
        ++clickCount;
        GetServices().Prefs().SetInt(Key(PrefKey::ClickCount), clickCount);
        // The returned amount waits in added_ for EndDraw, so the bar does not give the prize away
        // while the light runs.
        added_ = prize.bar == PrizeDraw::Bar::Cash ? hb_->Take(random) : phone_->Take(random);
    }
    ShowTitle();
    // The cell left lit by the last draw goes dark now, not after the first step's wait.
    Light(index, false);
    engine::Node* ring = Part(kRing);
    m_pieceList = PrizeDraw::LightSteps(ring ? static_cast<int>(ring->ChildCount()) : 0, targetIndex);
    m_playIdx = 0;
    m_time = 0.0f;
    m_isStart = true;
    // With no steps the draw must end here: OnFrame reads m_pieceList[m_playIdx] whenever
    // m_isStart is set.
    if (m_pieceList.empty()) EndDraw();
}

// Each wait counts from the step before, and time left over is discarded: with a wait of 0.10 s
// and frames of 0.04 s the step comes at 0.12 s and the next starts from 0. Slow frames lengthen
// the run but skip no cell.
void PrizePanel::OnFrame(float dt) {
    if (!m_isStart) return;
    m_time += dt;
    // At most one step a frame.
    if (m_time < m_pieceList[m_playIdx].waitTime) return;
    m_time = 0.0f;
    Light(index, false);
    index = m_pieceList[m_playIdx].index;
    Light(index, true);
    if (++m_playIdx == m_pieceList.size()) EndDraw();
}

// random still names this draw's prize, since isClick has kept any other draw out until now.
// Nothing is picked here, only shown.
void PrizePanel::EndDraw() {
    m_playIdx = 0;
    m_isStart = false;
    isClick = true;
    ShowButton();
    const PrizeDraw::Bar bar = PrizeDraw::kPrizes[static_cast<std::size_t>(random)].bar;
    if (bar == PrizeDraw::Bar::Cash && hb_) hb_->Show(added_);
    if (bar == PrizeDraw::Bar::Phone && phone_) phone_->Show(added_);
    ShowClaim();
}

// A cell outside the ring, a missing ring or a cell without an image is passed over, so callers
// need not check.
void PrizePanel::Light(int cell, bool lit) {
    engine::Node* ring = Part(kRing);
    if (!ring || cell < 0 || static_cast<std::size_t>(cell) >= ring->ChildCount()) return;
    if (auto* image = ring->Child(static_cast<std::size_t>(cell))->GetComponent<engine::Image>()) {
        image->SetSprite(lit ? kLitCellSprite : kCellSprite);
    }
}

// ---- the bars' buttons

void PrizePanel::OnCashClick() {
    // During the run the bar's prize is stored but not yet shown, so both bar buttons wait for the
    // light.
    if (hb_ && !m_isStart) hb_->OnTiXianClick();
}

void PrizePanel::OnPhoneClick() {
    if (phone_ && !m_isStart) phone_->OnAddressClick();
}

void PrizePanel::AskAddress() {
    if (StoredClaim()) {
        // Sent already: the line says whether the host has it.
        ShowClaim();
        return;
    }
    engine::Node* form = GameService::OpenDialog(AddressUI::kName);
    auto* address = form ? form->GetComponent<AddressUI>() : nullptr;
    if (!address) return;
    // The form may be saved after this panel is gone, so the callback tests the node's reference
    // before it touches any member.
    address->AfterSave([self = GetNode().Ref(), this](const AddressUI::Address& saved) {
        if (!self.Get()) return;
        if (saved.people.empty() || saved.phone.empty() || saved.address.empty()) {
            GameService::ShowTip(kFillAddressTip);
            return;
        }
        const Claim claim{NewRequestId(), false};
        // Stored before it is sent: the answer is matched against the stored id, and if the game
        // ends in between, the next opening sends the same id again.
        StoreClaim(claim);
        SendClaim(claim.id);
        ShowClaim();
    });
}

// Reads the address from the preferences instead of taking it as an argument, so a claim repeated
// by OnOpened needs nothing but its id.
void PrizePanel::SendClaim(const std::string& id) {
    const engine::PrefStore& prefs = GetServices().Prefs();
    const nlohmann::json claim{{"Object", GetNode().Name()},
                               {"Id", id},
                               {"People", prefs.GetString(PrefKey::peopleInput)},
                               {"Phone", prefs.GetString(PrefKey::phoneInput)},
                               {"Address", prefs.GetString(PrefKey::addressInput)}};
    // The replace handler turns bytes that are not valid UTF-8 into a replacement character; by
    // default dump would throw on such typed text.
    AdUtility::ClaimPhonePrize(claim.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

// Any answer other than kSuss for the current id counts as a refusal and clears the claim, which
// brings the button back; the next try gets a new id.
void PrizePanel::ClaimAnswered(const std::string& answer, const std::string& id) {
    const std::optional<Claim> claim = StoredClaim();
    if (!claim || claim->id != id) {
        engine::Log::Warning("prize draw: an answer for no claim of this panel ('" + id + "') changes nothing");
        return;
    }
    if (answer == kSuss) {
        StoreClaim(Claim{id, true});
    } else {
        // Refused: the claim may be made again.
        engine::Log::Warning("prize draw: the host refused the phone claim " + id);
        StoreClaim(std::nullopt);
        GameService::ShowTip("奖励领取失败");
    }
    ShowClaim();
}

std::optional<PrizePanel::Claim> PrizePanel::StoredClaim() const {
    const std::string stored = GetServices().Prefs().GetString(Key(PrefKey::PhoneClaim));
    if (stored.empty()) return std::nullopt;
    // With exceptions off, broken text parses to a discarded value, which fails the is_object test
    // below and so counts as no claim.
    const nlohmann::json claim = nlohmann::json::parse(stored, nullptr, false);
    if (!claim.is_object() || !claim.contains("Id") || !claim["Id"].is_string()) {
        engine::Log::Warning("prize draw: a stored phone claim that is no claim is dropped");
        return std::nullopt;
    }
    // A missing "Answer" reads as unanswered, so the next opening sends that id again.
    return Claim{claim["Id"].get<std::string>(), claim.value("Answer", "") == kSuss};
}

// No claim is stored as an empty string, which StoredClaim reads back as none; a claim still
// waiting keeps its id with an empty "Answer".
void PrizePanel::StoreClaim(const std::optional<Claim>& claim) {
    GetServices().Prefs().SetString(
        Key(PrefKey::PhoneClaim),
        claim ? nlohmann::json{{"Id", claim->id}, {"Answer", claim->answered ? kSuss : ""}}.dump() : std::string());
}

void PrizePanel::ShowClaim() {
    auto* line = Part<engine::Text>(kClaimLine);
    if (!line) return;
    const std::optional<Claim> claim = StoredClaim();
    line->text = claim ? GetServices().Strings().Get(claim->answered ? "prize.claimDone" : "prize.claimSent") : "";
    // One claim: once it is sent the line says what happens next, and no second form is offered.
    SetShownPart(kPhoneButton, !claim);
}
