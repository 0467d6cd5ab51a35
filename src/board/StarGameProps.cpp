// The four props on the board: the hammer smashes one aimed piece, the bomb
// removes the most common colour, the shuffle swaps the pieces in random
// pairs, the colour change repaints one piece from the chooser. Each button
// first explains its prop once, and an empty stock opens the prop's offer.
#include <algorithm>

#include "board/DaoJuTipView.h"
#include "board/PropCooldown.h"
#include "board/PropRules.h"
#include "board/Star.h"
#include "board/StarColor.h"
#include "board/StarGameMainView.h"
#include "engine/Services.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"
#include "host/AdUtility.h"
#include "host/PrefKeys.h"
#include "host/T.h"
#include "views/DialogHost.h"
#include "views/Singleton.h"
#include "views/WorldUnits.h"

namespace {
constexpr float kHammerRaise = 0.1f * kWorldUnit;
constexpr double kHitEffectLife = 0.6;    // the hit effect's particles live this long
constexpr float kChooserAbovePiece = 60.0f;  // the chooser's lower edge over the piece's centre
constexpr float kChooserMargin = 80.0f;      // kept from the screen's sides, room for the close control
constexpr const char* kJDSprites = "Image/JD/";
}  // namespace

// Turns a stored reference back into a piece, or null once the node has gone or is being
// destroyed. The highlighted, aimed and chosen pieces are kept as references and read through
// this.
Star* StarGameMainView::StarOf(const engine::NodeRef& ref) {
    engine::Node* node = ref.Get();
    return node && !node->IsDestroying() ? node->GetComponent<Star>() : nullptr;
}

void StarGameMainView::PlaySound(std::string_view path) {
    T::PlaySound(Svc().Sound(), path);
}

void StarGameMainView::PropAction(PropType type) {
    switch (type) {
        case PropType::Shuffle: ExchangeStar(); return;
        case PropType::Colour: ChangeColor(); return;
        case PropType::Hammer: DeleteStarBtn(); return;
        case PropType::Bomb: ZDStarBtnVoid(); return;
    }
}

// The common start of a button: true when the prop itself may act.
bool StarGameMainView::PropStart(PropType type) { return PropPressed(type) && !T::isnowGuoGuan && PropInStock(type); }

// False when the press is ignored, or when it only explains the prop (its first press ever).
bool StarGameMainView::PropPressed(PropType type) {
    if (!isFinishXiaLuo || tapLock_.Held()) return false;
    engine::PrefStore& prefs = Svc().Prefs();
    if (prefs.GetInt(InfoOf(type).firstUseKey) != 0) return true;
    // The flag is saved before the dialog opens, so the next press acts even if the explanation
    // could not be shown.
    prefs.SetInt(InfoOf(type).firstUseKey, 1);
    OpenPropExplanation(type);
    return false;
}

// The prop's sound; an empty stock opens the prop's offer instead (false).
bool StarGameMainView::PropInStock(PropType type) {
    // Plays before the stock is tested, so the press is heard even when it only opens the offer.
    PlaySound(type == PropType::Shuffle ? "Resources://Music/mofa" : "Resources://Music/button");
    if (PropStock(type) > 0) return true;
    LoadGameView(InfoOf(type).offerDialog);
    return false;
}

void StarGameMainView::OpenPropExplanation(PropType type) {
    DialogHost* dialogs = Singleton<DialogHost>::Instance();
    auto* tip = dialogs ? dialogs->OpenAs<DaoJuTipView>(DaoJuTipView::kName) : nullptr;
    if (!tip) {
        engine::Log::Error("the prop explanation dialog cannot be shown");
        return;
    }
    tip->DaoJuTip(InfoOf(type).explanationId);
}

