#include "host/VideoResult.h"

#include "host/CallbackText.h"
#include "host/Money.h"

VideoResult ClassifyVideoResult(std::string_view first) {
    const std::optional<double> value = ParseCallbackNumber(first);
    if (!value) return VideoResult::Undefined;
    if (*value == -1.0) return VideoResult::Failed;
    if (*value == -2.0) return VideoResult::PlainVideo;
    // A coin amount the game cannot hold is no result it can take.
    return *value >= 0.0 && Money::FromUnits(*value, "the host's coin reward") ? VideoResult::Coins
                                                                               : VideoResult::Undefined;
}
