// An envelope button's entry in the bonus hub: its icon and label, the time
// left or "Free" when ready, and the ready marker. The feature itself counts
// on the board (HbBtn, DJSHb) while the entry is hidden; the entry shows what
// it finds each frame and hands it its presses. Its body hides while the
// feature is not offered (the online envelope after the day's sixth).
#pragma once

#include <string>

#include "engine/scene/Component.h"

class CountdownEnvelope;

class EnvelopeEntry : public engine::Component {
public:
    static constexpr const char* kBody = "Body";
    static constexpr const char* kButton = "Body/Button";
    static constexpr const char* kTip = "Body/Button/Tip";
    static constexpr const char* kTime = "Body/Time";
    static constexpr const char* kReadyKey = "envelope.free";

    // `source`: "HbBtn" (the rain) or "DJSHb" (the online envelope).
    explicit EnvelopeEntry(std::string source) : source_(std::move(source)) {}

protected:
    void Awake() override;
    void Update(float dt) override;

private:
    CountdownEnvelope* Source() const;
    void Show();

    std::string source_;
};
