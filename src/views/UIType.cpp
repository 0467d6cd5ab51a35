/*
 * Defines the fixed set of view identifiers and picks the board screen for a language. Each
 * identifier is built from a layout path, and its name is cut from that path. BoardFor hands out
 * references to these same objects, so its result can be compared by address or used as a pointer
 * key.
 */
#include "views/UIType.h"

#include <array>
#include <utility>

namespace {
// A path without a slash is returned whole; "View/MainMenuView" gives "MainMenuView".
std::string LastComponent(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

// Name is computed from the member Path, as the parameter has been moved from by then; this relies
// on Path being declared before Name in the class.
UIType::UIType(std::string path) : Path(std::move(path)), Name(LastComponent(Path)) {}

const UIType UIType::MainMenu{"View/MainMenuView"};
const UIType UIType::OptionMenu{"View/OptionMenuView"};
const UIType UIType::NextMenu{"View/NextMenuView"};
const UIType UIType::HighScore{"View/HighScoreView"};
const UIType UIType::StarMainMenu{"View/StarMainMenuView"};
const UIType UIType::StarGameMain{"View/StarGameMainView"};
const UIType UIType::StarGameMain_Arab{"View/StarGameMainView_Arab"};
const UIType UIType::StarGameMain_English{"View/StarGameMainView_English"};
const UIType UIType::StarGameMain_Japanese{"View/StarGameMainView_Japanese"};
const UIType UIType::StarGameMain_Korean{"View/StarGameMainView_Korean"};
const UIType UIType::StarGameMain_Hindi{"View/StarGameMainView_Hindi"};
const UIType UIType::StarGameMain_Portuguese{"View/StarGameMainView_Portuguese"};
const UIType UIType::StarGameMain_Filipino{"View/StarGameMainView_Filipino"};
const UIType UIType::StarGameMain_Malayan{"View/StarGameMainView_Malayan"};
const UIType UIType::StarGameMain_Thai{"View/StarGameMainView_Thai"};
const UIType UIType::StarGameMain_Chinese{"View/StarGameMainView_Chinese"};
const UIType UIType::StarGameMain_Russia{"View/StarGameMainView_Russia"};
const UIType UIType::StarSetting{"View/StarSettingView"};
const UIType UIType::StarSetting_Arab{"View/StarSettingView_Arab"};
const UIType UIType::StarSetting_English{"View/StarSettingView_English"};
const UIType UIType::DeleteStar{"View/DeleteStarView"};

const UIType& UIType::BoardFor(Language language) {
    switch (language) {
        case Language::English: return StarGameMain_English;
        // Indonesian uses the identifier without a language suffix.
        case Language::Indonesian: return StarGameMain;
        case Language::Arabic: return StarGameMain_Arab;
        case Language::Japanese: return StarGameMain_Japanese;
        case Language::Korean: return StarGameMain_Korean;
        case Language::Hindi: return StarGameMain_Hindi;
        case Language::Portuguese: return StarGameMain_Portuguese;
        case Language::Filipino: return StarGameMain_Filipino;
        case Language::Malayan: return StarGameMain_Malayan;
        case Language::Thai: return StarGameMain_Thai;
        case Language::Chinese: return StarGameMain_Chinese;
        case Language::Russia: return StarGameMain_Russia;
    }
    // Reached for a value that matches none of the cases, which then gets the English board.
    return StarGameMain_English;
}