void StarGameMainView::SpendPropUse(PropType type, const char* useReport) {
    // The stock must be lowered first, since the cooldown test below reads the new value. With one
    // use left it drops to 0 and the countdown starts; with two left nothing more happens.
    SpendProp(type);
    if (useReport) T::ReportUse(useReport, "1", "0", std::to_string(T::level), "0");
    // An emptied stock refills itself after its cooldown.
    if (PropStock(type) <= 0) {
        if (PropCooldown* cooldown = PropCooldown::Of(type)) cooldown->StartTime(cooldown->Duration());
    }
}

// --- hammer ---

void StarGameMainView::DeleteStarBtn() {
    // The button is a switch: one press arms the hammer and the next puts it away. The use is
    // spent only when the hammer strikes.
    if (!PropStart(PropType::Hammer)) return;
    // The hammer and the colour change are never armed together, as each button switches the other
    // off. OnClickStar would otherwise send every press to the colour change, which it tests
    // first.
    isChange = false;
    chuizi = !chuizi;
    SetShown(AllColorS, false);
    if (Star* highlighted = StarOf(forwardStar)) highlighted->StarTip(false);
    AdUtility::Report("props_click", "type", InfoOf(PropType::Hammer).reportName);
    if (!chuizi) {
        HideHammer();
        // Putting the hammer away also ends with the settle sequence, which saves the board if
        // play goes on.
        StartCoroutine(Check(0.1));
        return;
    }
    // Without a suggested aim the hammer stays armed, and the player's next press on a piece sets
    // the aim.
    if (const auto aim = PropRules::HammerAim(Colours(), T::startGuild == 0, Svc().Rng())) AimHammer(*PieceAt(*aim));
}

// Remembers the aimed piece and highlights it even if there is no hammer picture to place. Callers
// take the highlight off the previous piece first.
void StarGameMainView::AimHammer(Star& piece) {
    if (chuiziDJ) {
        chuiziDJ->SetActive(true);
        chuiziDJ->SetWorldPosition(piece.GetNode().WorldPosition() + engine::Vec2{0.0f, kHammerRaise});
    }
    chuiziDaoJu = piece.GetNode().Ref();
    piece.StarTip(true);
}

// Only changes what is seen. The chuizi flag is left to the caller, and the aimed reference stays
// as it was.
void StarGameMainView::HideHammer() {
    SetShown(chuiziDJ, false);
    if (Star* aimed = StarOf(chuiziDaoJu)) aimed->StarTip(false);
}

void StarGameMainView::OnClickChuiZi(Star& piece) {
    Star* aimed = StarOf(chuiziDaoJu);
    // Striking takes a press on the piece already aimed at; a press on another one just moves the
    // aim there. Pieces are compared by cell.
    if (!aimed || aimed->m_x != piece.m_x || aimed->m_y != piece.m_y) {
        if (aimed) aimed->StarTip(false);
        AimHammer(piece);
        return;
    }
    engine::PrefStore& prefs = Svc().Prefs();
    T::startGuild = 1;
    prefs.SetInt(PrefKey::StartGuild, 1);
    // Has to come before the use is spent, so that the lowered stock is written within the move's
    // span. The stock key is added for that reason.
    BeginMoveWrites({&piece}, InfoOf(PropType::Hammer).stockKey);
    SpendPropUse(PropType::Hammer, "boom");
    // The struck piece is about to be destroyed, and tipList must not keep a pointer to it.
    if (std::find(tipList.begin(), tipList.end(), &piece) != tipList.end()) ClearHints();
    starsArr[static_cast<std::size_t>(piece.m_y)][static_cast<std::size_t>(piece.m_x)] = nullptr;
    T::isDeleteCanvas = true;
    // Index 0 scores the piece like the first of a group. The delay lets the hit effect start
    // before the piece pops.
    StartCoroutine(DelayDestoryStar(0.15, 0, piece.GetNode().Ref(), true));
    PlayHammerHit(piece);
    if (piece.GetNode().Find("Box1")) StartCoroutine(NextLevel(0.0, false));
    tapLock_.TryTake();
    // By then the pop at 0.15 s and the half second of its floating score are over, so the board
    // settles after the points have landed.
    StartCoroutine(Check(1.0));
    chuizi = false;
    SetShown(chuiziDJ, false);
}

