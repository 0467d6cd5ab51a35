// The move: a press finds the group, its pieces pop one after another, each
// scoring with a floating number, big groups earn praise, and the settle
// sequence lets pieces fall, closes columns and reopens taps.
#include <algorithm>

#include "board/GameNumerical.h"
#include "board/GroupRules.h"
#include "board/MoveRules.h"
#include "board/Star.h"
#include "board/StarGameMainView.h"
#include "effects/NumberUpdateEffect.h"
#include "effects/ObjectPool.h"
#include "engine/Services.h"
#include "engine/audio/SoundPlayer.h"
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
#include "host/TavikUtility.h"
#include "views/WorldUnits.h"

namespace {
constexpr double kBurstLife = 0.6;
}  // namespace

// A press is offered in a fixed order: dropped while the board is locked, then given to the colour
// change, then to the hammer, and only then treated as a group move. While either prop is armed no
// group can be removed.
void StarGameMainView::OnClickStar(Star& piece) {
    if (tapLock_.Held()) return;
    if (isChange) {
        OnClickChangeColor(piece);
        return;
    }
    if (chuizi) {
        OnClickChuiZi(piece);
        return;
    }
    const std::vector<Star*> removed = GroupAt(piece.m_x, piece.m_y);
    // A lone piece is no move. Nothing has been changed up to here, so the press leaves the lock,
    // the hints and the saved values as they were.
    if (removed.size() < 2) return;
    const int n = static_cast<int>(removed.size());

    // Emptied so that the number of footballs Check reads after the wait belongs to this move
    // alone.
    allFootBallEff.clear();
    ischeck = 0.0f;
    // Held until Check releases it after the fall, so that no second press can act on a grid with
    // holes still in it.
    tapLock_.TryTake();
    ClearHints();
    // Has to come before the coroutines below: they count movePiecesDue down, and the one for k =
    // 0 does so without waiting.
    BeginMoveWrites(removed);
    for (Star* p : removed) {
        if (p->GetNode().Find("Box1")) {
            // Only noted here. Check acts on it once the pieces have fallen, then clears it.
            isshowhbPanle = true;
            Svc().Prefs().SetString(PrefKey::BoxExist, "false");
        }
    }
    // Runs on the first group move since isOneStar was last cleared, so currentLevelNumber starts
    // from 0 before DeleteStarScore adds to it.
    if (!isOneStar) {
        currentLevelNumber = 0;
        AdUtility::Report("game_start", false);
        isOneStar = true;
    }
    const double interval = MoveRules::RemovalInterval(n);
    for (int k = 0; k < n; ++k) {
        Star* p = removed[static_cast<std::size_t>(k)];
        iscanOnclickDJ = false;
        // The cell is emptied at the press although the piece pops later. The grid therefore
        // already shows the outcome of the move, which FinishMoveWrites relies on if it has to
        // save early.
        starsArr[static_cast<std::size_t>(p->m_y)][static_cast<std::size_t>(p->m_x)] = nullptr;
        // The coroutine gets a NodeRef and not a pointer, because the board may be rebuilt during
        // its delay.
        StartCoroutine(DelayDestoryStar(k * interval, k, p->GetNode().Ref(), true));
    }
    if (auto praise = MoveRules::PraiseIndex(n)) {
        MoveTextBG();
        MoveText(*praise);
        PlaySound(MoveRules::PraiseSound(*praise));
    }
    // The last piece pops at interval * (n - 1), so settling starts one interval plus 0.3 s later.
    // If the interval were 0.1 s, 5 pieces would pop from 0 to 0.4 s and Check would go on at 0.8
    // s.
    StartCoroutine(Check(interval * n + 0.3));
}

// tipList holds plain pointers, so this must run while the hinted pieces still exist.
void StarGameMainView::ClearHints() {
    CancelHintWait();  // a hint on the board before this change would be stale
    for (Star* hinted : tipList) hinted->ShowStarTip(false);
    tipList.clear();
}

