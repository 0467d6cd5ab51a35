/*
 * Binds the board screen to its layout and builds its levels. Awake resolves the parts and
 * installs the host's hooks; OnEnter takes the context and runs InitGame, which loads the saved
 * state and builds a board when the score is zero, while a saved score leaves that to the continue
 * dialog opened by Start. ReadCSVResetGame builds from a level text and ResetGame from two random
 * colours: both reset the level's state, refill starsArr cell by cell out of sight, save the board
 * and slide it in. The level is held in the context, in T and in the preferences, and the
 * context's must be set before a build, which reads it.
 */
#include "board/StarGameMainView.h"

#include <algorithm>

#include "board/GameNumerical.h"
#include "board/MoveRules.h"
#include "effects/ObjectPool.h"
#include "board/Star.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/RangeRead.h"
#include "engine/scene/Scene.h"
#include "engine/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PressTarget.h"
#include "engine/ui/Text.h"
#include "host/AndroidCallBack.h"
#include "host/PrefKeys.h"
#include "host/T.h"

using engine::LayoutField::String;
using engine::LayoutField::Strings;

namespace {
// Also the number of football effects preloaded in cash mode: five colours make 50 bursts, and the
// football adds 10.
constexpr int kBurstsPerColour = 10;
}

// Fields that pass their present value as a last argument fall back on the default declared in
// Setup; the others have no default of their own here. Nothing is looked up yet, Awake does that.
StarGameMainView::Setup StarGameMainView::Setup::FromLayout(const nlohmann::json& f) {
    Setup s;
    s.starTemplate = String(f, "starTemplate", s.starTemplate);
    s.starTemplate1 = String(f, "starTemplate1", s.starTemplate1);
    s.allStar = String(f, "allStar", s.allStar);
    s.starRoot = String(f, "starRoot", s.starRoot);
    s.txtNextLevel = String(f, "txtNextLevel");
    s.txtTargert = String(f, "txtTargert");
    s.txtCurScore = String(f, "txtCurScore");
    s.targetScore = String(f, "targetScore");
    s.targetBox = String(f, "targetBox");
    s.curScore = String(f, "curScore");
    s.targetFinish = String(f, "targetFinish");
    s.GXGG_ = String(f, "GXGG_");
    s.JDT = String(f, "JDT");
    s.showstar_1 = String(f, "showstar_1");
    s.showstar_2 = String(f, "showstar_2");
    s.AllColorS = String(f, "AllColorS");
    s.changeStarRoot = String(f, "changeStarRoot");
    s.closerAllS = String(f, "closerAllS");
    s.chuiziDJ = String(f, "chuiziDJ");
    s.Bao = String(f, "Bao", s.Bao);
    const std::vector<std::string> props = Strings(f, "propButtons");
    // propButtons has a fixed size: surplus names in the layout are dropped, and places without a
    // name keep their default.
    for (std::size_t i = 0; i < s.propButtons.size() && i < props.size(); ++i) s.propButtons[i] = props[i];
    s.boxrootname = String(f, "boxrootname");
    s.numberItem = String(f, "numberItem", s.numberItem);
    s.greatImg = String(f, "greatImg", s.greatImg);
    s.ImgBg = String(f, "ImgBg", s.ImgBg);
    s.greatImgorigin = String(f, "greatImgorigin");
    s.ImgBgorigin = String(f, "ImgBgorigin");
    s.Txtbg = String(f, "Txtbg");
    s.txtImg = Strings(f, "txtImg");
    s.praiseWords = Strings(f, "praiseWords");
    s.WMGG = String(f, "WMGG");
    s.dixiao = String(f, "dixiao");
    s.jiangli = String(f, "jiangli");
    s.jiangliEnd = String(f, "jiangliEnd");
    s.fakeTipPanel = String(f, "fakeTipPanel", s.fakeTipPanel);
    s.settingBtn = String(f, "settingBtn");
    s.hbAni = String(f, "hbAni");
    s.levelPart = String(f, "levelPart", s.levelPart);
    s.txtIbuLevel = String(f, "txtIbuLevel");
    s.goldTxt = String(f, "goldTxt");
    s.goldTxt2 = String(f, "goldTxt2");
    s.IbuObject = Strings(f, "IbuObject");
    s.deleteStar = String(f, "deleteStar");
    s.showtiBtn = String(f, "showtiBtn");
    s.dailiangBtn = String(f, "dailiangBtn");
    s.goTiXian = String(f, "goTiXian");
    s.yuE = String(f, "yuE", s.yuE);
    s.yuETxt = String(f, "yuETxt", s.yuETxt);
    s.goCashScreen = String(f, "goCashScreen");
    s.videoCount = engine::LayoutField::Int(f, "videoCount", s.videoCount);
    s.changeCoinImg = Strings(f, "changeCoinImg");
    s.changeBoxImg = Strings(f, "changeBoxImg");
    s.aedCoinSp = String(f, "aedCoinSp");
    s.aedBoxSp = String(f, "aedBoxSp");
    s.rpCoinSp = String(f, "rpCoinSp");
    s.rpBoxSp = String(f, "rpBoxSp");
    s.footballFlyTarget = String(f, "footballFlyTarget", s.footballFlyTarget);
    s.football_Effect = String(f, "football_Effect", s.football_Effect);
    s.SpecelLevelView = String(f, "SpecelLevelView");
    return s;
}

