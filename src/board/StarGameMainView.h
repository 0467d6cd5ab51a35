// The board screen: the 10 x 10 grid of pieces, the score and level of the
// current game, the level builders, the move (pops, scores, praise, settling),
// the level end with its bonus and pass sequence, the save, the idle hint and
// the board's dialogs. Panels reach it as the GameService it registers.
// Its operations are spread over StarGameMainView*.cpp by concern.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/BoardHud.h"
#include "board/ColourGrid.h"
#include "board/Compaction.h"
#include "board/LevelLayoutFile.h"
#include "board/Props.h"
#include "engine/scene/PressLock.h"
#include "board/StarColor.h"
#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/prefs/PrefStore.h"
#include "host/HostCallbacks.h"
#include "host/T.h"
#include "views/BaseView.h"
#include "views/BoardDialogs.h"
#include "views/GameService.h"

namespace engine {
class Scene;
class Image;
class Node;
class Services;
class Text;
}
class Star;

class StarGameMainView : public StackedScreenView, public GameService {
public:
    // Layout paths of the screen's parts and its templates, relative to the view.
    struct Setup {
        std::string starTemplate = "Prefab/Star";
        std::string starTemplate1 = "Prefab/ChooserStar";
        std::string allStar = "Star";
        std::string starRoot = "Star/StarRoot";
        std::string txtNextLevel, txtTargert, txtCurScore;
        std::string targetScore, targetBox, curScore, targetFinish, GXGG_;
        std::string JDT, showstar_1, showstar_2;
        std::string AllColorS, changeStarRoot, closerAllS;
        // The hammer: the icon over the aimed piece and the hit effect's template.
        std::string chuiziDJ;
        std::string Bao = "Prefab/Effect/Bao";
        // The prop buttons by prop type; each has a count badge "Badge" with its "Badge/Count"
        // and a watch-a-video marker "Video" shown while the stock is empty.
        std::array<std::string, 4> propButtons;
        std::string boxrootname;
        // Move effects: the floating score, the praise banner and its backdrop with their start marks.
        std::string numberItem = "Prefab/NumberItem";
        std::string greatImg = "Prefab/PraiseBanner";
        std::string ImgBg = "Prefab/PraiseBg";
        std::string greatImgorigin, ImgBgorigin;
        std::string Txtbg;
        std::vector<std::string> txtImg;
        std::vector<std::string> praiseWords;  // the string-table key of the word on each banner
        // Level end: the pass banner, the bonus texts, the cup toast.
        std::string WMGG, dixiao, jiangli, jiangliEnd;
        std::string fakeTipPanel = "FakePart/FakeToastPanel";
        // The settings button.
        std::string settingBtn;
        // The progress bar's reward animation, played while the bar is full.
        std::string hbAni;
        // The level display, hidden in cash mode; cash mode's own level text.
        std::string levelPart = "Level";
        std::string txtIbuLevel;
        // Cash mode: the two money texts, the objects shown only in cash mode
        // (entries 7, 8 and 9 are left as they are outside it), the object hidden
        // outside it, and the host's buttons.
        std::string goldTxt, goldTxt2;
        std::vector<std::string> IbuObject;
        std::string deleteStar;
        std::string showtiBtn, dailiangBtn, goTiXian;
        // Cash mode: the envelope balance, a button to the yuan withdrawal screen, and its text.
        std::string yuE = "YuE";
        std::string yuETxt = "YuE/Value";
        // The cash display, which opens the cash withdrawal screen, and the
        // videos that screen asks for before the first withdrawal.
        std::string goCashScreen;
        int videoCount = 3;
        // Currency art: the images that take the coin and the box pictures.
        std::vector<std::string> changeCoinImg, changeBoxImg;
        std::string aedCoinSp, aedBoxSp, rpCoinSp, rpBoxSp;
        // The football flight: its target and the football template.
        std::string footballFlyTarget = "FakePart/FakeBtn/FootballIcon";
        std::string football_Effect = "FootBallImg";
        // The special-level panel and its button.
        std::string SpecelLevelView;
        static Setup FromLayout(const nlohmann::json& fields);
    };

