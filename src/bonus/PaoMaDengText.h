// The marquee of the withdrawal feed: after a pause of 4 to 8 s one sentence,
// "user X received Y" in the board's language, grows in, scrolls across in
// 8 s (left to right in Arabic) and shrinks away; then the next pause. Its
// sentences are only real: each record of the operator's list file once per
// run, and the host's announcements as the host words them. With nothing to
// tell the strip stays hidden, until the host announces something. The
// loudspeaker is drawn in the strip's picture, so it grows and shrinks with it.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "bonus/PayoutRecords.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

class PaoMaDengText : public engine::Component {
public:
    static constexpr const char* kStrip = "Strip";
    static constexpr int kShortestPause = 4;  // whole seconds, 4 to 8
    static constexpr int kLongestPause = 8;
    static constexpr double kGrowSeconds = 0.5;
    static constexpr double kScrollSeconds = 8.0;
    static constexpr float kScrollFrom = 430.0f;  // and to -430 (mirrored in Arabic)

    struct Fields {
        std::string pmdText = "Strip/Txt";
        std::string ColorF = "<color=#FCFF00>";
        std::string ColorS = "</color>";
        float begin_X = 700.0f;
    };
    explicit PaoMaDengText(Fields fields) : fields_(std::move(fields)) {}

    // A host announcement: shown as the host words it, before the records left.
    void AddMessage(const std::string& msg);
    // The sentence of a record in the board's language, with the host's unit.
    std::string Sentence(const PayoutRecord& record) const;

    // What is left to tell.
    std::size_t RecordsLeft() const { return weiXinName_.size(); }
    const std::string& Shown() const { return paomadeng_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Task Init();
    engine::Task Marquee(std::string msg);
    // The next sentence: the oldest announcement, else a record drawn at random (used once); empty: none.
    std::string NextSentence();
    void Park();
    void StartCycle();
    bool Arabic() const;

    Fields fields_;
    engine::Node* strip_ = nullptr;
    engine::Text* pmdText_ = nullptr;
    engine::Vec2 pos_{};
    std::string paomadeng_;
    std::vector<PayoutRecord> weiXinName_;
    std::deque<std::string> announcements_;
    bool running_ = false;
};