// LeaveAsGame also runs in OnDestroy, so it has to bear a second call.
StarGameMainView::~StarGameMainView() {
    if (Instance == this) Instance = nullptr;
    LeaveAsGame();
}

engine::Services& StarGameMainView::Svc() const { return GetServices(); }

// Until OnEnter has supplied a context of the board's own type, the level comes from T.
int StarGameMainView::Level() const { return m_context ? m_context->level : T::level; }

void StarGameMainView::Awake() {
    AnimateView::Awake();
    Instance = this;
    RegisterAsGame();
    // Both helpers log a named part that is missing and yield null, so the members set below may
    // be null and are checked where they are used.
    auto node = [this](const std::string& path) { return LayoutPart(path); };
    auto text = [this](const std::string& path) { return LayoutText(path); };
    allStar = node(setup_.allStar);
    starRoot = node(setup_.starRoot);
    txtNextLevel = text(setup_.txtNextLevel);
    txtTargert = text(setup_.txtTargert);
    txtCurScore = text(setup_.txtCurScore);
    targetScore = node(setup_.targetScore);
    targetBox = node(setup_.targetBox);
    curScore = node(setup_.curScore);
    targetFinish = node(setup_.targetFinish);
    GXGG_ = node(setup_.GXGG_);
    if (engine::Node* bar = node(setup_.JDT)) JDT = bar->GetComponent<engine::Image>();
    showstar_1 = node(setup_.showstar_1);
    showstar_2 = node(setup_.showstar_2);
    AllColorS = node(setup_.AllColorS);
    changeStarRoot = node(setup_.changeStarRoot);
    closerAllS = node(setup_.closerAllS);
    chuiziDJ = node(setup_.chuiziDJ);
    if (closerAllS) {
        if (auto* button = closerAllS->GetComponent<engine::Button>()) button->onClick = [this] { CloseAllStar(); };
    }
    FindPropButtons();
    WMGG = node(setup_.WMGG);
    dixiao = text(setup_.dixiao);
    jiangli = text(setup_.jiangli);
    jiangliEnd = text(setup_.jiangliEnd);
    fakeTipPanel = node(setup_.fakeTipPanel);
    greatImgorigin = node(setup_.greatImgorigin);
    ImgBgorigin = node(setup_.ImgBgorigin);
    // Kept here so that the text can be put back where the layout placed it.
    if (jiangliEnd) jiangliEndRest = jiangliEnd->GetNode().rect.anchoredPosition;
    if (engine::Node* gear = node(setup_.settingBtn)) {
        if (auto* button = gear->GetComponent<engine::Button>()) button->onClick = [this] { OpenSetting(); };
    }
    FindHud();
    WireHud();
    // Awake carries on after this, and CreatePiece then returns null instead of making pieces.
    if (!allStar || !starRoot) {
        engine::Log::Error("board screen layout has no board holder; the board cannot be shown");
    }
    // The host's level reward starts the next level; a prop grant elsewhere shows here.
    AndroidCallBack::onLevelReward = [](double, double) {
        if (!Instance) return;
        // Must come before the next level starts: it ends the wait for an answer, which could
        // otherwise run out later and call NextLevelEvent a second time for one pass.
        Instance->LevelRewardAnswered();
        Instance->NextLevelEvent();
    };
    // Like the reward hook, it captures no view and asks for Instance when called.
    AndroidCallBack::routes.propCountsChanged = [] {
        if (!Instance) return;
        Instance->ShowPropCounts();
        Instance->CheckDaoJuCount();
    };
}

