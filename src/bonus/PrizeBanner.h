// The prize ticker: two lines that move up in turn, one real payout record a
// line ("user id 8613**** withdrew $0.3" in the board's language: the label's
// first four characters, the amount with the host's unit), the records in file
// order and again from the first. Each 7 s a line leaves upward while the next
// comes up from below in 2 s. With no records it hides: no line is made up.
#pragma once

#include <string>
#include <vector>

#include "bonus/PayoutRecords.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace engine {
class Text;
}

class PrizeBanner : public engine::Component {
public:
    static constexpr float kRise = 70.0f;        // the line above leaves to y 70; the one below starts at -70
    static constexpr double kMoveSeconds = 2.0;
    static constexpr double kStepSeconds = 5.0;  // from one move's start to the next (the move within it)
    static constexpr std::size_t kShownCharacters = 4;

    // The two lines, `contentText` and `contentText_2`.
    static constexpr const char* kLines[2] = {"Line1", "Line2"};

    // The next record's line; empty when there are none.
    std::string RandomID();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Line {
        engine::Text* text = nullptr;
        float target = 0.0f;
        engine::TweenHandle move;
    };
    engine::Task Load();
    void Arrived(Line& line);

    Line lines_[2];
    std::vector<PayoutRecord> records_;
    std::size_t next_ = 0;
};
