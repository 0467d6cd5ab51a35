// A line of each of the game's twelve languages, with the characters that are
// hard to get right: Arabic joining, lam-alef and digits, Devanagari conjuncts
// and vowel signs, Thai marks, CJK with Latin digits, Cyrillic, accents.
#pragma once

#include <array>

struct ScriptSample {
    const char* language;
    const char* text;
};

inline constexpr std::array<ScriptSample, 12> kScriptSamples{{
    {"English", "Level 3 / Balance: 1,234.50 ≈ 1.2$"},
    {"Indonesian", "Memuat... Saldo: Rp 1.234,5"},
    {"Arabic", "الرصيد 250 ، يرجى المحاولة مرة أخرى لاحقًا…"},
    {"Japanese", "読み込み中... 第3ステージ"},
    {"Korean", "로딩 중... 레벨 3"},
    {"Hindi", "लोड हो रहा है... पुरस्कार शेष 3"},
    {"Portuguese", "carregando... Parabéns, ação!"},
    {"Filipino", "naglo-load... Maligayang pagdating"},
    {"Malay", "memuatkan... Baki: RM 12.50"},
    {"Thai", "กำลังโหลด... ความผิดปกติของเครือข่าย"},
    {"Chinese", "加载中... Level 3 / 第3关"},
    {"Russian", "Загрузка... Баланс: 1 234,5"},
}};
