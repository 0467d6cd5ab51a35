#include "board/StarGameMainView.h"

#include <algorithm>

#include "board/GameNumerical.h"
#include "board/Star.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Scene.h"
#include "engine/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "host/T.h"

using engine::LayoutField::String;

namespace {
constexpr float kOffScreenX = -1200.0f;
}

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
    s.changeColorCount = String(f, "changeColorCount");
    s.exchangeStarCount = String(f, "exchangeStarCount");
    s.deleteStarCount = String(f, "deleteStarCount");
    s.zdstarCount = String(f, "zdstarCount");
    s.boxrootname = String(f, "boxrootname");
    return s;
}

StarGameMainView::~StarGameMainView() {
    if (Instance == this) Instance = nullptr;
}

engine::Services& StarGameMainView::Svc() const { return GetServices(); }

void StarGameMainView::Awake() {
    AnimateView::Awake();
    Instance = this;
    engine::Node& self = GetNode();
    auto node = [&](const std::string& path) -> engine::Node* {
        if (path.empty()) return nullptr;
        engine::Node* found = self.Find(path);
        if (!found) engine::Log::Error("board screen layout lacks '" + path + "'");
        return found;
    };
    auto text = [&](const std::string& path) { engine::Node* n = node(path); return n ? n->GetComponent<engine::Text>() : nullptr; };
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
    propCounts = {text(setup_.changeColorCount), text(setup_.exchangeStarCount), text(setup_.deleteStarCount),
                  text(setup_.zdstarCount)};
    if (!allStar || !starRoot) {
        engine::Log::Error("board screen layout has no board holder; the board cannot be shown");
    }
}

void StarGameMainView::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void StarGameMainView::Start() {
    // First frame after the first entry: remember that the board was shown once.
    engine::PrefStore& prefs = Svc().Prefs();
    if (prefs.GetString("IsOneShowContineue") != "true") prefs.SetString("IsOneShowContineue", "true");
}

void StarGameMainView::OnEnter(BaseContext& context) {
    AnimateView::OnEnter(context);
    m_context = dynamic_cast<StarGameMainContext*>(&context);
    if (m_context) InitGame();
}

void StarGameMainView::InitGame() {
    engine::PrefStore& prefs = Svc().Prefs();
    T::Load(prefs);
    RememberRestingPositions();
    judgeDeleteStar = prefs.GetInt("JudgeDeleteStar", 0);
    starColorList = {};
    if (T::newplayerGuildNum != 0) {
        T::startGuild = 1;
    } else {
        T::newplayerGuildNum = 1;
        prefs.SetInt("NewplayerGuildNum", 1);
    }
    isGameOver = false;
    ShowPropCounts();
    if (T::isStart) {
        m_context->level = 1;
        T::reportlevel = 1;
        T::level = 1;
    } else {
        m_context->level = prefs.GetInt("Level", 1);
        m_context->score = T::score;
        T::level = m_context->level;
        T::reportlevel = prefs.GetInt("Reportlevel", T::reportlevel);
    }
    MakeColourChooser();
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
    if (allStar && allStar->rect.anchoredPosition.x != kOffScreenX) allStarRest = allStar->rect.anchoredPosition;
}

void StarGameMainView::MakeColourChooser() {
    if (!changeStarRoot) return;
    auto& scene = GetScene();
    for (std::size_t i = 0; i < changeStarRoot->ChildCount(); ++i) scene.Destroy(*changeStarRoot->Child(i));
    for (int color = 0; color < 5; ++color) {
        engine::Node* piece = Svc().Layouts().Instantiate(setup_.starTemplate1, *changeStarRoot);
        if (!piece) break;
        if (auto* star = piece->GetComponent<Star>()) star->SetColor(color);
    }
    if (AllColorS) {
        AllColorS->SetActive(false);
        AllColorSX = AllColorS->Size().x;
        AllColorSY = AllColorS->Size().y;
    }
}

void StarGameMainView::StartMusicIfOn() {
    if (T::musicOn) T::PlayMusic(Svc().Sound());
}

void StarGameMainView::ResetLevelState() {
    isGameOver = false;
    isTarget = false;
    iscanOnclickDJ = true;
    isshowhbPanle = false;
    isOneStar = false;
    emptyLine = 0;
    levelStartTime = GetScene().GetClock().Now();
    T::finishLevel = false;
    starList.clear();
    tipList.clear();
    if (JDT) JDT->fillAmount = 0.0f;
    canAddFill = true;
    ResetShowStar();
    ischeckok = true;
}

void StarGameMainView::ResetShowStar() {
    SetShown(showstar_1, false);
    SetShown(showstar_2, false);
    shownStar1 = shownStar2 = false;
}