void StarGameMainView::PlayHammerHit(const Star& piece) {
    if (!starRoot) return;
    engine::Node* hit = Svc().Layouts().Instantiate(setup_.Bao, *starRoot);
    if (!hit) return;
    hit->SetWorldPosition(piece.GetNode().WorldPosition());
    GetScene().Destroy(*hit, kHitEffectLife);
}

// --- bomb ---

void StarGameMainView::ZDStarBtnVoid() {
    if (!PropStart(PropType::Bomb)) return;
    AdUtility::Report("props_click", "type", InfoOf(PropType::Bomb).reportName);
    // One snapshot serves both the choice of colour and the search for its cells, so the two
    // cannot disagree.
    const ColourGrid grid = Colours();
    const auto colour = PropRules::BombColour(grid);
    if (!colour) return;  // nothing on the board to remove
    std::vector<Star*> removed = PiecesAt(PropRules::CellsOfColour(grid, *colour));
    // The move is opened with the full list before any piece is popped, because the points still
    // due are worked out from its size.
    BeginMoveWrites(removed, InfoOf(PropType::Bomb).stockKey);
    SpendPropUse(PropType::Bomb, nullptr);
    DeleteColorStar(removed, 0.0, 0);
}

// Clears the cells at once and lets the pieces pop in turn, as a group move does. The index offset
// carries on the scoring order, so piece i scores as number index + i + 1.
void StarGameMainView::DeleteColorStar(std::vector<Star*>& pieces, double delayTime, int index) {
    const int n = static_cast<int>(pieces.size());
    for (int i = 0; i < n; ++i) {
        Star* piece = pieces[static_cast<std::size_t>(i)];
        starsArr[static_cast<std::size_t>(piece->m_y)][static_cast<std::size_t>(piece->m_x)] = nullptr;
        // Leaves the chest to Check, which opens it after the fall.
        if (piece->GetNode().Find("Box1")) isshowhbPanle = true;
        StartCoroutine(DelayDestoryStar(delayTime + 0.02 * i, index + i, piece->GetNode().Ref(), true));
        if (std::find(tipList.begin(), tipList.end(), piece) != tipList.end()) tipList.clear();
    }
    // Pops are 0.02 s apart and the wait allows 0.025 s each, so with no extra delay settling
    // follows the last pop. For 10 pieces that is 0.18 s and 0.25 s.
    StartCoroutine(Check(0.025 * n));
    // Still in time although Check has been started: Check waits before it reaches the release.
    tapLock_.TryTake();
}

// --- shuffle ---

void StarGameMainView::ExchangeStar() {
    // Uses PropPressed and not PropStart, because the stock is tested inside Shuffle and the
    // settling below has to run whatever that test says.
    if (!PropPressed(PropType::Shuffle)) return;
    // While a level finishes its own settle sequence runs; a second one would end it twice.
    if (T::isnowGuoGuan) return;
    // Stopped by its own lock or a removal under way, it still settles the board 2 s on.
    if (iscanOnclickDJ && !isNowExchangeStar.Held()) Shuffle();
    // Two seconds outlast the one-second swap tweens, so the pieces are at rest when the board is
    // checked.
    StartCoroutine(Check(2.0));
}

