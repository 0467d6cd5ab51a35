// The level end: when no group is left the remaining pieces blink and clear,
// the bonus counts down, and the level is decided against its target; a pass
// runs the pass sequence (an interstitial or the host's reward dialog) before
// the next level, a loss opens the game-over dialog.
#include "board/BonusTexts.h"
#include "board/GameNumerical.h"
#include "board/GroupRules.h"
#include "views/LevelRecords.h"
#include "board/Star.h"
#include "board/StarGameMainView.h"
#include "effects/NumberUpdateEffect.h"
#include "engine/Services.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Scene.h"
#include "engine/text/StringTable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "host/AdUtility.h"
#include "host/AndroidCallBack.h"
#include "host/GameEvents.h"
#include "host/PrefKeys.h"
#include "host/T.h"
#include "views/GameRoot.h"

bool StarGameMainView::CheckGameOver() { return !GroupRules::HasMove(Colours()); }

// Closes the board to play and starts the ending: the pieces left are listed, blink in
// AddStarCanvasGroup, clear in DelayDestoryStarEnd, and ShowGameOverTips then decides the level.
void StarGameMainView::GameOver() {
    isFinishXiaLuo = false;
    isGameOver = true;
    T::isnowGuoGuan = true;  // the settings stay shut until the level is decided
    ischeckok = false;
    WriteNextBoardSave();
    endList.clear();
    // Bottom row first, each row from the left. The list's order is also the order in which the
    // pieces are cleared.
    for (int row = hight - 1; row >= 0; --row) {
        for (int column = 0; column < width; ++column) {
            if (Star* p = starsArr[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]) endList.push_back(p);
        }
    }
    // 0.05 s for each piece left, so 12 pieces give 0.6 s. With none left the wait is 0 and the
    // blinking is skipped.
    const double wait = 0.05 * static_cast<double>(endList.size());
    StartCoroutine(endList.empty() ? DelayDestoryStarEnd(wait) : AddStarCanvasGroup(wait));
}

void StarGameMainView::WriteNextBoardSave() {
    const int level = m_context->level;
    // level is still the one just played, because ShowGameOverTips raises it later: after level 4
    // the board is written with 2 colours, after level 5 with 4. Range leaves out its upper bound,
    // so 2 means colours 0 and 1.
    const int colours = level <= 4 ? 2 : level <= 10 ? 4 : 5;
    engine::Random& rng = Svc().Rng();
    StarColorList next;
    for (int row = 0; row < hight; ++row) {
        for (int column = 0; column < width; ++column) next.colorList.push_back({row, column, rng.Range(0, colours)});
    }
    engine::PrefStore& prefs = Svc().Prefs();
    // Groups the three writes, so that the saved board, the chest's place and the chest's flag go
    // in together.
    engine::PrefStore::Batch batch(prefs);
    prefs.SetString(PrefKey::StarColorDate, ToJson(next));
    BoxColor box{rng.Range(0, 10), rng.Range(0, 10)};
    prefs.SetString(PrefKey::BoxSaveDate, ToJson(box));
    prefs.SetString(PrefKey::BoxExist, "true");
}

engine::Task StarGameMainView::AddStarCanvasGroup(double delayTime) {
    co_await engine::WaitSeconds(0.5);
    for (Star* p : endList) {
        if (!p->m_image) continue;
        engine::Image* image = p->m_image;
        engine::DoFade(*image, 0.0f, 0.2).SetLoops(6, engine::LoopType::Yoyo).OnComplete([image] {
            engine::DoFade(*image, 1.0f, 0.1);
        });
    }
    // The blink is not awaited. Clearing starts 0.5 s plus delayTime after it begins, which is 1.1
    // s for 12 pieces.
    co_await engine::WaitSeconds(0.5);
    StartCoroutine(DelayDestoryStarEnd(delayTime));
}

