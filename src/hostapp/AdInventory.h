// Whether the desktop host app has an ad of one kind ready: an ad that loaded
// stays ready until it is shown; without one, each question tries to load one,
// which succeeds with the fill rate (0 never, 1 always), from a seeded source.
#pragma once

namespace engine {
class Random;
}

class AdInventory {
public:
    AdInventory(double fillRate, engine::Random& rng) : fillRate_(fillRate), rng_(rng) {}

    bool Ready();
    void TakeOne() { loaded_ = false; }

private:
    double fillRate_;
    engine::Random& rng_;
    bool loaded_ = false;
};
