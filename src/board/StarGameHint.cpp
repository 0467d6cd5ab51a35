// The idle hint: three seconds without a move start a two-second wait, after
// which the largest group on the board (the first in row order among equals)
// carries the hint marker.
#include "board/GroupRules.h"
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
    for (Star* piece : AllPieces()) piece->ShowStarTip(false);
    tipList = PiecesAt(GroupRules::HintGroup(Colours()));
    for (Star* p : tipList) p->ShowStarTip(true);
}

void StarGameMainView::HintPieces(std::vector<Star*> pieces) {
    tipList = std::move(pieces);
    for (Star* piece : tipList) piece->ShowStarTip(true);
}
