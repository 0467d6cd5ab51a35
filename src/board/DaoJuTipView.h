// The explanation a prop shows on its first press: its name, picture and what
// it does. Confirming uses the prop on the board; closing only closes.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "views/Dialog.h"

class DaoJuTipView : public Dialog {
public:
    static constexpr const char* kName = "DaoJuTipView";
    // Per prop, in the order of the explanation numbers 1..4 (hammer, bomb, shuffle, colour change).
    struct Setup {
        std::vector<std::string> titleSp;       // the title's string-table keys
        std::vector<std::string> instructions;  // the explanation's string-table keys
        std::vector<std::string> djImg;         // the prop's picture
        static Setup FromLayout(const nlohmann::json& fields);
    };
    explicit DaoJuTipView(Setup setup) : Dialog("Panel"), setup_(std::move(setup)) {}

    int daojuID = 0;  // the prop being explained

    // Shows the explanation of prop `index` (1..4) with a card ad.
    void DaoJuTip(int index);

protected:
    void Awake() override;

private:
    void BtnOnClick();
    void Close();

    Setup setup_;
};