    explicit StarGameMainView(Setup setup) : setup_(std::move(setup)) { tapLock_.TryTake(); }
    ~StarGameMainView() override;

    static inline StarGameMainView* Instance = nullptr;
    static constexpr int width = 10;
    static constexpr int hight = 10;
    static constexpr float kOffScreenX = -1200.0f;  // the board holder's place before it slides in

    // What the driver, the tests and the benchmarks read of the board, and set up.
    // The pieces by [row][column].
    const Grid<Star>& Pieces() const { return starsArr; }
    // The pieces the idle hint shows.
    const std::vector<Star*>& HintedPieces() const { return tipList; }
    StarGameMainContext* Context() const { return m_context; }
    float TargetScore() const { return curLevelFinishScore; }
    // Taps on pieces are accepted: no move, prop removal or level build holds the tap lock.
    bool isCanClick() const { return !tapLock_.Held(); }
    bool GameIsOver() const { return isGameOver; }
    int EmptyLine() const { return emptyLine; }
    // One entry per piece on the board.
    const std::vector<engine::NodeRef>& PieceList() const { return starList; }
    // The account's gold as the host's login gave it.
    int LoginGold() const { return player_Gold; }
    // Test aids: the level's target score; the idle hint's count starts again, as after a move.
    void SetTargetScore(float target) { curLevelFinishScore = target; }
    void RestartIdleCount() { ischeck = 0.0f; }
    // Test aids: the idle hint on these pieces; the cell forgets its piece, as a removal does before the fall.
    void HintPieces(std::vector<Star*> pieces);
    void ForgetPiece(int column, int row);

    // The HUD's parts as found from the layout; a test without the layout gives its own.
    const BoardHud::Parts& HudParts() const { return hud_.Shown(); }
    void UseHudParts(BoardHud::Parts parts) { hud_ = BoardHud(std::move(parts)); }

    // View stack.
    void OnEnter(BaseContext& context) override;

    // Level setup.
    void InitGame();
    void ReadCSVResetGame(int fileNumber);
    void ResetGame();
    void ContineueGame() override;
    void CXKS() override;
    void JXYX() override;
    void SelectReset() { ResetGame(); }

    // A press on a board piece: a group of two or more pops, scores and settles.
    void OnClickStar(Star& piece);
    // The pieces of the group a tap at (column, row) removes, in their popping order; none for an empty cell.
    std::vector<Star*> GroupAt(int column, int row) const;
    void FinishTargetScoreEvent();

    // Level end: true when no group of two is left.
    bool CheckGameOver();
    void GameOver();
    // Pass or fail, against the score before the end bonus.
    void ShowGameOverTips();
    // Loads the next level when a pass sequence asked for it; the host's answer
    // to its reward dialog (cash mode) calls this too.
    void NextLevelEvent() override;
    // Ends the wait for the host's answer to its reward dialog.
    void StopRewardDialogWait();
    // The host has answered a level's reward request (its level reward, or its
    // coins in the game's reward dialog, whose OK goes on): the wait ends and
    // the stored request is settled.
    void LevelRewardAnswered() override;
    void LevelPassRewarded() override { isguoguan = false; }

    // The idle hint on the largest group, after a 2 s wait.
    void CheckTipsMax();

    // The board's dialogs by index, as the host and the other screens name them;
    // the dialog host makes each on first use and reopens it afterwards.
    static constexpr const auto& panelList = BoardDialogs::kNames;
    // Opens the dialog at `index` of panelList; null (logged) when it cannot be made.
    engine::Node* LoadGameView(int index);

