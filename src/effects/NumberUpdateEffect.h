// Rolls a number text from its current integer to a new one, a step per
// frame, landing on the end value when its time is up.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

class NumberUpdateEffect : public engine::Component {
public:
    // Rolls `text` to `finalNum` over `duration` seconds; logs an error and does
    // nothing when the text does not hold an integer.
    static void ShowEffect(engine::Text& text, int finalNum, float duration);
    void Init(engine::Text& text, int startNum, int endNum, float duration);

    bool IsCounting() const { return isStart; }
    int PerFrameNum() const { return perFrameNum; }

protected:
    void Update(float dt) override;

private:
    void Show(int value);

    int m_startNum = 0;
    int m_endNum = 0;
    int m_curNum = 0;
    float m_duration = 0.0f;
    engine::Text* m_text = nullptr;
    int perFrameNum = 0;
    bool isStart = false;
    float costTime = 0.0f;
};