// Opens the span of saved values that belong to one move. It stays open until the board has
// settled and the last floating score has landed, or until FinishMoveWrites closes it early. A
// prop passes its stock key so that the spent use belongs to the same span.
void StarGameMainView::BeginMoveWrites(const std::vector<Star*>& removed, const char* stockKey) {
    moveWrites.reset();  // the move before is over now, whatever is still in flight
    std::vector<std::string> keys{PrefKey::JudgeDeleteStar, PrefKey::Score,    PrefKey::StarColorDate,
                                  PrefKey::BoxSaveDate,     PrefKey::BoxExist, PrefKey::UserFootBallCount};
    if (stockKey) keys.emplace_back(stockKey);
    moveWrites.emplace(Svc().Prefs(), std::move(keys));
    moveSettled = false;
    // What the move still owes: each pop takes one piece off and each landing takes its points
    // off. Whatever is left is what FinishMoveWrites must add to the saved values.
    movePiecesDue = static_cast<int>(removed.size());
    movePointsDue = GameNumerical::GetRemovalScore(movePiecesDue);
    GameEvents::Emit({GameEventKind::PiecesCleared, movePiecesDue});
}

// Pops one piece after its delay. The index is its place in the removal order and sets its score.
// With nowGame false the piece only disappears with sound, burst and shake: nothing is counted,
// scored or saved.
engine::Task StarGameMainView::DelayDestoryStar(double delay, int index, engine::NodeRef ref, bool nowGame) {
    iscanOnclickDJ = false;
    if (delay > 0) co_await engine::WaitSeconds(delay);  // the first piece pops with the press
    // Looked up only after the wait, since the node may have gone in the meantime. A node already
    // marked for destruction counts as gone too, so a piece is not popped twice.
    engine::Node* node = ref.Get();
    Star* piece = node && !node->IsDestroying() ? node->GetComponent<Star>() : nullptr;
    if (!piece) co_return;  // already gone with a rebuilt board
    PlaySound("Resources://Music/pop");
    SelectEffect(*piece);
    if (nowGame && AndroidCallBack::isIbu) MakeFootball(*piece);
    // DeleteStarScore below still reads the piece's cell and colour, so the object has to outlive
    // this call until the step is done.
    GetScene().Destroy(*node);
    if (TavikUtility::adsEnabled && T::shockOn) TavikUtility::SendShakeEvent("");
    if (nowGame) {
        // One counter goes up as the other goes down, so their sum stays the same through the
        // whole move. FinishMoveWrites saves that sum.
        ++judgeDeleteStar;
        --movePiecesDue;
        Svc().Prefs().SetInt(PrefKey::JudgeDeleteStar, judgeDeleteStar);
        DeleteStarScore(index, *piece);
    }
}

void StarGameMainView::SelectEffect(const Star& piece) {
    if (!ObjectPool::me || !starRoot) return;
    // In the board container, above the pieces and below the floating score made after it.
    engine::Node* burst =
        ObjectPool::me->GetObjectUnder(MoveRules::BurstTemplate(piece.m_color), *starRoot, piece.GetNode().WorldPosition());
    if (!burst) return;
    ObjectPool::me->PutObject(*burst, kBurstLife);
}

void StarGameMainView::DeleteStarScore(int index, const Star& piece) {
    // The index starts at 0 and the score rule counts from 1, so the first piece popped is scored
    // as number 1.
    const int points = GameNumerical::GetStarScore(index + 1);
    currentLevelNumber += points;
    // Raised before a copy is sought, because LandScore lowers it on both paths, with or without a
    // floating number.
    ++scoresInFlight;
    engine::Node* copy = TakeScoreCopy();
    if (!copy) {
        LandScore(points);  // no floating number to show, but the points still count
        return;
    }
    copy->SetName(std::to_string(points));
    // Rows count downwards while y grows upwards, hence the minus. With a blockWidth of 70, column
    // 2 and row 3 give (140, -210).
    copy->rect.anchoredPosition = {static_cast<float>(piece.m_x * blockWidth), static_cast<float>(-piece.m_y * blockWidth)};
    copy->scale = {0.0f, 0.0f};
    engine::Text* text = copy->GetComponent<engine::Text>();
    // The colour is remembered before the fade, so that PutScoreCopy can restore it when the copy
    // is kept for reuse.
    const engine::Color shown = text ? text->color : engine::Color{};
    if (text) {
        text->text = std::to_string(points);
        text->outlineColor = MoveRules::ScoreOutline(piece.m_color);
    }
    engine::NodeRef ref = copy->Ref();
    // The number grows for 0.3 s, then shrinks and fades for 0.2 s, so its points reach the score
    // half a second after the pop.
    engine::DoScale(*copy, 1.2f, 0.3).OnComplete([this, ref, text, shown, points] {
        engine::Node* number = ref.Get();
        if (!number) return;
        if (text) engine::DoFade(*text, 0.0f, 0.2);
        engine::DoScale(*number, 0.8f, 0.2).OnComplete([this, ref, text, shown, points] {
            // Called before the node is looked up again, so the points do not depend on the number
            // still being there.
            LandScore(points);
            if (engine::Node* done = ref.Get()) PutScoreCopy(*done, text, shown);
        });
    });
}

