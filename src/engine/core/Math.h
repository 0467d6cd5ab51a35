// Small value types shared by the whole engine: 2D vectors, colours and the
// affine transform that places a node's rectangle on the canvas.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <optional>

namespace engine {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float px, float py) : x(px), y(py) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {255, 255, 255, 255}; }
    static constexpr Color Black() { return {0, 0, 0, 255}; }
    static constexpr Color Clear() { return {255, 255, 255, 0}; }

    // "#rrggbb" or "#rrggbbaa" (also without '#'); nullopt when malformed.
    static std::optional<Color> Parse(std::string_view text);
    std::string ToHex() const;
    float Alpha() const { return static_cast<float>(a) / 255.0f; }
    Color WithAlpha(float alpha) const;
    Color Multiplied(Color o) const;
};

// The colour `t` of the way from `a` to `b`, each channel rounded; a `t` outside 0..1 (an overshooting easing)
// clamps each channel.
Color LerpColor(Color a, Color b, float t);

// Row-major 2x3 affine transform: (x, y) -> (a*x + b*y + tx, c*x + d*y + ty).
struct Affine2 {
    float a = 1, b = 0, tx = 0;
    float c = 0, d = 1, ty = 0;

    static Affine2 Translate(Vec2 t) { return {1, 0, t.x, 0, 1, t.y}; }
    static Affine2 Scale(Vec2 s) { return {s.x, 0, 0, 0, s.y, 0}; }
    static Affine2 Rotate(float degrees);
    Affine2 operator*(const Affine2& o) const;
    Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    std::optional<Affine2> Inverse() const;
    // Rotation in degrees and scale factors, as a decomposition without shear.
    float RotationDegrees() const { return std::atan2(c, a) * 57.29578f; }
    Vec2 ScaleFactors() const { return {std::sqrt(a * a + c * c), std::sqrt(b * b + d * d)}; }
};

}  // namespace engine
