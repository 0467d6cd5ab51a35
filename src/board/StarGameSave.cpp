// The board's save: its layout as JSON after every build and settled move, and
// the restore that rebuilds a board from it exactly as it was.
#include "board/GameNumerical.h"
#include "board/Star.h"
#include "board/StarGameMainView.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Scene.h"
#include "host/PrefKeys.h"
#include "host/T.h"

void StarGameMainView::SaveAllStarDate() { SaveBoard(starsArr); }

// Walks the grid row by row and records occupied cells only, so a cell without a record is an
// empty one. The list is a member that every save refills, hence the clear at the start.
void StarGameMainView::SaveBoard(const Grid<Star>& grid) {
    starColorList.colorList.clear();
    engine::PrefStore& prefs = Svc().Prefs();
    engine::PrefStore::Batch batch(prefs);
    for (int row = 0; row < hight; ++row) {
        for (int column = 0; column < width; ++column) {
            Star* piece = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            if (!piece) continue;
            // The row goes first here, so the record's x is the row and its y the column, the
            // reverse of the chest's record below. A piece at row 2, column 7 is kept as x 2, y 7,
            // and RestoreFrom turns that into CreatePiece(7, 2, colour).
            starColorList.colorList.push_back({row, column, piece->m_color});
            // The chest's column and row (its m_x and m_y on a settled board).
            if (!setup_.boxrootname.empty() && piece->GetNode().Name() == setup_.boxrootname) {
                prefs.SetString(PrefKey::BoxSaveDate, ToJson(BoxColor{column, row}));
            }
        }
    }
    WriteJson(starColorList, saveText);
    prefs.SetString(PrefKey::StarColorDate, saveText);
}

// Copies the stored chest position into the separate BoxX and BoxY preferences. Empty or
// unreadable text leaves both as they were.
void StarGameMainView::ReadBoxJson() {
    engine::PrefStore& prefs = Svc().Prefs();
    std::string text = prefs.GetString(PrefKey::BoxSaveDate, "");
    if (text.empty()) return;
    auto box = ParseBoxColor(text);
    if (!box) {
        engine::Log::Warning("saved chest position is unreadable: " + text);
        return;
    }
    engine::PrefStore::Batch batch(prefs);
    prefs.SetInt(PrefKey::BoxX, box->x);
    prefs.SetInt(PrefKey::BoxY, box->y);
}

void StarGameMainView::ReadJsonStarColor() {
    engine::PrefStore& prefs = Svc().Prefs();
    // The flag is kept as text, and its present value is passed as the default in the same form,
    // so a missing preference changes nothing. Stored text other than "True" reads as false.
    isspecillevel = prefs.GetString(PrefKey::Isspecillevel, isspecillevel ? "True" : "False") == "True";
    std::string text = prefs.GetString(PrefKey::StarColorDate);
    auto saved = ParseStarColorList(text);
    if (!saved) {
        engine::Log::Error("saved board \"StarColorDate\" is unreadable; building a random level");
        ResetGame();
        return;
    }
    RestoreFrom(*saved);
}

// Resets the level's state, brings labels and preferences in line with it, then empties the grid
// and places one piece per record before saving and sliding the board in.
void StarGameMainView::RestoreFrom(const StarColorList& saved) {
    engine::PrefStore::Batch batch(Svc().Prefs());  // the level, the score and the board save in one commit
    StartMusicIfOn();
    const bool chestPanel = isshowhbPanle;  // the restore keeps it, unlike the builders
    ResetLevelState();
    isshowhbPanle = chestPanel;
    // A special level shows the number before the stored one and takes that level's target: with
    // level 8 stored, both the label and the finish score use 7.
    const int shownLevel = isspecillevel ? m_context->level - 1 : m_context->level;
    curLevelFinishScore = GameNumerical::GetFinishScore(shownLevel);
    SetText(txtNextLevel, std::to_string(shownLevel));
    if (!isspecillevel) ReadBoxJson();
    SetText(txtTargert, std::to_string(static_cast<int>(curLevelFinishScore)));
    SetText(txtCurScore, std::to_string(m_context->score));
    ShowTargetDisplays();
    ResetChangeColor();
    MoveChangeColorPos();
    SetShown(GXGG_, false);
    engine::PrefStore& prefs = Svc().Prefs();
    prefs.SetInt(PrefKey::Level, m_context->level);
    prefs.SetInt(PrefKey::Score, SavedScore());
    // The save lists occupied cells only, so every cell is emptied first; otherwise old pieces
    // would stay where the save has none.
    for (int row = 0; row < hight; ++row) {
        for (int column = 0; column < width; ++column) ClearCell(column, row);
    }
    for (const StarColor& cell : saved.colorList) {
        ClearCell(cell.y, cell.x);  // a repeated cell keeps its last record
        CreatePiece(cell.y, cell.x, cell.color);
    }
    if (allStar) allStar->rect.anchoredPosition.x = kOffScreenX;
    // Saved from the rebuilt grid, so a cell recorded twice comes out as one record.
    SaveAllStarDate();
    SlideBoardIn();
    emptyLine = 0;
    ischeckok = true;
}

std::array<std::string, 10> StarGameMainView::GridRows() const { return RowsOf(Colours()); }

// Each character is one cell: '.' empties it and a digit is the piece's colour. The rows are
// checked before anything is touched, so a refusal leaves the board and its hints unchanged.
bool StarGameMainView::ReplacePieces(const std::array<std::string, 10>& rows, bool keepMatching) {
    if (!ColourGridFromRows(rows)) return false;
    ClearHints();  // the hinted pieces may be among those replaced
    const auto now = GridRows();
    for (std::size_t row = 0; row < 10; ++row) {
        for (std::size_t column = 0; column < 10; ++column) {
            const char ch = rows[row][column];
            // With keepMatching, a cell whose character stays the same keeps its present piece;
            // without it, every piece is built anew.
            if (keepMatching && now[row][column] == ch) continue;
            ClearCell(static_cast<int>(column), static_cast<int>(row));
            if (ch != '.') CreatePiece(static_cast<int>(column), static_cast<int>(row), ch - '0');
        }
    }
    // The replaced pieces' entries would outlive them, one board after another.
    starList.clear();
    // Refilled from the grid in row order, so kept and new pieces are each listed once.
    for (const auto& row : starsArr) {
        for (const Star* piece : row) {
            if (piece) starList.push_back(piece->GetNode().Ref());
        }
    }
    return true;
}
