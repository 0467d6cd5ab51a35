// Stored numbers checked against their range as they are read: a damaged or
// edited store must not lock the game. A value outside the range (or a float
// that is not finite) is logged and replaced, in the store too, by the
// fallback; a missing key reads as the fallback; the rest of the store stays.
#pragma once

#include <string_view>

namespace engine {

class PrefStore;

int ReadIntInRange(PrefStore& prefs, std::string_view key, int fallback, int min, int max);
float ReadFloatInRange(PrefStore& prefs, std::string_view key, float fallback, float min, float max);

}  // namespace engine
