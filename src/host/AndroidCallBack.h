// The one receiver of the host app's callbacks (object name "AndroidCallBack").
// It decides cash mode at start, keeps the pending rewarded-video request and
// its result handler, shows the loading panel and tips, and forwards balance
// callbacks to the screens that own them.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

class AndroidCallBack : public engine::Component {
public:
    static constexpr const char* kObjectName = "AndroidCallBack";
    static inline AndroidCallBack* Instance = nullptr;

    // Scene settings.
    static inline std::string language = "English";  // build flavour of the scene: picks layouts
    static inline float rate = 0.1f;                  // coins per unit of cash

    // Cash mode.
    static inline bool isIbu = false;

    // Pending rewarded-video request.
    using Handler = std::function<void(const std::string&)>;
    Handler action;
    int adIndex = -1;

    // Asked of the host on every read.
    static std::string MoneyType();
    static std::string NumCount();

    // Registers the result handler of the next rewarded video.
    void InitActon(Handler handler);
    // No video available: the handler gets "NoAd".
    void NoAdCallback();
    // Shows `content` in the tip window for 2 s.
    void ShowTip(const std::string& content);

    ~AndroidCallBack() override;

protected:
    void Awake() override { Instance = this; }
};