// Pending move writes and this view's own registrations are dealt with in any case. The static
// Instance and the hooks are cleared just by the view that still owns them, so an old view
// destroyed late does not cut off a newer one.
void StarGameMainView::OnDestroy() {
    FinishMoveWrites();
    LeaveHud();
    LeaveAsGame();
    if (Instance != this) return;
    Instance = nullptr;
    AndroidCallBack::onLevelReward = nullptr;
    AndroidCallBack::routes.propCountsChanged = nullptr;
}

void StarGameMainView::Start() {
    // Pops of big groups reuse bursts instead of making and destroying them.
    if (ObjectPool::me && !poolReady) {
        // The index is the piece colour, 0 to 4, and selects that colour's burst template.
        for (int color = 0; color < 5; ++color) ObjectPool::me->Preload(MoveRules::BurstTemplates()[color], kBurstsPerColour);
        if (AndroidCallBack::isIbu) ObjectPool::me->Preload(setup_.football_Effect, kBurstsPerColour);
        poolReady = true;
    }
    ApplyCurrencyArt();
    ChangeIbu();
    hud_.ShowFirstWithdrawal(Svc().Prefs().GetInt(PrefKey::shoutiHaveTxCompleted, 0) == 1);
    if (AndroidCallBack::Instance) AndroidCallBack::Instance->SetCoins();
    // First frame after the first entry: remember that the board was shown once;
    // on later runs a saved game resumes.
    engine::PrefStore& prefs = Svc().Prefs();
    // The mark does not decide whether a game resumes; together with a score it serves the warning
    // below.
    const bool firstStart = prefs.GetString(PrefKey::IsOneShowContineue) != "true";
    if (firstStart) prefs.SetString(PrefKey::IsOneShowContineue, "true");
    // A saved score waits for the continue dialog to build the board, so it
    // resumes even when the store lost the mark of an earlier start.
    if (firstStart && T::score > 0) {
        engine::Log::Warning("stored \"Score\" " + std::to_string(T::score) +
                             " without \"IsOneShowContineue\": the saved game resumes");
    }
    // InitGame builds no board for a score other than zero, so this dialog is what leads to one.
    if (T::score > 0) LoadGameView(BoardDialogs::kContinueGame);
    // May start before there is a board, since the coroutine itself waits for isFinishXiaLuo
    // before it asks the host.
    StartCoroutine(AskLeftOverLevelReward());
}

// The quiet lookup: null for an empty path as for a missing node, and no log.
engine::Node* StarGameMainView::FindPart(const std::string& path) const { return path.empty() ? nullptr : GetNode().Find(path); }

