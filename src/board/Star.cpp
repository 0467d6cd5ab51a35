/*
 * Keeps a piece's colour and picture together and drives its two markers. Both markers switch the
 * same `kuang` frame, so the later call decides whether it shows; only the selection also pulses
 * the scale and raises the piece's layer.
 */
#include "board/Star.h"

#include "board/StarColor.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/PressTarget.h"
#include "engine/ui/SortingLayer.h"
#include "host/T.h"

void Star::Awake() {
    m_rectTran = &GetNode();
    m_image = GetNode().GetComponent<engine::Image>();
    kuang = GetNode().Find("kuang");
}

engine::PressTarget* Star::GetButton() {
    // Looked up again while null, so a press target added after waking is still found.
    if (!m_btn) m_btn = GetNode().GetComponent<engine::PressTarget>();
    return m_btn;
}

void Star::SetColor(int color) {
    m_color = color;
    // A piece made under a hidden parent is not awake yet.
    if (!m_image) m_image = GetNode().GetComponent<engine::Image>();
    std::string sprite = StarSpritePath(color);
    // A colour outside 0..4 is stored, but the old picture stays.
    if (!sprite.empty() && m_image) m_image->SetSprite(sprite);
}

void Star::StarTip(bool isShow) {
    auto* layer = GetNode().GetComponent<engine::SortingLayer>();
    if (isShow) {
        if (kuang) kuang->SetActive(true);
        // A repeated call must not leave two endless pulses on one scale.
        tween.Kill();
        tween = engine::DoScale(GetNode(), 1.1f, 0.6).SetLoops(-1, engine::LoopType::Yoyo);
        // Its own layer above the board keeps it visible and pressable over a dimming mask.
        if (!layer) layer = &GetNode().AddComponent<engine::SortingLayer>();
        layer->sortingOrder = 2;
        layer->SetEnabled(true);
    } else {
        if (kuang) kuang->SetActive(false);
        GetNode().scale = {1.0f, 1.0f};
        tween.Kill();
        // While T::isDeleteCanvas is set, the piece keeps its raised layer after the highlight
        // ends.
        if (layer && !T::isDeleteCanvas) layer->SetEnabled(false);
    }
}

void Star::ShowStarTip(bool isShow) {
    if (!kuang) return;
    if (isShow) {
        if (auto* image = kuang->GetComponent<engine::Image>()) image->color = engine::Color{255, 255, 255, 0};
    }
    kuang->SetActive(isShow);
}
