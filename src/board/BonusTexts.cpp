#include "board/BonusTexts.h"

#include <array>
#include <string_view>

namespace BonusTexts {

namespace {

struct Wording {
    std::string_view language;
    std::string_view prize;       // before the bonus (after it for Arabic)
    std::string_view leftBefore;  // before the count
    std::string_view leftAfter;   // after the count
};

// Arabic and Thai put their words around the number differently; the rest read "word value".
constexpr std::array<Wording, 10> kWordings = {{
    {"Indonesian", "Hadiah  ", "", " buah"},
    {"Arab", "جائزة", "", "حيوان متبقي"},
    {"Japanese", "賞金 ", "", " 残り"},
    {"Korean", "상 ", "", " 개 남음"},
    {"Hindi", "पुरस्कार ", "", " शेष"},
    {"Portuguese", "Recompensa ", "", " restantes"},
    {"Filipino", "Gantimpala ", "", " ang natitira"},
    {"Chinese", "奖励 ", "", " 个剩余"},
    {"Thai", "รางวัล ", "เหลือ", "ตัว"},
    {"Malayan", "Ganjaran ", "", " lagi"},
}};

const Wording* Find(const std::string& language) {
    for (const Wording& w : kWordings) {
        if (w.language == language) return &w;
    }
    return nullptr;
}

std::string Prize(const Wording& w, int bonus) {
    if (w.language == "Arab") return std::to_string(bonus) + std::string(w.prize);
    return std::string(w.prize) + std::to_string(bonus);
}

}  // namespace

std::string Counting(const std::string& language, int bonus) {
    if (const Wording* w = Find(language)) return Prize(*w, bonus);
    return "Prize  " + std::to_string(bonus);
}

std::string FirstShown(const std::string& language, int bonus) {
    if (const Wording* w = Find(language)) return Prize(*w, bonus);
    return "Prize " + std::to_string(bonus);
}

std::string PiecesLeft(const std::string& language, int count) {
    if (const Wording* w = Find(language)) return std::string(w->leftBefore) + std::to_string(count) + std::string(w->leftAfter);
    return std::to_string(count) + " left";
}

}  // namespace BonusTexts