    // Cash mode on the screen: its objects shown, the level display hidden;
    // outside it the objects hidden (but entries 7, 8 and 9) and deleteStar.
    void ChangeIbu();
    // The money texts: the coin balance and its cash value.
    void ShowMoney(const std::string& coins, const std::string& cash) override;
    // The second money display (cash-mode object 1), hidden by the reward dialog while its coins fly.
    void ShowSecondMoney(bool shown) override;
    // Videos the cash screen asks for before the first withdrawal.
    int VideoCount() const override { return setup_.videoCount; }
    int Level() const override;
    int Score() const override { return T::score; }
    void TakeLoginGold(int gold) override { player_Gold = gold; }
    bool TakeFirstEnvelopeGuide() override { return std::exchange(loadPfhb, false); }
    // The first withdrawal is done: its button goes, the traffic-video button shows.
    void FirstWithdrawalDone();
    // The coin-pool button: reported, and the scene root's yesterday panel shown.
    void OpenYesterday();
    // Host callbacks addressed to the screen.
    void onPause();
    void onBackPressed(const std::string& type);
    void ExitGameCallBack();
    // Plays `count` coin sounds 0.13 s apart (only while sounds are on) and
    // shows the envelope balance as it now is.
    void RefreshYuE(double startValue, double endValue, double time, int count) override;
    // The envelope balance display: T::playerYuE in yuan.
    void ShowYuE();
    // The first-envelope guide is pending from now on: the plain envelope dialog ends it.
    void AwaitFirstEnvelopeGuide() { loadPfhb = true; }
    // The football flight of a move's footballs to the target (cash mode).
    void FlyFootballEffect();
    // The settings button: opens the settings dialog unless a level is being
    // finished or the dialog is already open.
    void OpenSetting();

    // Compaction after removals.
    void UpAndDownCheck();
    void LeftAndRightCheck();
    void HideTip(Star& piece);

    // The board's layout as saved JSON ("StarColorDate").
    void SaveAllStarDate();
    // The carried score as stored: with an end bonus the level end has
    // decided but not yet shown, so the bonus is stored with its level.
    int SavedScore() const { return T::score + bonusDue; }
    // Rebuilds the board from "StarColorDate" (a random level when it is unreadable).
    void ReadJsonStarColor();
    void ReadBoxJson();

    // The four prop buttons (the explanation dialog's confirm runs them too).
    void DeleteStarBtn();
    void ZDStarBtnVoid();
    void ExchangeStar();
    void ChangeColor();
    // The button action of a prop.
    void PropAction(PropType type);
    // Piece presses while hammer or colour-change mode is on.
    void OnClickChuiZi(Star& piece);
    void OnClickChangeColor(Star& piece);
    // A chooser piece pressed: repaints the target piece and spends the prop.
    void OnClickChooser(Star& chooser);
    // Removes the pieces with scoring, like a tapped group in that order.
    void DeleteColorStar(std::vector<Star*>& pieces, double delayTime, int index);
    void SeletColor(const Star& star);
    // Places the chooser next to the piece and shows the colours it may take.
    void ChangeStarJudgePos(Star& piece);
    // Size the chooser for the level's palette.
    void ResetChangeColor();
    void MoveChangeColorPos();
    void CloseAllStar();
    // The colours the chooser offers while it is shown (else none).
    std::vector<int> OfferedColours() const;
    bool ChooserShown() const;
    // The chooser's piece of `colour` while it is offered, else null.
    const engine::Node* ChooserPiece(int colour) const;

    // Prop modes: the hammer's, the colour change's, and the piece the hammer aims at.
    bool HammerMode() const { return chuizi; }
    bool ColourChangeMode() const { return isChange; }
    const engine::NodeRef& HammerAim() const { return chuiziDaoJu; }