void StarGameMainView::Shuffle() {
    if (PropInStock(PropType::Shuffle)) {
        AdUtility::Report("props_click", "type", InfoOf(PropType::Shuffle).reportName);
        for (Star* piece : AllPieces()) piece->ShowStarTip(false);
        // The pairs are worked out once, before the first swap, and name cells rather than pieces.
        // Both cells of a pair must hold a piece, as both are used without a null test.
        for (const auto& [from, to] : PropRules::ShufflePairs(Colours(), Svc().Rng())) {
            Star* a = PieceAt(from);
            Star* b = PieceAt(to);
            // The grid and the indices must change together, since a press looks up its group by
            // the piece's own m_x and m_y. A piece going from column 1, row 2 to column 4, row 0
            // gets the index (4, 0).
            std::swap(starsArr[static_cast<std::size_t>(from.row)][static_cast<std::size_t>(from.column)],
                      starsArr[static_cast<std::size_t>(to.row)][static_cast<std::size_t>(to.column)]);
            a->SetIndex(to.column, to.row);
            b->SetIndex(from.column, from.row);
            // To the cells' own places: a piece may still be bouncing from the last fall.
            for (Star* p : {a, b}) {
                engine::DoAnchorPos(p->GetNode(), {static_cast<float>(p->m_x * blockWidth), static_cast<float>(-p->m_y * blockWidth)}, 1.0);
            }
        }
        CancelHintWait();
        tipList.clear();
        SpendPropUse(PropType::Shuffle, nullptr);
    }
    // Starts even when the stock was empty and only the offer opened, so another shuffle has to
    // wait 2 s in that case too.
    StartCoroutine(isNowExchangeStar.HoldFor(2.0));
}

// --- colour change ---

void StarGameMainView::ChangeColor() {
    if (!PropStart(PropType::Colour)) return;
    AdUtility::Report("props_click", "type", InfoOf(PropType::Colour).reportName);
    for (Star* piece : AllPieces()) piece->ShowStarTip(false);
    CancelHintWait();
    tipList.clear();
    // Takes the hammer off the board before its flag is cleared below, so that the aimed piece
    // does not keep its highlight.
    HideHammer();
    if (T::startGuild == 0) {
        T::startGuild = 1;
        Svc().Prefs().SetInt(PrefKey::StartGuild, 1);
    }
    chuizi = false;
    // A second press on the button closes the chooser without spending a use.
    isChange = !isChange;
    if (!isChange) {
        SetShown(AllColorS, false);
        if (Star* highlighted = StarOf(forwardStar)) highlighted->StarTip(false);
        return;
    }
    // A random piece of the grid is pre-selected.
    const auto picked = PropRules::RandomPiece(Colours(), Svc().Rng());
    if (!picked) return;
    Star* piece = PieceAt(*picked);
    SetShown(AllColorS, true);
    piece->StarTip(true);
    // Also makes this piece the one to repaint, so a colour can be chosen at once without pressing
    // a piece first.
    ChangeStarJudgePos(*piece);
    forwardStar = piece->GetNode().Ref();
}

void StarGameMainView::OnClickChangeColor(Star& piece) {
    Star* highlighted = StarOf(forwardStar);
    // Pressing the highlighted piece again keeps its highlight. Another piece takes the highlight
    // over, and the chooser is placed anew in both cases.
    if (!highlighted || highlighted->m_x != piece.m_x || highlighted->m_y != piece.m_y) {
        if (highlighted) highlighted->StarTip(false);
        piece.StarTip(true);
        forwardStar = piece.GetNode().Ref();
    }
    ChangeStarJudgePos(piece);
    changeColor = piece.GetNode().Ref();
}

void StarGameMainView::OnClickChooser(Star& chooser) {
    // Needs an open colour change and a target that still exists. Testing the target first means
    // no use is spent without a piece to repaint.
    if (!isChange || !StarOf(changeColor)) return;
    SeletColor(chooser);
    SpendPropUse(PropType::Colour, "changecolor");
}

void StarGameMainView::SeletColor(const Star& star) {
    PlaySound("Resources://Music/mofa");
    m_changeColor = star.m_color;
    SetShown(AllColorS, false);
    // Ends the mode, so the next press on the board is an ordinary move again.
    isChange = false;
    CancelHintWait();
    tipList.clear();
    Star* target = StarOf(changeColor);
    if (!target) return;
    target->SetColor(m_changeColor);
    if (engine::Node* chest = target->GetNode().Find("Box1")) {
        // A chest on the piece has a picture for each colour, so it must be changed along with the
        // piece.
        if (auto* image = chest->GetComponent<engine::Image>()) image->SetSprite(kJDSprites + ColourName(m_changeColor));
    }
    target->StarTip(false);
    // Nothing was removed, but the new colour can change which groups exist. Check tests for the
    // end of the game and, if play goes on, saves the repainted board.
    StartCoroutine(Check(0.2));
}

