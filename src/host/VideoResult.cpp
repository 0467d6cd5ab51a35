/*
 * Sorts the parsed number into one of four kinds; -1.5 parses but fits none, so it is Undefined.
 */
#include "host/VideoResult.h"

#include "host/CallbackText.h"

VideoResult ClassifyVideoResult(std::string_view first) {
    const std::optional<double> value = ParseCallbackNumber(first);
    if (!value) return VideoResult::Undefined;
    if (*value == -1.0) return VideoResult::Failed;
    if (*value == -2.0) return VideoResult::PlainVideo;
    return *value >= 0.0 ? VideoResult::Coins : VideoResult::Undefined;
}
