// The desktop host app's side of the bubble envelope: the game never starts
// the floating bubble itself, so the host asks for it ("InsQiPao") a while
// after the board is up (not over the start-up panels), and again from time
// to time, as a host offers its bubble; the game shows it once a video is
// ready, and a bubble already shown stays one.
#include "hostapp/DesktopHost.h"

#include "host/ReceiverState.h"
#include "hostapp/HostStage.h"

void DesktopHost::StartBubble() {
    WhenHeard("NewSignPanel", "onSplashClose", [this] {
        if (HostStage* stage = Stage()) stage->After(kBubbleGap, [this] { OfferBubble(); });
    });
}

void DesktopHost::OfferBubble() {
    Answer(ReceiverState::kObjectName, "InsQiPao", {});
    if (HostStage* stage = Stage()) stage->After(kBubbleGap, [this] { OfferBubble(); });
}
