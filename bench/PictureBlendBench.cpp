// The software renderer's own blend of a scaled, fading picture: a burst-like
// soft disc of 256 px drawn at 220 px, half faded, onto a 1080 x 1920 target;
// and the same drawn unscaled, only faded.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/PictureBlend.h"

namespace {

using engine::BlendPicture;

// A disc whose alpha falls off towards its rim; the corners are transparent.
std::vector<std::uint32_t> SoftDisc(int side) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(side * side));
    const float centre = static_cast<float>(side) * 0.5f;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            float distance = std::hypot(static_cast<float>(x) + 0.5f - centre, static_cast<float>(y) + 0.5f - centre);
            float alpha = std::fmax(0.0f, 1.0f - distance / (centre * 0.95f));
            auto a = static_cast<std::uint32_t>(std::lround(255.0f * std::fmin(1.0f, alpha * 1.5f)));
            pixels[static_cast<std::size_t>(y * side + x)] = a << 24 | 0xFF8040u;
        }
    }
    return pixels;
}

void Blend(benchmark::State& state, int drawn) {
    constexpr int kSide = 256;
    const std::vector<std::uint32_t> disc = SoftDisc(kSide);
    std::vector<std::uint32_t> target(1080 * 1920, 0xFF203040u);
    const std::vector<engine::RowExtent> rows = engine::VisibleRows(disc.data(), kSide * 4, kSide, kSide);
    engine::BlendSource source{disc.data(), kSide * 4, {0, 0, kSide, kSide}, false, false, rows.data()};
    engine::PixelView view{target.data(), 1080 * 4, 1080, 1920};
    for (auto _ : state) {
        BlendPicture(source, view, {400, 800, drawn, drawn}, {0, 0, 1080, 1920}, 128);
        benchmark::DoNotOptimize(target.data());
    }
    state.SetItemsProcessed(state.iterations() * drawn * drawn);
}

void BM_BlendScaledFadingPicture(benchmark::State& state) { Blend(state, 220); }
void BM_BlendFadingPicture(benchmark::State& state) { Blend(state, 256); }
BENCHMARK(BM_BlendScaledFadingPicture)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BlendFadingPicture)->Unit(benchmark::kMicrosecond);

}  // namespace
