/*
 * Counts a displayed integer up or down to a new value over several frames. The static entry point
 * reads the starting number from the text itself and arms a component on that text's node; the
 * frame update then moves the number until it reaches the end or the time runs out. One component
 * serves each text, so a new roll replaces the running one.
 */
#include "effects/NumberUpdateEffect.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

void NumberUpdateEffect::ShowEffect(engine::Text& text, int finalNum, float duration) {
    engine::Node& node = text.GetNode();
    auto* effect = node.GetComponent<NumberUpdateEffect>();
    if (!effect) effect = &node.AddComponent<NumberUpdateEffect>();
    const std::string& shown = text.text;
    int current = 0;
    // The whole text must be one integer: "-5" passes, while "12a" and "+5" are rejected.
    auto [end, ec] = std::from_chars(shown.data(), shown.data() + shown.size(), current);
    if (shown.empty() || ec != std::errc{} || end != shown.data() + shown.size()) {
        engine::Log::Error("number roll-up: '" + shown + "' is not an integer");
        return;
    }
    if (current != finalNum) effect->Init(text, current, finalNum, duration);
}

void NumberUpdateEffect::Init(engine::Text& text, int startNum, int endNum, float duration) {
    m_text = &text;
    m_startNum = startNum;
    m_endNum = endNum;
    m_duration = duration;
    int d = endNum - startNum;
    // Differences up to 14 move by one a frame, since dividing them by 15 would give 0. Larger
    // ones truncate: 50 gives a step of 3.
    perFrameNum = (d >= -14 && d <= 14) ? (d > 0) - (d < 0) : d / 15;
    costTime = 0.0f;
    m_curNum = startNum;
    isStart = true;
}

void NumberUpdateEffect::Show(int value) {
    if (m_text) m_text->text = std::to_string(value);
}

void NumberUpdateEffect::Update(float dt) {
    if (!isStart) return;
    costTime += dt;
    if (costTime < m_duration) {
        m_curNum += perFrameNum;
        // The last step may overshoot, so it is clamped: from 0 to 50 by 3, the step from 48 to 51
        // shows 50.
        if ((perFrameNum >= 0 && m_curNum >= m_endNum) || (perFrameNum < 0 && m_curNum <= m_endNum)) {
            m_curNum = m_endNum;
            isStart = false;
        }
        Show(m_curNum);
        return;
    }
    Show(m_endNum);
    isStart = false;
}
