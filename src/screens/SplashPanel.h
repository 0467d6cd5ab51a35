// The splash: waits for the host's login callback, reports the start and the
// language, fills its progress bar and then loads the game scene of the
// player's language. Its pictures follow the language.
#pragma once

#include <string>
#include <vector>

#include "views/Dialog.h"

namespace engine {
class Image;
}

class SplashPanel : public Dialog {
public:
    // Pairs of splash and loading pictures, by language (see the table in the .cpp);
    // without `isEnter` the bar creeps and never loads the game.
    SplashPanel(std::vector<std::string> sp, bool isEnter) : sp_(std::move(sp)), isEnter_(isEnter) {}

    // Host callback: the user's money unit, once the host has logged in.
    void GoogleLoginCallback(const std::string& moneyType);

    float Progress() const;
    bool isStartTime = false;
    float time = 0.0f;  // time spent in the slow phase

protected:
    void Awake() override;
    void OnFrame(float dt) override;

private:
    void ShowLanguagePictures(int first);

    std::vector<std::string> sp_;
    bool isEnter_;
    engine::Image* slider = nullptr;
    bool loading_ = false;
};
