// Piece colours and the board's save records.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class StarColorEnum : std::int32_t { RED = 0, GREEN = 1, YELLOW = 2, BLUE = 3, PURPLE = 4, MAX = 5 };

// Sprite of a colour 0..4 ("Image/star/kuai_05" for red); empty for other values.
std::string StarSpritePath(int color);
// The name of a colour 0..4 ("RED" … "PURPLE"); empty for other values.
std::string ColourName(int color);

// One occupied cell of a saved board. Note: x is the ROW, y the COLUMN.
struct StarColor {
    int x = 0;
    int y = 0;
    int color = 0;
};

struct StarColorList {
    std::vector<StarColor> colorList;
};

// The chest piece's position (x = column, y = row when saved from the board).
struct BoxColor {
    int x = 0;
    int y = 0;
};

// Compact JSON with keys in the stored order: {"colorList":[{"x":9,"y":0,"color":3},...]}.
std::string ToJson(const StarColorList& list);
// The same text into `out`, which keeps its capacity for the next save.
void WriteJson(const StarColorList& list, std::string& out);
std::string ToJson(const BoxColor& box);

// The saved records back; null for text that is not such a record (cells
// outside the board or colours outside 0..4 make the whole text unreadable).
std::optional<StarColorList> ParseStarColorList(const std::string& text);
std::optional<BoxColor> ParseBoxColor(const std::string& text);
