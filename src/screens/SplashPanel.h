// The splash: waits for the host's login callback, reports the start and the
// language, fills its progress bar and then loads the game scene of the
// player's language. Its pictures follow the language.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Node;
}

class SplashPanel : public engine::Component {
public:
    struct Setup {
        std::string slider = "Progress/Bar/Fill";
        std::string progressGroup = "Progress";
        std::string contentImg = "Content/Picture";
        std::string contentGroup = "Content";
        std::string loadImg = "Progress/Loading";
        std::string loginBtn = "LoginBtn";
        // Pairs of splash and loading pictures, by language (see the table in the .cpp).
        std::vector<std::string> sp;
        bool isEnter = true;

        static Setup FromLayout(const nlohmann::json& fields);
    };

    explicit SplashPanel(Setup setup) : setup_(std::move(setup)) {}
    ~SplashPanel() override;

    // Host callback: the user's money unit, once the host has logged in.
    void GoogleLoginCallback(const std::string& moneyType);

    float Progress() const;
    bool isStartTime = false;
    float time = 0.0f;  // time spent in the slow phase

protected:
    void Awake() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void ShowLanguagePictures(int first);

    Setup setup_;
    engine::Image* slider = nullptr;
    engine::Image* contentImg = nullptr;
    engine::Image* loadImg = nullptr;
    engine::Node* loginBtn = nullptr;
    bool registered_ = false;
    bool loading_ = false;
};