engine::Task StarGameMainView::DelayDestoryStarEnd(double waittime) {
    co_await engine::WaitSeconds(waittime);
    // Taken before endList is emptied below, since the bonus and the waiting time still need the
    // number.
    const int count = static_cast<int>(endList.size());
    // The countdown runs beside the clearing. pendingBonus stays set until the countdown ends, and
    // so tells the code below whether a bonus is still to come.
    pendingBonus = StartCoroutine(DiXiaoJiangLi(count, 0.01));
    for (int i = 0; i < count; ++i) {
        Star* p = endList[static_cast<std::size_t>(i)];
        iscanOnclickDJ = false;
        // The cell is emptied at once, while the piece's node goes later in its own coroutine. The
        // first index is the row, m_y, and the second the column, m_x.
        starsArr[static_cast<std::size_t>(p->m_y)][static_cast<std::size_t>(p->m_x)] = nullptr;
        StartCoroutine(DelayDestoryStar(0.05, i, p->GetNode().Ref(), false));
    }
    endList.clear();
    co_await engine::WaitSeconds(0.05 * count);
    // A cleared board ends before the last group's points have landed; they count.
    while (scoresInFlight > 0) co_await engine::NextFrame();
    // The bonus lands later, but a pass stores it with its level.
    bonusDue = pendingBonus ? GameNumerical::GetEndBonus(count, isspecillevel) : 0;
    ShowGameOverTips();
}

// Counts the bonus down from 2000 by 100 for each piece left, then adds it to the score: 7 pieces
// leave 1300. A special level skips the countdown and keeps the 2000.
engine::Task StarGameMainView::DiXiaoJiangLi(int count, double time) {
    const engine::StringTable& strings = Svc().Strings();
    int bonus = 2000;
    if (jiangli) {
        jiangli->GetNode().SetActive(true);
        jiangli->text = BonusTexts::FirstShown(strings, bonus);
    }
    if (dixiao) {
        dixiao->GetNode().SetActive(true);
        dixiao->text = BonusTexts::PiecesLeft(strings, count);
    }
    if (!isspecillevel) {
        for (int i = 0; i < count; ++i) {
            // Only the first ten steps wait. With 15 pieces the number is seen falling to 1000 and
            // then drops to 500 within one frame.
            if (i <= 9) co_await engine::WaitSeconds(time);
            if (bonus > 0) {
                bonus -= 100;
                if (jiangli) jiangli->text = BonusTexts::Counting(strings, bonus);
            }
        }
    }
    co_await engine::WaitSeconds(1.0);
    SetShown(jiangli ? &jiangli->GetNode() : nullptr, false);
    SetShown(dixiao ? &dixiao->GetNode() : nullptr, false);
    // At 20 pieces the countdown has reached 0, so there is nothing to add. The limit holds for
    // special levels too, although their number was not counted down.
    if (count >= 20) {
        pendingBonus = 0;
        co_return;
    }
    if (jiangliEnd) {
        jiangliEnd->text = std::to_string(bonus);
        jiangliEnd->GetNode().rect.anchoredPosition = jiangliEndRest;
        jiangliEnd->GetNode().SetActive(false);
    }
    co_await engine::WaitSeconds(1.0);
    pendingBonus = 0;
    // Cleared before the bonus joins the score, with no wait in between, so that a save cannot
    // count it both as due and as scored.
    bonusDue = 0;
    m_context->score += bonus;
    T::score = m_context->score;
    if (txtCurScore) NumberUpdateEffect::ShowEffect(*txtCurScore, m_context->score, 2.0f);
    Svc().Prefs().SetInt(PrefKey::Score, SavedScore());
}

void StarGameMainView::ShowGameOverTips() {
    engine::SoundPlayer& sound = Svc().Sound();
    engine::PrefStore& prefs = Svc().Prefs();
    engine::PrefStore::Batch batch(prefs);
    sound.StopMusic();
    // Reaching the target exactly is a pass. A bonus that has not landed yet is not part of this
    // comparison.
    const bool passed = curLevelFinishScore <= static_cast<float>(m_context->score);
    // Sent before T::reportlevel is raised below, so the report carries the number of the level
    // just played.
    AdUtility::ReportBundle(AndroidCallBack::GetJson(T::reportlevel, currentLevelNumber, m_context->score, passed ? 1 : 0));
    if (passed) {
        T::PlaySound(sound, "Resources://Music/win");
        // A special level leaves the level number as it is, but T::reportlevel still goes up.
        if (!isspecillevel) {
            m_context->level += 1;
            T::level = m_context->level;
            prefs.SetInt(PrefKey::Level, m_context->level);
        }
        T::reportlevel += 1;
        prefs.SetInt(PrefKey::Reportlevel, T::reportlevel);
        prefs.SetInt(PrefKey::Score, SavedScore());  // with the bonus still to land
        // The reward is owed with the pass: a kill before the host is asked must not lose it.
        if (AndroidCallBack::isIbu) StoreRewardRequest(RewardRequest::Due);
        T::finishLevel = true;
        GameEvents::Emit({GameEventKind::LevelPassed, 1, m_context->level});
        WMGGVOid();
        isguoguan = true;
        StartCoroutine(NextLevel(0.5, true));
    } else {
        T::PlaySound(sound, "Resources://Music/lose");
        OpenGameOverView();
        ResetShowStar();
    }
    isOneStar = false;
    currentLevelNumber = 0;
    T::isnowGuoGuan = false;
}