void StarGameMainView::CloseAllStar() {
    isChange = false;
    SetShown(AllColorS, false);
    if (Star* highlighted = StarOf(forwardStar)) highlighted->StarTip(false);
}

namespace {
// The chooser sized for the level's palette: its widths (parts of the full
// width) and how far its pieces move right.
struct ChooserLayout {
    // These defaults serve the palettes that ChooserLayoutFor does not single out, those of
    // neither 3 nor 4 colours.
    float panelWidth = 1.0f;
    float rootWidth = 0.75f;
    float shift = 10.0f;
};

// The first game is tested before the palette size and so wins over it. Otherwise, with a full
// width of 600, a palette of 3 gives a panel of 300 and a root of 180.
ChooserLayout ChooserLayoutFor(bool firstGame, int paletteSize) {
    if (firstGame) return {1.0f, 0.75f, 15.0f};
    if (paletteSize == 3) return {0.5f, 0.3f, 10.0f};
    if (paletteSize == 4) return {0.75f, 0.5f, 10.0f};
    return {};
}
}  // namespace

// Until the first random level the chooser is that of the first game.
bool StarGameMainView::ChooserOfFirstGame() const {
    // Any stored value other than "ok", including none at all, still counts as the first game.
    return isspecillevel || GetServices().Prefs().GetString(PrefKey::FirstComeShowSpicelLevel) != "ok";
}

// Puts the sizes and positions back to their resting values. MoveChangeColorPos adds its shifts to
// the current positions, so without this they would pile up from call to call.
void StarGameMainView::ResetChangeColor() {
    if (AllColorS) AllColorS->SetSize({AllColorSX, AllColorSY});
    if (changeStarRoot) {
        changeStarRoot->SetSize({AllColorSX, AllColorSY});
        changeStarRoot->rect.anchoredPosition = changeStarRootRest;
    }
    if (closerAllS) closerAllS->rect.anchoredPosition = closerAllSRest;
}

void StarGameMainView::MoveChangeColorPos() {
    ResetChangeColor();
    const bool firstGame = ChooserOfFirstGame();
    const int palette = PropRules::PaletteSize(firstGame, m_context ? m_context->level : 1);
    const ChooserLayout layout = ChooserLayoutFor(firstGame, palette);
    if (AllColorS) AllColorS->SetSize({AllColorSX * layout.panelWidth, AllColorSY});
    if (changeStarRoot) {
        changeStarRoot->SetSize({AllColorSX * layout.rootWidth, AllColorSY});
        changeStarRoot->rect.anchoredPosition.x += layout.shift;
    }
    // Colours count from 0, so a palette of 4 shows the chooser pieces 0 to 3.
    for (Star* chooser : changeStarList) chooser->GetNode().SetActive(chooser->m_color < palette);
    if (closerAllS) closerAllS->rect.anchoredPosition.x += 30.0f;
    // Comes last because it needs both the root's new width and the choice of visible pieces.
    LayOutChooser();
}

// The shown chooser pieces spread evenly over the root's width, centre to centre.
void StarGameMainView::LayOutChooser() {
    if (!changeStarRoot) return;
    std::vector<Star*> shown;
    for (Star* chooser : changeStarList) {
        // Tests the piece's own flag and not the hierarchy, so the pieces can be laid out while
        // the panel around them is hidden.
        if (chooser->GetNode().ActiveSelf()) shown.push_back(chooser);
    }
    const float span = changeStarRoot->Size().x;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // With a width of 300, four pieces land at -150, -50, 50 and 150. A single piece goes to
        // the middle, which also avoids dividing by zero.
        const float x = shown.size() == 1 ? 0.0f : -span / 2 + span * static_cast<float>(i) / static_cast<float>(shown.size() - 1);
        shown[i]->GetNode().rect.anchoredPosition = {x, 0.0f};
    }
}