// An empty path means the layout does without the part, which is no error. Just a path that is
// given but leads nowhere is logged.
engine::Node* StarGameMainView::LayoutPart(const std::string& path) const {
    engine::Node* found = FindPart(path);
    if (!found && !path.empty()) engine::Log::Error("board screen layout lacks '" + path + "'");
    return found;
}

// A node that exists but has no Text gives null without a log.
engine::Text* StarGameMainView::LayoutText(const std::string& path) const {
    engine::Node* node = LayoutPart(path);
    return node ? node->GetComponent<engine::Text>() : nullptr;
}

// A context of another type leaves m_context null and no game is built. The level builders use
// m_context without a check, so they must not run in that state.
void StarGameMainView::OnEnter(BaseContext& context) {
    AnimateView::OnEnter(context);
    m_context = dynamic_cast<StarGameMainContext*>(&context);
    if (m_context) InitGame();
}

void StarGameMainView::InitGame() {
    engine::PrefStore& prefs = Svc().Prefs();
    // Stays open until the method returns, so it also spans the batch that the level build opens
    // itself.
    engine::PrefStore::Batch batch(prefs);  // the level build's writes in one commit
    // First, because the choices below are made on T's fields.
    T::Load(prefs);
    // Has to precede the build, which moves the holder to kOffScreenX.
    RememberRestingPositions();
    // Bounded by the score: fewer pieces than points.
    judgeDeleteStar = engine::ReadIntInRange(prefs, PrefKey::JudgeDeleteStar, 0, 0, T::maxScore);
    starColorList = {};
    // A stored number other than zero sets startGuild. Zero is replaced by 1 and saved, so the
    // next load takes the first branch.
    if (T::newplayerGuildNum != 0) {
        T::startGuild = 1;
    } else {
        T::newplayerGuildNum = 1;
        prefs.SetInt(PrefKey::NewplayerGuildNum, 1);
    }
    isGameOver = false;
    ShowPropCounts();
    CheckDaoJuCount();
    ShowYuE();
    // A new run puts level 1 in all three places; otherwise the saved level goes into the context
    // first and T copies it from there.
    if (T::isStart) {
        m_context->level = 1;
        T::reportlevel = 1;
        T::level = 1;
    } else {
        TakeSavedLevel();
        T::level = m_context->level;
    }
    // Before the build, because ResetGame goes through changeStarList to show the chooser pieces.
    MakeColourChooser();
    // With a saved score the board is left to the continue dialog. At zero, a player with no
    // balance gets the fixed layout 1 and one with a balance gets a random board.
    if (T::score == 0) {
        if (T::playerYuE == 0.0f) {
            ReadCSVResetGame(1);
            isfirstspicellevel = true;
        } else {
            ResetGame();
        }
    }
}

void StarGameMainView::RememberRestingPositions() {
    // At kOffScreenX the holder is still waiting for its slide. Taking that as the resting place
    // would make XiaLuo slide the board to a spot off the screen.
    if (allStar && allStar->rect.anchoredPosition.x != kOffScreenX) allStarRest = allStar->rect.anchoredPosition;
}

// Runs on each InitGame, so the pieces of an earlier call are removed before five new ones are
// made, one per colour.
void StarGameMainView::MakeColourChooser() {
    if (!changeStarRoot) return;
    auto& scene = GetScene();
    for (std::size_t i = 0; i < changeStarRoot->ChildCount(); ++i) scene.Destroy(*changeStarRoot->Child(i));
    // The list holds bare pointers to the pieces just given up for destruction, so it must not
    // keep them.
    changeStarList.clear();
    for (int color = 0; color < 5; ++color) {
        engine::Node* piece = Svc().Layouts().Instantiate(setup_.starTemplate1, *changeStarRoot);
        Star* star = piece ? piece->GetComponent<Star>() : nullptr;
        if (!star) {
            engine::Log::Error("chooser piece template '" + setup_.starTemplate1 + "' has no Star");
            // Each round uses the same template, so the other colours would fail too. The list may
            // therefore hold fewer than five pieces.
            break;
        }
        star->SetColor(color);
        if (engine::PressTarget* press = star->GetButton()) press->onDown = [this, star] { OnClickChooser(*star); };
        changeStarList.push_back(star);
    }
    changeStarRootRest = changeStarRoot->rect.anchoredPosition;
    if (closerAllS) closerAllSRest = closerAllS->rect.anchoredPosition;
    if (AllColorS) {
        AllColorS->SetActive(false);
        AllColorSX = AllColorS->Size().x;
        AllColorSY = AllColorS->Size().y;
    }
}