    // Prop stock: every grant adds one through these, each shows and saves the new count.
    void AddPropNum(PropType type) override;
    // A grant in two steps, for a flight that shows it after it is stored: the
    // stock and its key, then the button as the stock now is.
    void StorePropGrant(PropType type);
    void ShowPropGrant(PropType type);
    void AddChangeColorNum() { AddPropNum(PropType::Colour); }
    void AddExchangeStarNum() { AddPropNum(PropType::Shuffle); }
    void AddDeleteStarNum() { AddPropNum(PropType::Hammer); }
    void AddZDStarNum() { AddPropNum(PropType::Bomb); }
    // A use: one less, saved; an empty stock shows the video marker.
    void SpendProp(PropType type);
    // Every prop whose stock is exactly 0 shows its video marker instead of its count.
    void CheckDaoJuCount();
    // The prop's button node (the grant flight's target); null when the layout lacks it.
    engine::Node* PropButtonNode(PropType type) const;

    void ShowStar(float value);
    void ResetShowStar();
    // The progress bar's reward animation: played while the bar is full.
    void SetBarReward(bool on);

    // A benchmark's aid: the board at rest with every prop button open, as after the slide-in.
    void OpenEveryProp();
    // A test's aid: the prop buttons shut, as while a removal's pieces pop.
    void ShutPropButtons() { iscanOnclickDJ = false; }

    // The grid as ten strings of '0'..'4' and '.', row 0 first.
    std::array<std::string, 10> GridRows() const;
    // Replaces the board's pieces with the given rows (a test aid); false on bad
    // rows. With `keepMatching` a piece already of the wanted colour stays.
    bool ReplacePieces(const std::array<std::string, 10>& rows, bool keepMatching = false);

protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    // The move.
    engine::Task DelayDestoryStar(double delay, int index, engine::NodeRef piece, bool nowGame);
    void SelectEffect(const Star& piece);
    void DeleteStarScore(int index, const Star& piece);
    engine::Node* TakeScoreCopy();
    void PutScoreCopy(engine::Node& copy, engine::Text* text, engine::Color shown);
    void LandScore(int points);
    // Commits the move's writes once its board is saved and its last score landed.
    void EndMoveWritesWhenOver();
    // The board goes (a quit, a new scene) during a move: the move's result is
    // decided at its press, so it is stored whole instead of in part.
    void FinishMoveWrites();
    void SaveBoard(const Grid<Star>& grid);
    void FillProgressBar();
    engine::Task Check(double waitetime);
    // A removal that scores (a tapped group, the hammer, the bomb) holds its keys
    // and the prop's stock from now until it is over.
    void BeginMoveWrites(const std::vector<Star*>& removed, const char* stockKey = nullptr);
    // Props.
    bool PropStart(PropType type);
    bool PropPressed(PropType type);
    bool PropInStock(PropType type);
    void OpenPropExplanation(PropType type);
    void AimHammer(Star& piece);
    // The shuffle past its locks: the swaps from the stock, or its offer.
    void Shuffle();
    // The board's colours for its rules, and the pieces in the cells they name.
    ColourGrid Colours() const;
    Star* PieceAt(Cell cell) const;
    std::vector<Star*> PiecesAt(const std::vector<Cell>& cells) const;
    // Every piece, row by row from the top-left.
    std::vector<Star*> AllPieces() const;
    void HideHammer();
    void PlayHammerHit(const Star& piece);
    void SpendPropUse(PropType type, const char* useReport);
    void ClearHints();
    void LayOutChooser();
    bool ChooserOfFirstGame() const;
    void PlaceChooser(Star& piece);
    void ShowChooserColours(const Star& piece);
    void PlaySound(std::string_view path);
    static Star* StarOf(const engine::NodeRef& ref);
    void MoveTextBG();
    void MoveText(int index);
    void FloatBanner(engine::Node& copy);
    // The level end.
    void WriteNextBoardSave();
    engine::Task AddStarCanvasGroup(double delayTime);
    engine::Task DelayDestoryStarEnd(double waittime);
    engine::Task DiXiaoJiangLi(int count, double time);
    void WMGGVOid();
    engine::Task NextLevel(double waitime, bool isload);
    // A passed level's reward request to the host, kept in the store until its answer is taken.
    enum class RewardRequest { None = 0, Due = 1, Asked = 2 };
    RewardRequest StoredRewardRequest();
    void StoreRewardRequest(RewardRequest request);
    // Asks the host's reward dialog for a passed level and waits for its answer.
    void AskForLevelReward();
    // A host that never answers its reward dialog must not hold the game.
    engine::Task LoadNextLevelWithoutAnswer();
    // A request an earlier run stored: asked once the board is up, unless that run asked it.
    engine::Task AskLeftOverLevelReward();
    engine::Task AwardCupIfDue();
    void OpenGameOverView();
    engine::Task ShowHintAfterWait();
    void CancelHintWait();
    void RestoreFrom(const StarColorList& saved);

