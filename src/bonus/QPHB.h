// The bubble envelope: the floating bubble the host starts ("InsQiPao"),
// made from this template by the callback layer. A tap opens the claim-again
// envelope dialog, which credits its envelope as it shows, and removes the
// bubble; the host starts the next one.
#pragma once

#include "engine/scene/Component.h"

class QPHB : public engine::Component {
public:
    static inline QPHB* Instance = nullptr;
    ~QPHB() override;

    bool isdianji = false;  // the tap came from the bubble itself
    void DianJi();
    void TestBtn();

protected:
    void Awake() override;
    void OnDestroy() override;
};
