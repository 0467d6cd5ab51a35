// What keeps the daily dividend running while its panel is hidden (a hidden
// panel runs no frame): the container of the panel and of nothing else. The
// dividend starts with the player's first envelope ("FirstcomeFenHong"); its
// day is the server's, asked once without blocking a frame: a new day starts
// a free run, the same day or no answer resumes the stored one.
#pragma once

#include <memory>
#include <optional>

#include "bonus/DividendRun.h"
#include "engine/scene/Component.h"

class DividendClock : public engine::Component {
public:
    static inline DividendClock* Instance = nullptr;
    // The server-time feature name: its day is stored under "ServerTime" + this.
    static constexpr const char* kDayName = "Now";

    // The run, from the component's making on.
    DividendRun* Run() { return run_ ? &*run_ : nullptr; }
    // The player has had an envelope: the dividend counts.
    bool Begun();

protected:
    void Awake() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void AskDay();

    std::optional<DividendRun> run_;
    bool asked_ = false;
    // Answers that come after the clock is gone find nothing.
    std::shared_ptr<DividendClock*> self_ = std::make_shared<DividendClock*>(this);
};
