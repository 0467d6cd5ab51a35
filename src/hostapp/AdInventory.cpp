/*
 * Draws a random number only while no ad is held and the rate lies strictly between 0 and 1.
 */
#include "hostapp/AdInventory.h"

#include "engine/core/Random.h"

bool AdInventory::Ready() {
    if (!loaded_) {
        if (fillRate_ >= 1.0) {
            loaded_ = true;
        } else if (fillRate_ > 0.0) {
            loaded_ = rng_.Value() < fillRate_;
        }
    }
    return loaded_;
}
