#include "views/UIType.h"

#include <array>
#include <utility>

namespace {
std::string LastComponent(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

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

const UIType& UIType::BoardFor(const std::string& language) {
    static const std::array<std::pair<const char*, const UIType*>, 11> table = {{
        {"Indonesian", &StarGameMain},
        {"Arab", &StarGameMain_Arab},
        {"Japanese", &StarGameMain_Japanese},
        {"Korean", &StarGameMain_Korean},
        {"Hindi", &StarGameMain_Hindi},
        {"Portuguese", &StarGameMain_Portuguese},
        {"Filipino", &StarGameMain_Filipino},
        {"Chinese", &StarGameMain_Chinese},
        {"Thai", &StarGameMain_Thai},
        {"Malayan", &StarGameMain_Malayan},
        {"Russia", &StarGameMain_Russia},
    }};
    for (const auto& [name, type] : table) {
        if (language == name) return *type;
    }
    return StarGameMain_English;
}