    void RememberRestingPositions();
    // The saved level, the carried score and the report counter, for continuing.
    void TakeSavedLevel();
    void ResetLevelState();
    void ShowLevelTexts();
    void ShowTargetDisplays();
    void ShowPropCounts();
    void MakeColourChooser();
    Star* CreatePiece(int column, int row, int color);
    void ClearCell(int column, int row);
    void MovePieceTo(Star& piece, int column, int row);
    void StartMusicIfOn();
    void SlideBoardIn();
    engine::Task XiaLuo();
    void SetText(engine::Text* text, const std::string& value);
    engine::Node* FindPart(const std::string& path) const;
    // The part the layout must have: a missing one is logged.
    engine::Node* LayoutPart(const std::string& path) const;
    engine::Text* LayoutText(const std::string& path) const;
    void SetShown(engine::Node* node, bool shown);
    engine::Services& Svc() const;

    Setup setup_;
    int blockWidth = 102;

    Grid<Star> starsArr{};
    StarGameMainContext* m_context = nullptr;
    float curLevelFinishScore = 0.0f;
    bool isGameOver = false;
    int emptyLine = 0;
    float ischeck = 0.0f;             // seconds without a move, towards the idle hint
    std::vector<engine::NodeRef> starList;
    std::vector<Star*> tipList;       // the hinted pieces
    // Prop modes.
    bool chuizi = false;              // hammer mode
    bool isChange = false;            // colour-change mode
    engine::NodeRef chuiziDaoJu;      // the piece the hammer aims at
    // Taken by a tapped move and by the hammer's and the bomb's removals until their settle step ends,
    // and from the board's making until it slides in; a level end keeps it.
    engine::PressLock tapLock_;
    bool iscanOnclickDJ = true;       // the shuffle may start (no move's fall is under way)
    bool isFinishXiaLuo = false;      // the board has slid in (the prop buttons wait for it)
    engine::PressLock isNowExchangeStar;  // held for 2 s after a shuffle
    // The level under way.
    bool isguoguan = false;           // it has passed and its reward is not yet taken
    int player_Gold = 0;
    bool loadPfhb = false;            // the first-envelope guide is pending
    bool isTarget = false;            // its target score is reached
    bool isspecillevel = false;       // the special first level
    bool isfirstspicellevel = false;
    bool isOneStar = false;           // its first move was made
    bool canAddFill = true;           // the progress bar has yet to fill
    bool ischeckok = false;           // the idle hint may count
    bool isLoadNextLevel = false;
    int judgeDeleteStar = 0;          // pieces removed, as "JudgeDeleteStar" counts them
    int currentLevelNumber = 0;       // the points of the level's moves
    int hbCount = 0;
    std::vector<Star*> endList;       // the pieces left at the level's end, cleared one by one
    // The save.
    StarColorList starColorList;
    std::string saveText;             // the last board save's text, its buffer reused
    // The move under way.
    bool isshowhbPanle = false;       // it removed the chest piece
    std::vector<engine::NodeRef> allFootBallEff;  // its footballs, made as its pieces pop
    // The colour change.
    int m_changeColor = 0;            // the colour picked last
    engine::NodeRef forwardStar;      // the piece highlighted for a colour change
    engine::NodeRef changeColor;      // the piece a colour pick repaints
    engine::Node* allStar = nullptr;
    engine::Node* starRoot = nullptr;
    engine::Text* txtNextLevel = nullptr;
    engine::Text* txtTargert = nullptr;
    engine::Text* txtCurScore = nullptr;
    engine::Node* targetScore = nullptr;
    engine::Node* targetBox = nullptr;
    engine::Node* curScore = nullptr;
    engine::Node* targetFinish = nullptr;
    engine::Node* GXGG_ = nullptr;
    engine::Image* JDT = nullptr;
    engine::Node* showstar_1 = nullptr;
    engine::Node* showstar_2 = nullptr;
    bool shownStar1 = false;
    bool shownStar2 = false;
    engine::Node* AllColorS = nullptr;
    engine::Node* changeStarRoot = nullptr;
    engine::Node* closerAllS = nullptr;
    engine::Node* chuiziDJ = nullptr;
    std::vector<Star*> changeStarList;  // the chooser's pieces, colours 0..4
    float AllColorSX = 0.0f;
    float AllColorSY = 0.0f;
    engine::Vec2 changeStarRootRest;
    engine::Vec2 closerAllSRest;
    struct PropButton {
        engine::Node* button = nullptr;
        engine::Node* video = nullptr;  // the watch-a-video marker of an empty stock
        engine::Node* badge = nullptr;  // the count's background, with the count as its child
        engine::Text* count = nullptr;
    };
    std::array<PropButton, 4> propButtons{};  // by prop type
    void FindPropButtons();
    void ShowPropCount(PropType type);
    engine::Node* WMGG = nullptr;
    engine::Text* dixiao = nullptr;
    engine::Text* jiangli = nullptr;
    engine::Text* jiangliEnd = nullptr;
    engine::Node* fakeTipPanel = nullptr;
    BoardHud hud_;
    engine::Node* footballFlyTarget = nullptr;
    // The HUD's start-up: parts found, buttons wired, routes and host callbacks taken.
    void FindHud();
    void WireHud();
    void LeaveHud();
    void ApplyCurrencyArt();
    // A popped piece's football, waiting for the move's flight.
    void MakeFootball(const Star& piece);
    engine::Task FootballFlight(std::vector<engine::NodeRef> footballs);
    struct Flight;
    static void FootballArrived(engine::Scene& scene, engine::Vec2 at, Flight& flight);
    engine::Task CoinSounds(int count);
    HostSubscriptions hostCallbacks;
    engine::Node* greatImgorigin = nullptr;
    engine::Node* ImgBgorigin = nullptr;
    engine::Vec2 allStarRest;
    engine::Vec2 jiangliEndRest;
    engine::Micros levelStartTime = 0;
    engine::CoroutineId pendingBonus = 0;  // a bonus still to land; a new game drops it
    int bonusDue = 0;                      // its points, from the level's decision until it lands
    engine::CoroutineId rewardDialogWait = 0;  // the wait for the host's answer to its reward dialog
    int scoresInFlight = 0;                // floating scores not yet added
    static constexpr std::size_t kSpareScores = 10;
    std::vector<engine::NodeRef> spareScores;  // landed floating scores, hidden, for the next pieces
    // A tapped move's own keys, held back from its press until it is over: one
    // commit per move instead of two per piece. A kill mid-move loses the whole
    // move, never half of it.
    std::optional<engine::PrefStore::Batch> moveWrites;
    bool moveSettled = false;  // the settle sequence of the move has ended
    int movePointsDue = 0;     // the move's points not yet landed
    int movePiecesDue = 0;     // its pieces not yet counted in "JudgeDeleteStar"
    engine::CoroutineId hintWait = 0;      // the 2 s before a hint shows
    bool poolReady = false;
};