void StarGameMainView::StartMusicIfOn() {
    if (T::musicOn) T::PlayMusic(Svc().Sound());
}

// Both builders call this before they create pieces: it empties starList, which CreatePiece fills,
// so a later call would lose track of the new board.
void StarGameMainView::ResetLevelState() {
    scoresInFlight = 0;
    moveWrites.reset();
    // A wait left over from the passed level could otherwise end during the new one and skip it.
    StopRewardDialogWait();
    isGameOver = false;
    isTarget = false;
    iscanOnclickDJ = true;
    isshowhbPanle = false;
    isOneStar = false;
    emptyLine = 0;
    // Taken from the scene's clock, so a duration measured against it must use the same clock.
    levelStartTime = GetScene().GetClock().Now();
    T::finishLevel = false;
    starList.clear();
    tipList.clear();
    endList.clear();
    SetShown(WMGG, false);
    if (JDT) JDT->fillAmount = 0.0f;
    canAddFill = true;
    ResetShowStar();
    chuizi = false;
    isChange = false;
    SetShown(chuiziDJ, false);
    SetShown(AllColorS, false);
    ischeckok = true;
}

// The flags go with the nodes: resetting one without the other would leave them in disagreement
// about what is shown.
void StarGameMainView::ResetShowStar() {
    SetShown(showstar_1, false);
    SetShown(showstar_2, false);
    shownStar1 = shownStar2 = false;
    SetBarReward(false);
}