// Landed floating scores wait hidden for the next pieces instead of being
// destroyed and built again from their layout.
engine::Node* StarGameMainView::TakeScoreCopy() {
    while (!spareScores.empty()) {
        engine::Node* copy = spareScores.back().Get();
        spareScores.pop_back();
        // References to copies that have gone, for example with their board, are dropped here and
        // the search goes on.
        if (!copy || copy->IsDestroying()) continue;
        copy->SetAsLastSibling();  // drawn over everything before it, as a new copy would be
        copy->SetActive(true);
        return copy;
    }
    return starRoot ? Svc().Layouts().Instantiate(setup_.numberItem, *starRoot) : nullptr;
}

void StarGameMainView::PutScoreCopy(engine::Node& copy, engine::Text* text, engine::Color shown) {
    // Caps the number of hidden copies kept. One landing when the list is full is destroyed.
    if (spareScores.size() >= kSpareScores) {
        GetScene().Destroy(copy);
        return;
    }
    copy.SetActive(false);
    if (text) text->color = shown;  // faded out; opaque again for its next piece
    spareScores.push_back(copy.Ref());
}

// Moves a piece's points from the amount still due to the real score, then updates all that
// depends on it: the target, the bar, the saved score and the shown number.
void StarGameMainView::LandScore(int points) {
    if (scoresInFlight > 0) --scoresInFlight;
    movePointsDue -= points;
    m_context->score += points;
    // isTarget makes the celebration run once, though every later landing also finds the score
    // above the target.
    if (static_cast<float>(m_context->score) >= curLevelFinishScore && !isTarget) {
        isTarget = true;
        FinishTargetScoreEvent();
    }
    if (canAddFill) {
        canAddFill = false;
        FillProgressBar();
    }
    T::score = m_context->score;
    Svc().Prefs().SetInt(PrefKey::Score, SavedScore());
    if (txtCurScore) NumberUpdateEffect::ShowEffect(*txtCurScore, m_context->score, 0.8f);
    // Pops set this to false and landings set it to true. ExchangeStar reads it, so no shuffle
    // starts between a pop and the next landing.
    iscanOnclickDJ = true;
    // Comes last so that the score saved above still falls inside the span this call may close.
    EndMoveWritesWhenOver();
}

// The settling and the last landing can finish in either order, so both Check and LandScore call
// this and the later one closes the span.
void StarGameMainView::EndMoveWritesWhenOver() {
    if (moveSettled && scoresInFlight == 0) moveWrites.reset();
}

// Saves the end result of a move that is still playing, without waiting for its animations. It
// does nothing when no move is open.
void StarGameMainView::FinishMoveWrites() {
    if (!moveWrites) return;
    engine::PrefStore& prefs = Svc().Prefs();
    // If 10 was saved before a move of 3 pieces and one has popped, judgeDeleteStar is 11 and
    // movePiecesDue is 2, so 13 is written. The score works the same way with its points.
    prefs.SetInt(PrefKey::JudgeDeleteStar, judgeDeleteStar + movePiecesDue);
    prefs.SetInt(PrefKey::Score, SavedScore() + movePointsDue);
    if (!moveSettled) {
        // The board as the settle sequence would leave it (compacting twice changes nothing).
        Grid<Star> settled = starsArr;
        // Works on copies of the grid and of emptyLine, with callbacks that do nothing, so the
        // board on screen neither changes nor moves.
        int closed = emptyLine;
        FallDown(settled, [](Star&, int, int) {});
        CloseColumns(settled, closed, [](Star&, int, int) {});
        SaveBoard(settled);
    }
    moveWrites.reset();
}

