// The chest's prop panel on the board: the granted prop's picture and name,
// and one button that takes it (one prop of that type) and hides the panel.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "board/Props.h"
#include "views/Dialog.h"

class GetPropsPanel : public Dialog {
public:
    // `sprites` and `names` (string-table keys) by prop type.
    GetPropsPanel(std::array<std::string, 4> sprites, std::array<std::string, 4> names)
        : Dialog("Panel"), allProps(std::move(sprites)), allTxts(std::move(names)) {}

    const std::array<std::string, 4> allProps;
    const std::array<std::string, 4> allTxts;
    // The prop on offer; none until GiveProps.
    std::optional<PropType> propsType;

    // Shows the panel with the prop `type` (0 shuffle, 1 colour change, 2 hammer, 3 bomb); another number is logged.
    void GiveProps(int type);

protected:
    void Awake() override;

private:
    void Take();
};