void StarGameMainView::SetShown(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

void StarGameMainView::SetText(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}

// curLevelFinishScore must be up to date before the call; the cast drops any fraction. The score
// shown is the context's, not T's.
void StarGameMainView::ShowLevelTexts() {
    SetText(txtTargert, std::to_string(static_cast<int>(curLevelFinishScore)));
    SetText(txtCurScore, std::to_string(m_context->score));
    SetText(txtNextLevel, std::to_string(m_context->level));
    hud_.ShowLevel(m_context->level);
}

void StarGameMainView::ShowTargetDisplays() {
    SetShown(targetScore, true);
    SetShown(targetFinish, false);
    SetShown(targetBox, true);
    SetShown(curScore, true);
}

// Overwrites the cell without destroying what is in it, so the builders call ClearCell first.
// Returns null, with the cell unchanged, when the board holder or the piece template is missing.
Star* StarGameMainView::CreatePiece(int column, int row, int color) {
    if (!starRoot) return nullptr;
    engine::Node* node = Svc().Layouts().Instantiate(setup_.starTemplate, *starRoot);
    Star* star = node ? node->GetComponent<Star>() : nullptr;
    if (!star) {
        engine::Log::Error("piece template '" + setup_.starTemplate + "' has no Star");
        return nullptr;
    }
    node->SetName(std::to_string(column) + "_" + std::to_string(row));
    // Rows run downwards from 0 at the top: column 3, row 2 lies at x = 3 and y = -2 block widths,
    // under the name "3_2".
    node->rect.anchoredPosition = {static_cast<float>(column * blockWidth), static_cast<float>(-row * blockWidth)};
    node->scale = {1.0f, 1.0f};
    node->rotation = 0.0f;
    star->SetColor(color);
    star->SetIndex(column, row);
    if (engine::PressTarget* press = star->GetButton()) press->onDown = [this, star] { OnClickStar(*star); };
    // The array is indexed by row first, while the arguments name the column first.
    starsArr[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = star;
    starList.push_back(node->Ref());
    return star;
}

// Empties the cell but leaves the piece's node alive, unlike ClearCell, which destroys it as well.
void StarGameMainView::ForgetPiece(int column, int row) {
    starsArr[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = nullptr;
}

void StarGameMainView::ClearCell(int column, int row) {
    // A reference to the slot itself, so that setting it to null below empties the array's cell.
    Star*& cell = starsArr[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    if (cell) GetScene().Destroy(cell->GetNode());
    cell = nullptr;
}

// Builds the board from the text "stardate/<number>". The layout is read and parsed in full before
// the state is reset, so a bad file leads to ResetGame and not to a half-filled board.
void StarGameMainView::ReadCSVResetGame(int fileNumber) {
    engine::PrefStore::Batch batch(Svc().Prefs());
    ResetShowStar();
    std::string resource = "stardate/" + std::to_string(fileNumber);
    // Stands when there is no text to read; the parser is handed the same string for its own
    // reason.
    std::string error = "is missing";
    std::optional<LevelLayout> layout;
    if (auto text = Svc().Assets().ReadText(engine::AssetKind::Text, resource)) layout = ParseLevelLayout(*text, error);
    if (!layout) {
        // Rejected before any cell is touched: the player gets a random level instead.
        engine::Log::Error("level layout '" + resource + "' " + error + "; building a random level");
        ResetGame();
        return;
    }
    StartMusicIfOn();
    ResetLevelState();
    SetShown(GXGG_, false);
    SetShown(targetScore, true);
    SetShown(targetBox, true);
    SetShown(targetFinish, false);
    SetShown(curScore, true);
    for (int row = 0; row < hight; ++row) {
        for (int column = 0; column < width; ++column) {
            ClearCell(column, row);
            CreatePiece(column, row, (*layout)[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
        }
    }
    if (m_context->level == 1) {
        curLevelFinishScore = GameNumerical::GetFinishScore(1);
        ShowLevelTexts();
    }
    // The finished board waits out of sight until XiaLuo moves it to allStarRest.
    if (allStar) allStar->rect.anchoredPosition.x = kOffScreenX;
    engine::PrefStore& prefs = Svc().Prefs();
    prefs.SetInt(PrefKey::Level, m_context->level);
    prefs.SetInt(PrefKey::Score, SavedScore());
    MoveChangeColorPos();
    // After the loop, so that the pieces just created are the ones saved.
    SaveAllStarDate();
    SlideBoardIn();
    emptyLine = 0;
    ischeckok = true;
}

// Builds a random board for the context's level, so callers set that level first. It leaves the
// context's score alone, which lets ContineueGame keep the score and CXKS clear it beforehand.
void StarGameMainView::ResetGame() {
    engine::PrefStore::Batch batch(Svc().Prefs());
    StartMusicIfOn();
    ResetShowStar();
    ResetChangeColor();
    isshowhbPanle = false;
    for (Star* chooser : changeStarList) chooser->GetNode().SetActive(true);
    isfirstspicellevel = false;
    ResetLevelState();
    engine::PrefStore& prefs = Svc().Prefs();
    prefs.SetString(PrefKey::BoxExist, "true");
    // Before ShowLevelTexts, which prints this target.
    curLevelFinishScore = GameNumerical::GetFinishScore(m_context->level);
    ShowLevelTexts();
    SetShown(GXGG_, false);
    prefs.SetInt(PrefKey::Level, m_context->level);
    prefs.SetInt(PrefKey::Score, SavedScore());
    ShowTargetDisplays();

    // A fresh generator per level, seeded from the run's source so runs repeat.
    engine::Random colours(Svc().Rng().NextSeed());
    // Picks two different colours by removing the first from the choices. Range leaves out its
    // upper bound: drawing index 2 takes colour 2 and leaves 0, 1, 3, 4, where index 2 then means
    // colour 3.
    std::vector<int> palette = {0, 1, 2, 3, 4};
    int first = palette[static_cast<std::size_t>(colours.Range(0, 5))];
    palette.erase(std::find(palette.begin(), palette.end(), first));
    int second = palette[static_cast<std::size_t>(colours.Range(0, 4))];
    // Each cell draws 0 or 1 and takes the first or second colour accordingly, so the board has no
    // more than two colours.
    for (int row = 0; row < hight; ++row) {
        for (int column = 0; column < width; ++column) {
            ClearCell(column, row);
            CreatePiece(column, row, colours.Range(0, 2) == 0 ? first : second);
        }
    }
    if (allStar) allStar->rect.anchoredPosition.x = kOffScreenX;
    ischeckok = true;
    emptyLine = 0;
    // Written once; later levels find it set and leave it.
    if (prefs.GetString(PrefKey::FirstComeShowSpicelLevel).empty()) {
        prefs.SetString(PrefKey::FirstComeShowSpicelLevel, "ok");
    }
    MoveChangeColorPos();
    SlideBoardIn();
    SaveAllStarDate();
}

// Fills the context from the stored level and from T's score, so T::Load must have run. T::level
// is not touched here; InitGame and ContineueGame copy it over themselves.
void StarGameMainView::TakeSavedLevel() {
    engine::PrefStore& prefs = Svc().Prefs();
    m_context->level = engine::ReadIntInRange(prefs, PrefKey::Level, 1, 1, T::maxLevel);
    m_context->score = T::score;
    T::reportlevel = engine::ReadIntInRange(prefs, PrefKey::Reportlevel, T::reportlevel, 1, T::maxLevel);
}

// Goes on with the saved level and score but on a newly drawn board, since ResetGame picks new
// colours and replaces the pieces.
void StarGameMainView::ContineueGame() {
    TakeSavedLevel();
    T::level = m_context->level;
    curLevelFinishScore = GameNumerical::GetFinishScore(m_context->level);
    ShowLevelTexts();
    ResetGame();
}

// Starts over at level 1 with no score. The values are cleared before ResetGame, which builds for
// the context's level and stores the score.
void StarGameMainView::CXKS() {
    // The bonus of the lost game must not land on the new one.
    if (pendingBonus) StopCoroutine(pendingBonus);
    pendingBonus = 0;
    m_context->level = 1;
    m_context->score = 0;
    T::level = 1;
    T::score = 0;
    bonusDue = 0;
    engine::PrefStore& prefs = Svc().Prefs();
    // Encloses ResetGame's own batch, so the cleared score and the new board are stored together
    // and not one without the other.
    engine::PrefStore::Batch batch(prefs);  // with the new game's build
    prefs.SetInt(PrefKey::Score, 0);
    prefs.SetInt(PrefKey::Level, 1);
    T::reportlevel = 1;
    prefs.SetInt(PrefKey::Reportlevel, 1);
    ResetGame();
}

void StarGameMainView::JXYX() {
    // First, so that SelectReset finds the saved level and score in the context.
    TakeSavedLevel();
    SelectReset();
}

void StarGameMainView::SlideBoardIn() {
    // A view that is not active starts no slide: the holder stays where the builder put it, and
    // isFinishXiaLuo is not set from here.
    if (IsActiveAndEnabled()) StartCoroutine(XiaLuo());
}

engine::Task StarGameMainView::XiaLuo() {
    co_await engine::WaitSeconds(0.01);
    // Not awaited: the taps are released and isFinishXiaLuo is set as the 0.25 s slide begins, not
    // when it ends. AskLeftOverLevelReward waits for that flag before it asks the host.
    if (allStar) engine::DoAnchorPos(*allStar, allStarRest, 0.25);
    tapLock_.Release();
    isFinishXiaLuo = true;
}

