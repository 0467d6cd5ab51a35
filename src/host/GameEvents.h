// What happened in play that the bonus features count: each event is emitted
// once, where it happens (the board's moves, props and passes, the video
// request's success, the envelope credit, a task's claim), and heard by every
// listener that holds its subscription. A listener hears the event inside
// the emitter's frame; the level's pass and the envelope credit emit inside
// their preference batch, so what a listener stores commits with them: a
// kill keeps both or neither.
#pragma once

#include <functional>
#include <memory>

enum class GameEventKind {
    LevelPassed,           // level: the level reached, the next to play
    PiecesCleared,         // amount: the pieces a tap, the hammer or the bomb removed
    PropUsed,              // amount: 1
    RewardedVideoWatched,  // amount: 1; a success that counts for its own request
    EnvelopeCredited,      // amount: the hundredths credited to the envelope balance
    TaskClaimed,           // amount: 1; a payoff or daily task's reward claimed
};

struct GameEvent {
    GameEventKind kind;
    int amount = 1;
    int level = 0;
};

class GameEvents {
public:
    using Listener = std::function<void(const GameEvent&)>;
    // Listening lasts while the subscription is held.
    using Subscription = std::shared_ptr<const Listener>;

    [[nodiscard]] static Subscription Listen(Listener listener);
    // Every listener at the time of the call hears it; one that subscribes or
    // leaves while it is heard takes effect from the next event.
    static void Emit(const GameEvent& event);
};
