/*
 * Reads a number from the store and, when it lies outside the given limits, logs it, writes the
 * fallback over it and returns the fallback, so the next read finds the replacement.
 */
#include "engine/prefs/RangeRead.h"

#include <cmath>
#include <string>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"

namespace engine {

namespace {

template <class Number>
std::string Text(Number value) {
    if constexpr (std::is_same_v<Number, float>) {
        return std::isfinite(value) ? std::to_string(value) : std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
    } else {
        return std::to_string(value);
    }
}

template <class Number>
Number Checked(PrefStore& prefs, std::string_view key, Number value, Number fallback, Number min, Number max,
               void (PrefStore::*set)(std::string_view, Number)) {
    // Limits are inclusive. With 0..100 and fallback 80, a stored 100 is returned as is, while 150
    // becomes 80. A missing key already reads as the fallback, so one within the limits is
    // returned without being stored.
    if (value >= min && value <= max) return value;  // false for NaN too
    Log::Warning("stored '" + std::string(key) + "' " + Text(value) + " is outside " + Text(min) + ".." + Text(max) +
                 "; replaced by " + Text(fallback));
    (prefs.*set)(key, fallback);
    return fallback;
}

}  // namespace

int ReadIntInRange(PrefStore& prefs, std::string_view key, int fallback, int min, int max) {
    return Checked(prefs, key, prefs.GetInt(key, fallback), fallback, min, max, &PrefStore::SetInt);
}

float ReadFloatInRange(PrefStore& prefs, std::string_view key, float fallback, float min, float max) {
    return Checked(prefs, key, prefs.GetFloat(key, fallback), fallback, min, max, &PrefStore::SetFloat);
}

}  // namespace engine