void StarGameMainView::WMGGVOid() {
    if (!WMGG) return;
    WMGG->SetActive(true);
    auto* group = WMGG->GetComponent<engine::CanvasGroup>();
    // The group is added on the first use and found again on later ones.
    if (!group) group = &WMGG->AddComponent<engine::CanvasGroup>();
    group->alpha = 0.0f;
    engine::DoFade(*group, 1.0f, 2.0).OnComplete([this] {
        // The highest level is stored only when the 2 s fade completes, and it only ever rises.
        if (T::maxlevel < T::level) {
            T::maxlevel = T::level;
            Svc().Prefs().SetInt(PrefKey::MaxLevel, T::maxlevel);
        }
    });
}

// Leads from a pass to the next level by one of two ways. With isIbu set, a cup may be awarded and
// the host's dialog is shown; otherwise an interstitial may be shown and the level starts from
// here.
engine::Task StarGameMainView::NextLevel(double waitime, bool isload) {
    co_await engine::WaitSeconds(waitime);
    isLoadNextLevel = isload;
    hbCount += 1;
    if (AndroidCallBack::isIbu) {
        co_await engine::WaitSeconds(0.4);
        co_await AwardCupIfDue();
        // The host's answer to its dialog (OnReward) starts the next level.
        if (isload) {
            AskForLevelReward();
        } else {
            AdUtility::ShowRewardDialog(0);
        }
        co_return;
    }
    // The count goes back to 0 only when an ad is shown, so the third pass is the first that can
    // show one, and if no ad is ready the next pass tries again.
    if (hbCount > 2 && AdUtility::IsInsertReady()) {
        AdUtility::ShowInsertAd(false);
        hbCount = 0;
    }
    co_await engine::WaitSeconds(0.5);
    NextLevelEvent();
}

engine::Task StarGameMainView::AwardCupIfDue() {
    GameRoot* root = GameRoot::Instance;
    // The level was already raised by the pass, so the finished one is one lower: 11 now means 10
    // was finished.
    const int finished = m_context->level - 1;
    if (!root || std::find(root->cupLevel.begin(), root->cupLevel.end(), finished) == root->cupLevel.end()) co_return;
    engine::PrefStore& prefs = Svc().Prefs();
    std::string text = prefs.GetString(PrefKey::CupJsonData);
    if (auto record = ParseCupRecord(text)) {
        // The cup count and the stored record change together, and only if AwardCup accepts the
        // level.
        if (AwardCup(*record, m_context->level)) {
            SetShown(fakeTipPanel, true);
            root->SetCup(root->Cup() + 1);
            prefs.SetString(PrefKey::CupJsonData, ToJson(*record));
        }
    } else {
        engine::Log::Warning("cup record is unreadable: " + text);
    }
    // Reached for any level in cupLevel, even if no cup was given; other levels return above
    // without this wait.
    co_await engine::WaitSeconds(3.0);
}

void StarGameMainView::NextLevelEvent() {
    if (!isLoadNextLevel) return;
    // Cleared before the reset, so a second call for the same pass does nothing.
    isLoadNextLevel = false;
    SelectReset();
}

void StarGameMainView::OpenGameOverView() { LoadGameView(BoardDialogs::kGameOver); }

engine::Node* StarGameMainView::LoadGameView(int index) { return GameService::OpenDialog(index); }