// Sets the target, then the panel's place and then the colours. The layout must follow the
// colours, as it spreads only the pieces they leave active.
void StarGameMainView::ChangeStarJudgePos(Star& piece) {
    changeColor = piece.GetNode().Ref();
    PlaceChooser(piece);
    ShowChooserColours(piece);
    LayOutChooser();
}

void StarGameMainView::PlaceChooser(Star& piece) {
    if (!AllColorS || !AllColorS->Parent()) return;
    const engine::Vec2 at = piece.GetNode().WorldPosition() - AllColorS->Parent()->WorldPosition();
    float x = at.x + 80.0f;
    float y = at.y;
    // A piece high up gets the panel lower down, so that it does not run off the top.
    if (y > 400.0f) y -= 300.0f;
    const bool firstGame = isspecillevel || isfirstspicellevel;
    const int level = m_context ? m_context->level : 1;
    if (firstGame || level >= 5) {
        // Shifts the panel towards the middle when the piece is near a side. A piece at 250 starts
        // at 330 and ends at 80; one at -300 starts at -220 and ends at 30.
        float placed = x > 200.0f ? x - 250.0f : x;
        if (placed < -200.0f) placed = x + 250.0f;
        x = placed;
    } else {
        float placed = x > 400.0f ? x - 80.0f : x;
        if (placed < -400.0f) placed = x + 80.0f;
        x = placed;
    }
    // Over the piece, and never past the screen's sides.
    const engine::Vec2 size = AllColorS->Size();
    // Half the parent's width less the margin and half the panel: 1080 and 600 give 540 - 80 - 300
    // = 160. It must not be negative, as std::clamp needs its lower bound to be no greater than
    // the upper one.
    const float half = AllColorS->Parent()->Size().x / 2 - kChooserMargin - size.x / 2;
    x = std::clamp(x, -half, half);
    // Half the height is added because the position is taken as the panel's centre, while the gap
    // is measured to its lower edge.
    AllColorS->rect.anchoredPosition = {x, y + kChooserAbovePiece + size.y / 2};
}

void StarGameMainView::ShowChooserColours(const Star& piece) {
    // A piece outside the level's palette may take any of the palette's colours.
    const std::vector<int> offered =
        PropRules::OfferedColours(PropRules::PaletteSize(ChooserOfFirstGame(), m_context ? m_context->level : 1), piece.m_color);
    for (Star* chooser : changeStarList) {
        // Switches every chooser piece on or off, so what an earlier piece or MoveChangeColorPos
        // left visible does not carry over.
        chooser->GetNode().SetActive(std::find(offered.begin(), offered.end(), chooser->m_color) != offered.end());
    }
}

std::vector<int> StarGameMainView::OfferedColours() const {
    std::vector<int> offered;
    // A hidden chooser offers nothing, though its pieces may still have their own active flags
    // set.
    if (!ChooserShown()) return offered;
    for (const Star* chooser : changeStarList) {
        if (chooser->GetNode().ActiveSelf()) offered.push_back(chooser->m_color);
    }
    return offered;
}

bool StarGameMainView::ChooserShown() const { return AllColorS && AllColorS->ActiveInHierarchy(); }

const engine::Node* StarGameMainView::ChooserPiece(int colour) const {
    for (const Star* chooser : changeStarList) {
        // Looks at the whole hierarchy, so a piece in a closed panel is not returned. The result
        // is null when the colour is not on offer.
        if (chooser->m_color == colour && chooser->GetNode().ActiveInHierarchy()) return &chooser->GetNode();
    }
    return nullptr;
}

// Opens the gates tested by PropPressed and ExchangeStar. Stock, first-use flags and
// T::isnowGuoGuan are untouched, so an empty prop still opens its offer.
void StarGameMainView::OpenEveryProp() {
    tapLock_.Release();
    isFinishXiaLuo = true;
    iscanOnclickDJ = true;
    isNowExchangeStar.Release();
}
