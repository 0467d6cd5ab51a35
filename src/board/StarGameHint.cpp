// The idle hint: three seconds without a move start a two-second wait, after
// which the largest group on the board (the first in row order among equals)
// carries the hint marker.
#include "board/Star.h"
#include "board/StarGameMainView.h"

void StarGameMainView::Update(float dt) {
    if (!ischeckok) return;
    ischeck += dt;
    if (ischeck >= 3.0f && !isGameOver && tipList.empty()) {
        ischeck = 0.0f;
        CheckTipsMax();
    }
}

void StarGameMainView::CheckTipsMax() { hintWait = StartCoroutine(ShowHintAfterWait()); }

void StarGameMainView::CancelHintWait() {
    if (hintWait) StopCoroutine(hintWait);
    hintWait = 0;
}

engine::Task StarGameMainView::ShowHintAfterWait() {
    co_await engine::WaitSeconds(2.0);
    hintWait = 0;
    if (isGameOver) co_return;  // the level ended while waiting
    tipList.clear();
    for (int row = 0; row < hight; ++row) {
        for (int column = 0; column < width; ++column) {
            Star* piece = starsArr[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            if (!piece) continue;
            piece->ShowStarTip(false);
            std::vector<Star*>* group = GetDeleteStarList(column, row);
            if (group->size() > tipList.size()) tipList = *group;
        }
    }
    if (tipList.size() < 2) {
        tipList.clear();
        co_return;
    }
    for (Star* p : tipList) p->ShowStarTip(true);
}
