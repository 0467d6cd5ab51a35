/*
 * Joins two draws from the random device into one 64-bit value, printed as zero-padded hex digits.
 */
#include "host/RequestId.h"

#include <cstdint>
#include <cstdio>
#include <random>

std::string NewRequestId() {
    std::random_device device;
    const std::uint64_t value = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}
