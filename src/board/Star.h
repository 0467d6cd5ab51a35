// A board piece: its column, row and colour, its picture, its press target
// (the board that places it listens to it) and the frame shown when it is
// selected or hinted.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace engine {
class Image;
class Node;
class PressTarget;
}

class Star : public engine::Component {
public:
    int m_x = 0;
    int m_y = 0;
    int m_color = 0;
    engine::Image* m_image = nullptr;
    engine::Node* m_rectTran = nullptr;
    engine::Node* kuang = nullptr;
    engine::TweenHandle tween;

    // Stores the colour; a colour 0..4 also changes the picture.
    void SetColor(int color);
    void SetIndex(int x, int y) { m_x = x; m_y = y; }
    int GetX() const { return m_x; }
    int GetY() const { return m_y; }
    int GetColor() const { return m_color; }
    engine::Node& GetRectTransform() const { return *m_rectTran; }
    engine::PressTarget* GetButton();

    // Selection highlight: the frame and an endless pulse.
    void StarTip(bool isShow);
    // Hint marker: the frame, fully transparent (its own animation shows it).
    void ShowStarTip(bool isShow);

protected:
    void Awake() override;

private:
    engine::PressTarget* m_btn = nullptr;
};
