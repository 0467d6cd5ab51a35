/*
 * Converts colours to and from hex text, blends them channel by channel, and builds, joins and
 * inverts affine transforms. Channel results are rounded to the nearest value rather than cut off.
 * Failure is an empty optional: malformed hex text, or a transform too flat to undo.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six digits give an opaque colour: "#ff8000" becomes 255, 128, 0,
    // 255.
    std::uint8_t parts[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size() / 2; ++i) {
        int hi = HexDigit(text[2 * i]);
        int lo = HexDigit(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        parts[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return Color{parts[0], parts[1], parts[2], parts[3]};
}

std::string Color::ToHex() const {
    // Holds '#', eight digits and the terminating null.
    char buf[10];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", r, g, b, a);
    return buf;
}

Color Color::WithAlpha(float alpha) const {
    Color out = *this;
    out.a = static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
    return out;
}

Color Color::Multiplied(Color o) const {
    // Adding 127 rounds to nearest, and 255 leaves the other factor unchanged.
    auto mul = [](std::uint8_t p, std::uint8_t q) { return static_cast<std::uint8_t>((p * q + 127) / 255); };
    return {mul(r, o.r), mul(g, o.g), mul(b, o.b), mul(a, o.a)};
}

Color LerpColor(Color a, Color b, float t) {
    auto channel = [t](std::uint8_t p, std::uint8_t q) {
        float v = Lerp(static_cast<float>(p), static_cast<float>(q), t);
        // Clamped while still a long: 0 to 255 at t = 1.2 gives 306, which would wrap to 50 in a
        // byte.
        return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

Affine2 Affine2::Rotate(float degrees) {
    float rad = degrees * 0.017453292f;
    float cs = std::cos(rad);
    float sn = std::sin(rad);
    return {cs, -sn, 0, sn, cs, 0};
}

// The product applies `o` first, then this transform.
Affine2 Affine2::operator*(const Affine2& o) const {
    return {a * o.a + b * o.c, a * o.b + b * o.d, a * o.tx + b * o.ty + tx,
            c * o.a + d * o.c, c * o.b + d * o.d, c * o.tx + d * o.ty + ty};
}

std::optional<Affine2> Affine2::Inverse() const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return std::nullopt;
    float inv = 1.0f / det;
    Affine2 r{d * inv, -b * inv, 0, -c * inv, a * inv, 0};
    // The inverse's translation must carry (tx, ty) back to the origin.
    r.tx = -(r.a * tx + r.b * ty);
    r.ty = -(r.c * tx + r.d * ty);
    return r;
}

}  // namespace engine
