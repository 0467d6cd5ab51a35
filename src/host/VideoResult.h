// The first part of a rewarded-video result, as the host states it: "-1" the
// video failed, "-2" a plain video (its second part says how it ended), or a
// coin amount of zero or more within the money range. Anything else states
// nothing the game may grant.
#pragma once

#include <string_view>

enum class VideoResult { Failed, PlainVideo, Coins, Undefined };

VideoResult ClassifyVideoResult(std::string_view first);