void StarGameMainView::SetShown(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

void StarGameMainView::SetText(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}

void StarGameMainView::ShowLevelTexts() {
    SetText(txtTargert, std::to_string(static_cast<int>(curLevelFinishScore)));
    SetText(txtCurScore, std::to_string(m_context->score));
    SetText(txtNextLevel, std::to_string(m_context->level));
}

void StarGameMainView::ShowTargetDisplays() {
    SetShown(targetScore, true);
    SetShown(targetFinish, false);
    SetShown(targetBox, true);
    SetShown(curScore, true);
}

void StarGameMainView::ShowPropCounts() {
    const std::array<int, 4> counts = {T::changeColor, T::exchangeStar, T::deleteStar, T::zdstar};
    for (std::size_t i = 0; i < counts.size(); ++i) SetText(propCounts[i], std::to_string(counts[i]));
}

Star* StarGameMainView::CreatePiece(int column, int row, int color) {
    if (!starRoot) return nullptr;
    engine::Node* node = Svc().Layouts().Instantiate(setup_.starTemplate, *starRoot);
    Star* star = node ? node->GetComponent<Star>() : nullptr;
    if (!star) {
        engine::Log::Error("piece template '" + setup_.starTemplate + "' has no Star");
        return nullptr;
    }
    node->SetName(std::to_string(column) + "_" + std::to_string(row));
    node->rect.anchoredPosition = {static_cast<float>(column * blockWidth), static_cast<float>(-row * blockWidth)};
    node->scale = {1.0f, 1.0f};
    node->rotation = 0.0f;
    star->SetColor(color);
    star->SetIndex(column, row);
    starsArr[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = star;
    starList.push_back(node->Ref());
    return star;
}

void StarGameMainView::ClearCell(int column, int row) {
    Star*& cell = starsArr[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    if (cell) GetScene().Destroy(cell->GetNode());
    cell = nullptr;
}

void StarGameMainView::ReadCSVResetGame(int fileNumber) {
    ResetShowStar();
    std::string resource = "stardate/" + std::to_string(fileNumber);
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
    if (allStar) allStar->rect.anchoredPosition.x = kOffScreenX;
    engine::PrefStore& prefs = Svc().Prefs();
    prefs.SetInt("Level", m_context->level);
    prefs.SetInt("Score", T::score);
    SaveAllStarDate();
    SlideBoardIn();
    emptyLine = 0;
    ischeckok = true;
}

void StarGameMainView::ResetGame() {
    StartMusicIfOn();
    ResetShowStar();
    if (AllColorS) AllColorS->SetSize({AllColorSX, AllColorSY});
    if (changeStarRoot) changeStarRoot->SetSize({AllColorSX, AllColorSY});
    isshowhbPanle = false;
    if (changeStarRoot) {
        for (std::size_t i = 0; i < changeStarRoot->ChildCount(); ++i) changeStarRoot->Child(i)->SetActive(true);
    }
    isfirstspicellevel = false;
    ResetLevelState();
    engine::PrefStore& prefs = Svc().Prefs();
    prefs.SetString("BoxExist", "true");
    curLevelFinishScore = GameNumerical::GetFinishScore(m_context->level);
    ShowLevelTexts();
    SetShown(GXGG_, false);
    prefs.SetInt("Level", m_context->level);
    prefs.SetInt("Score", T::score);
    ShowTargetDisplays();

    // A fresh generator per level, seeded from the run's source so runs repeat.
    engine::Random colours(Svc().Rng().NextSeed());
    std::vector<int> palette = {0, 1, 2, 3, 4};
    int first = palette[static_cast<std::size_t>(colours.Range(0, 5))];
    palette.erase(std::find(palette.begin(), palette.end(), first));
    int second = palette[static_cast<std::size_t>(colours.Range(0, 4))];
    for (int row = 0; row < hight; ++row) {
        for (int column = 0; column < width; ++column) {
            ClearCell(column, row);
            CreatePiece(column, row, colours.Range(0, 2) == 0 ? first : second);
        }
    }
    if (allStar) allStar->rect.anchoredPosition.x = kOffScreenX;
    ischeckok = true;
    emptyLine = 0;
    if (prefs.GetString("FirstComeShowSpicelLevel").empty()) prefs.SetString("FirstComeShowSpicelLevel", "ok");
    SlideBoardIn();
    SaveAllStarDate();
}

void StarGameMainView::TakeSavedLevel() {
    engine::PrefStore& prefs = Svc().Prefs();
    m_context->level = prefs.GetInt("Level", 1);
    m_context->score = T::score;
    T::reportlevel = prefs.GetInt("Reportlevel", T::reportlevel);
}

void StarGameMainView::ContineueGame() {
    TakeSavedLevel();
    T::level = m_context->level;
    curLevelFinishScore = GameNumerical::GetFinishScore(m_context->level);
    ShowLevelTexts();
    ResetGame();
}

void StarGameMainView::CXKS() {
    m_context->level = 1;
    m_context->score = 0;
    T::level = 1;
    T::score = 0;
    engine::PrefStore& prefs = Svc().Prefs();
    prefs.SetInt("Score", 0);
    prefs.SetInt("Level", 1);
    T::reportlevel = 1;
    prefs.SetInt("Reportlevel", 1);
    ResetGame();
}

void StarGameMainView::JXYX() {
    TakeSavedLevel();
    SelectReset();
}

void StarGameMainView::SlideBoardIn() {
    if (IsActiveAndEnabled()) StartCoroutine(XiaLuo());
}

engine::Task StarGameMainView::XiaLuo() {
    co_await engine::WaitSeconds(0.01);
    if (allStar) engine::DoAnchorPos(*allStar, allStarRest, 0.25);
    isCanClick = true;
    isFinishXiaLuo = true;
}

void StarGameMainView::OnClickStar(Star& piece) {
    if (!isCanClick) return;
    auto* group = GetDeleteStarList(piece.m_x, piece.m_y);
    engine::Log::Info("press on piece " + piece.GetNode().Name() + " at column " + std::to_string(piece.m_x) + ", row " +
                      std::to_string(piece.m_y) + ": group of " + std::to_string(group ? group->size() : 0));
}

std::vector<Star*>* StarGameMainView::GetDeleteStarList(int x, int y) {
    if (x < 0 || x >= width || y < 0 || y >= hight) return nullptr;
    Star* start = starsArr[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
    if (!start) return nullptr;
    checkList.clear();
    deleteList.clear();
    haveCheckedList.clear();
    deleteList.push_back(start);
    haveCheckedList.push_back(start);
    AddRoundCheckStar(x, y);
    while (!checkList.empty()) {
        Star* p = checkList.front();
        haveCheckedList.push_back(p);
        checkList.erase(checkList.begin());
        if (p->m_color == start->m_color) {
            deleteList.push_back(p);
            AddRoundCheckStar(p->m_x, p->m_y);
        }
    }
    return &deleteList;
}

void StarGameMainView::AddRoundCheckStar(int x, int y) {
    const int dx[] = {-1, 0, 1, 0};  // left, up, right, down
    const int dy[] = {0, -1, 0, 1};
    for (int i = 0; i < 4; ++i) {
        int nx = x + dx[i];
        int ny = y + dy[i];
        if (nx < 0 || nx >= width || ny < 0 || ny >= hight) continue;
        Star* n = starsArr[static_cast<std::size_t>(ny)][static_cast<std::size_t>(nx)];
        if (!n) continue;
        bool seen = std::find(haveCheckedList.begin(), haveCheckedList.end(), n) != haveCheckedList.end() ||
                    std::find(checkList.begin(), checkList.end(), n) != checkList.end();
        if (!seen) checkList.push_back(n);
    }
}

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

void StarGameMainView::HideTip(Star& piece) {
    if (std::find(tipList.begin(), tipList.end(), &piece) == tipList.end()) return;
    for (Star* hinted : tipList) hinted->ShowStarTip(false);
    tipList.clear();
}

void StarGameMainView::SaveAllStarDate() {
    starColorList.colorList.clear();
    engine::PrefStore& prefs = Svc().Prefs();
    for (int row = 0; row < hight; ++row) {
        for (int column = 0; column < width; ++column) {
            Star* piece = starsArr[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            if (!piece) continue;
            starColorList.colorList.push_back({row, column, piece->m_color});
            if (!setup_.boxrootname.empty() && piece->GetNode().Name() == setup_.boxrootname) {
                prefs.SetString("BoxSaveDate", ToJson(BoxColor{piece->m_x, piece->m_y}));
            }
        }
    }
    prefs.SetString("StarColorDate", ToJson(starColorList));
}

std::array<std::string, 10> StarGameMainView::GridRows() const {
    std::array<std::string, 10> rows;
    for (std::size_t row = 0; row < 10; ++row) {
        rows[row].resize(10, '.');
        for (std::size_t column = 0; column < 10; ++column) {
            if (const Star* p = starsArr[row][column]) {
                rows[row][column] = p->m_color >= 0 && p->m_color <= 9 ? static_cast<char>('0' + p->m_color) : '?';
            }
        }
    }
    return rows;
}

bool StarGameMainView::ReplacePieces(const std::array<std::string, 10>& rows) {
    for (const std::string& r : rows) {
        if (r.size() != 10 || r.find_first_not_of("01234.") != std::string::npos) return false;
    }
    for (int row = 0; row < hight; ++row) {
        for (int column = 0; column < width; ++column) {
            ClearCell(column, row);
            char ch = rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            if (ch != '.') CreatePiece(column, row, ch - '0');
        }
    }
    return true;
}