void StarGameMainView::FinishTargetScoreEvent() {
    SetShown(curScore, false);
    SetShown(targetBox, false);
    if (!targetFinish) return;
    targetFinish->SetActive(true);
    targetFinish->scale = {0.0f, 0.0f};
    engine::DoScale(*targetFinish, 1.2f, 0.5);
    // Delayed by the length of the first tween, so the sign overshoots to 1.2 and then settles
    // back to 1.0.
    engine::DoScale(*targetFinish, 1.0f, 0.2).SetDelay(0.5);
}

// Fills in three chained steps taking one second in all. The stops at 0.4 and 0.7 lie just past
// the limits of 0.33 and 0.66 in ShowStar, so each stop reveals one star.
void StarGameMainView::FillProgressBar() {
    if (!JDT) return;
    engine::Image* bar = JDT;
    engine::DoFillAmount(*bar, 0.4f, 0.4).OnComplete([this, bar] {
        ShowStar(0.4f);
        engine::DoFillAmount(*bar, 0.7f, 0.3).OnComplete([this, bar] {
            ShowStar(0.7f);
            engine::DoFillAmount(*bar, 1.0f, 0.3).OnComplete([this] { SetBarReward(true); });
        });
    });
}

void StarGameMainView::ShowStar(float value) {
    if (value > 0.33f && !shownStar1) {
        SetShown(showstar_1, true);
        shownStar1 = true;
    }
    if (value > 0.66f && !shownStar2) {
        SetShown(showstar_2, true);
        shownStar2 = true;
    }
}

// The settle sequence that ends group moves and prop uses alike. It waits first, then compacts the
// grid, tests for the end of the game and, if play goes on, unlocks and saves the board.
engine::Task StarGameMainView::Check(double waitetime) {
    co_await engine::WaitSeconds(waitetime);
    // A level that ended while this step waited (a shuffle's 2 s) is being decided: it ends once.
    if (isGameOver) co_return;
    // Counted before the flight effect starts. The count later sets the delay of NextLevel at 0.01
    // s each, so 5 footballs give 0.05 s.
    const std::size_t footballs = allFootBallEff.size();
    if (AndroidCallBack::isIbu) FlyFootballEffect();
    // FinishMoveWrites runs the same two steps in the same order on its copy, so a change here
    // needs the matching change there.
    UpAndDownCheck();
    LeftAndRightCheck();
    if (CheckGameOver()) {
        // The settling counts as done before GameOver runs, so the span can close now or with the
        // last landing. This branch returns without reaching the release and the save below.
        moveSettled = true;
        EndMoveWritesWhenOver();
        GameOver();
        co_return;
    }
    // Half the 0.3 s of the tween in MovePieceTo, so taps reopen while pieces may still bounce.
    // The grid and the pieces' indices are already final by then.
    co_await engine::WaitSeconds(0.15);
    if (isshowhbPanle) {
        StartCoroutine(NextLevel(0.01 * static_cast<double>(footballs), false));
        isshowhbPanle = false;
    }
    tapLock_.Release();
    // The board is written before moveSettled is set, so that it still belongs to the move's span.
    SaveAllStarDate();
    moveSettled = true;
    EndMoveWritesWhenOver();
}

// Called before MoveText, so that the word is made later under the same parent and is drawn over
// this background.
void StarGameMainView::MoveTextBG() {
    engine::Node* copy = Svc().Layouts().Instantiate(setup_.ImgBg, GetNode());
    if (!copy) return;
    if (ImgBgorigin) copy->SetWorldPosition(ImgBgorigin->WorldPosition());
    if (auto* image = copy->GetComponent<engine::Image>(); image && !setup_.Txtbg.empty()) image->SetSprite(setup_.Txtbg);
    FloatBanner(*copy);
}

void StarGameMainView::MoveText(int index) {
    engine::Node* copy = Svc().Layouts().Instantiate(setup_.greatImg, GetNode());
    if (!copy) return;
    if (greatImgorigin) copy->SetWorldPosition(greatImgorigin->WorldPosition());
    const auto i = static_cast<std::size_t>(index);
    // An index beyond the configured list leaves the sprite of the layout as it is. The word below
    // is handled likewise.
    if (auto* image = copy->GetComponent<engine::Image>(); image && i < setup_.txtImg.size()) image->SetSprite(setup_.txtImg[i]);
    if (engine::Node* word = copy->Find("Word"); word && i < setup_.praiseWords.size()) {
        if (auto* text = word->GetComponent<engine::Text>()) text->text = Svc().Strings().Get(setup_.praiseWords[i]);
    }
    FloatBanner(*copy);
}

// Slides the banner to the middle in 0.5 s, then lifts and fades it over 1 s. It is gone from
// sight at 1.5 s and destroyed at 2.5 s.
void StarGameMainView::FloatBanner(engine::Node& copy) {
    copy.scale = {1.0f, 1.0f};
    engine::DoMove(copy, {0.0f, copy.WorldPosition().y}, 0.5);
    engine::DoMoveY(copy, 2.0f * kWorldUnit, 1.0).SetDelay(0.5);
    auto* group = copy.GetComponent<engine::CanvasGroup>();
    // A group on the banner's root lets one fade cover its children too, such as the word.
    if (!group) group = &copy.AddComponent<engine::CanvasGroup>();
    engine::DoFade(*group, 0.0f, 1.0).SetDelay(0.5);
    GetScene().Destroy(copy, 2.5);
}

std::vector<Star*> StarGameMainView::GroupAt(int column, int row) const {
    return PiecesAt(GroupRules::GroupAt(Colours(), {column, row}));
}

ColourGrid StarGameMainView::Colours() const { return ColoursOf(starsArr); }

// The grid is indexed by row first, while most calls here name the column first. The cell must lie
// inside the grid, and an empty cell gives null.
Star* StarGameMainView::PieceAt(Cell cell) const {
    return starsArr[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column)];
}

// Keeps the order of the cells, which becomes the order of popping and scoring. An empty cell
// would put a null in the list, so callers pass occupied cells.
std::vector<Star*> StarGameMainView::PiecesAt(const std::vector<Cell>& cells) const {
    std::vector<Star*> pieces;
    pieces.reserve(cells.size());
    for (const Cell cell : cells) pieces.push_back(PieceAt(cell));
    return pieces;
}

std::vector<Star*> StarGameMainView::AllPieces() const {
    std::vector<Star*> pieces;
    for (const auto& row : starsArr) {
        for (Star* piece : row) {
            if (piece) pieces.push_back(piece);
        }
    }
    return pieces;
}

// The index changes at once and the picture follows in 0.3 s. The grid itself is updated by
// FallDown or CloseColumns, which call this for the pieces they move.
void StarGameMainView::MovePieceTo(Star& piece, int column, int row) {
    piece.SetIndex(column, row);
    engine::DoAnchorPos(piece.GetNode(), {static_cast<float>(column * blockWidth), static_cast<float>(-row * blockWidth)}, 0.3)
        .SetEase(engine::Ease::OutBounce)
        .SetUnscaled();
    HideTip(piece);
}

void StarGameMainView::UpAndDownCheck() {
    FallDown(starsArr, [this](Star& piece, int column, int row) { MovePieceTo(piece, column, row); });
}

void StarGameMainView::LeftAndRightCheck() {
    CloseColumns(starsArr, emptyLine, [this](Star& piece, int column, int row) { MovePieceTo(piece, column, row); });
}

// One hinted piece that has moved makes the whole hint stale, so every highlight goes and not just
// this one.
void StarGameMainView::HideTip(Star& piece) {
    if (std::find(tipList.begin(), tipList.end(), &piece) == tipList.end()) return;
    for (Star* hinted : tipList) hinted->ShowStarTip(false);
    tipList.clear();
}
