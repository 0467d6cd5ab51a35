#include "engine/render/PictureBlend.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

namespace engine {

namespace {

// Two pixels' bytes (blue, green, red, alpha each) widened to 16-bit lanes:
// one vector operation weighs all eight, each with 8 bits of headroom. The
// compiler's vector extensions make SSE2 or NEON of it.
using Lanes = std::uint16_t __attribute__((vector_size(16)));
using Bytes = std::uint8_t __attribute__((vector_size(8)));

Lanes Widen(const void* twoPixels) {
    Bytes bytes;
    std::memcpy(&bytes, twoPixels, sizeof bytes);
    return __builtin_convertvector(bytes, Lanes);
}

void Narrow(Lanes lanes, void* twoPixels) {
    Bytes bytes = __builtin_convertvector(lanes, Bytes);
    std::memcpy(twoPixels, &bytes, sizeof bytes);
}


// Where a target pixel samples the source along one axis: the two source
// pixels about its centre and the weight (0..255) of the second. The second
// is the next pixel, or at the edges the same one with no weight.
struct Sample {
    int first;
    int second;
    std::uint16_t weight;
};

Sample SampleAt(int index, int sourceLength, int targetLength) {
    // 16.16 fixed point, pixel centres mapped onto pixel centres.
    const std::int64_t step = (std::int64_t{sourceLength} << 16) / targetLength;
    const std::int64_t at = step / 2 - 0x8000 + step * index;
    if (at <= 0) return {0, 0, 0};
    int first = static_cast<int>(at >> 16);
    if (first >= sourceLength - 1) return {sourceLength - 1, sourceLength - 1, 0};
    return {first, first + 1, static_cast<std::uint16_t>((at >> 8) & 0xFF)};
}

const std::uint32_t* Row(const BlendSource& source, int y) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(source.pixels);
    return reinterpret_cast<const std::uint32_t*>(bytes + static_cast<std::ptrdiff_t>(y) * source.pitch);
}

// One row of the source: two rows blended by `weight` / 256 of the lower,
// widened, four lanes a pixel (`out` holds an even number of pixels).
void BlendRows(const std::uint32_t* upper, const std::uint32_t* lower, int count, std::uint16_t weight,
               bool opaque, std::uint16_t* out) {
    const Lanes padding = opaque ? Lanes{0, 0, 0, 255, 0, 0, 0, 255} : Lanes{};
    const auto keep = static_cast<std::uint16_t>(256 - weight);
    auto blend = [&](const void* up, const void* down, int at) {
        Lanes blended = ((Widen(up) * keep + Widen(down) * weight) >> 8) | padding;
        std::memcpy(out + static_cast<std::ptrdiff_t>(at) * 4, &blended, sizeof blended);
    };
    int i = 0;
    for (; i + 1 < count; i += 2) blend(upper + i, lower + i, i);
    if (i < count) {  // the last pixel, paired with itself
        const std::uint32_t up[2] = {upper[i], upper[i]};
        const std::uint32_t down[2] = {lower[i], lower[i]};
        blend(up, down, i);
    }
}

// Four pixels' bytes widened to 16-bit lanes, for the blend itself.
using Wide = std::uint16_t __attribute__((vector_size(32)));
using Quad = std::uint8_t __attribute__((vector_size(16)));

// x / 255 in each lane, rounded down as SDL's blits do (in place: a 32-byte
// vector passed by value would change with the target's instruction set).
[[gnu::always_inline]] inline void DivideBy255(Wide& x) { x = (x + 1 + (x >> 8)) >> 8; }

// Four picture pixels over four target pixels, as SDL blends: the picture's
// share and what shows through, each rounded down; the target's top byte
// stays. Four wholly transparent pixels are left as they are and four opaque
// ones unfaded copied, which is the same, only cheaper.
[[gnu::always_inline]] inline void BlendFour(const std::uint32_t* picture, std::uint32_t* out, std::uint16_t fade,
                                             std::uint32_t alphaOr) {
    std::uint32_t pixels[4] = {picture[0] | alphaOr, picture[1] | alphaOr, picture[2] | alphaOr, picture[3] | alphaOr};
    const std::uint32_t alphas = (pixels[0] >> 24) | (pixels[1] >> 16 & 0xFF00) | (pixels[2] >> 8 & 0xFF0000) |
                                 (pixels[3] & 0xFF000000u);
    if (alphas == 0) return;
    if (alphas == 0xFFFFFFFFu && fade == 255) {
        for (int i = 0; i < 4; ++i) out[i] = (pixels[i] & 0x00FFFFFFu) | (out[i] & 0xFF000000u);
        return;
    }
    Quad bytes;
    std::memcpy(&bytes, pixels, sizeof bytes);
    const Wide drawn = __builtin_convertvector(bytes, Wide);
    std::memcpy(&bytes, out, sizeof bytes);
    const Wide under = __builtin_convertvector(bytes, Wide);
    const Wide alpha = __builtin_shufflevector(drawn, drawn, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
    Wide shown = alpha * fade;
    DivideBy255(shown);
    Wide share = drawn * shown;
    DivideBy255(share);
    Wide through = under * (255 - shown);
    DivideBy255(through);
    Wide blended = share + through;
    const Wide top{0, 0, 0, 0xFFFF, 0, 0, 0, 0xFFFF, 0, 0, 0, 0xFFFF, 0, 0, 0, 0xFFFF};
    blended = (blended & ~top) | (under & top);
    bytes = __builtin_convertvector(blended, Quad);
    std::memcpy(out, &bytes, sizeof bytes);
}

// `count` picture pixels in a row over as many target pixels; `opaque`: the
// picture's top byte is padding, every pixel is whole.
void BlendRun(const std::uint32_t* picture, std::uint32_t* out, int count, std::uint16_t fade, bool opaque) {
    const std::uint32_t alphaOr = opaque ? 0xFF000000u : 0;
    int i = 0;
    for (; i + 4 <= count; i += 4) BlendFour(picture + i, out + i, fade, alphaOr);
    if (i == count) return;
    std::uint32_t lastPicture[4] = {};
    std::uint32_t lastOut[4] = {};
    std::copy(picture + i, picture + count, lastPicture);
    std::copy(out + i, out + count, lastOut);
    BlendFour(lastPicture, lastOut, fade, alphaOr);
    std::copy(lastOut, lastOut + (count - i), out + i);
}

// Drawn at its own size every target pixel is one picture pixel: no sampling.
void BlendUnscaled(const BlendSource& source, const PixelView& target, const PixelRect& to, int left, int right,
                   int top, int bottom, std::uint16_t fade) {
    const PixelRect& part = source.part;
    auto* targetBytes = reinterpret_cast<unsigned char*>(target.pixels);
    std::vector<std::uint32_t> mirrored(source.flipX ? static_cast<std::size_t>(right - left) : 0);
    for (int y = top; y < bottom; ++y) {
        const int row = y - to.y + part.y;
        int from = left;
        int past = right;
        if (source.visibleRows) {
            const RowExtent run = source.visibleRows[row];
            if (run.from == run.to) continue;
            // The run in target columns.
            const int first = run.from - part.x;
            const int end = run.to - part.x;
            from = std::max(from, source.flipX ? to.x + to.w - end : to.x + first);
            past = std::min(past, source.flipX ? to.x + to.w - first : to.x + end);
            if (from >= past) continue;
        }
        const std::uint32_t* pixels = Row(source, row) + part.x;
        auto* out = reinterpret_cast<std::uint32_t*>(targetBytes + static_cast<std::ptrdiff_t>(y) * target.pitch);
        if (source.flipX) {
            // Target column x shows the picture's column to.w - 1 - (x - to.x).
            const std::uint32_t* last = pixels + (to.x + to.w - 1 - from);
            for (int x = from; x < past; ++x) mirrored[static_cast<std::size_t>(x - from)] = *(last - (x - from));
            BlendRun(mirrored.data(), out + from, past - from, fade, source.opaque);
        } else {
            BlendRun(pixels + (from - to.x), out + from, past - from, fade, source.opaque);
        }
    }
}

}  // namespace

std::vector<RowExtent> VisibleRows(const std::uint32_t* pixels, int pitch, int w, int h) {
    std::vector<RowExtent> rows(static_cast<std::size_t>(std::max(h, 0)));
    BlendSource picture{pixels, pitch, {0, 0, w, h}};
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* row = Row(picture, y);
        auto visible = [](std::uint32_t pixel) { return (pixel >> 24) != 0; };
        const std::uint32_t* from = std::find_if(row, row + w, visible);
        if (from == row + w) continue;
        const std::uint32_t* to = std::find_if(std::reverse_iterator(row + w), std::reverse_iterator(from), visible).base();
        rows[static_cast<std::size_t>(y)] = {static_cast<std::uint16_t>(from - row), static_cast<std::uint16_t>(to - row)};
    }
    return rows;
}

void BlendPicture(const BlendSource& source, const PixelView& target, const PixelRect& to, const PixelRect& clip,
                  std::uint8_t alpha) {
    const PixelRect& part = source.part;
    if (alpha == 0 || part.w <= 0 || part.h <= 0 || to.w <= 0 || to.h <= 0) return;
    const int left = std::max({to.x, clip.x, 0});
    const int right = std::min({to.x + to.w, clip.x + clip.w, target.w});
    const int top = std::max({to.y, clip.y, 0});
    const int bottom = std::min({to.y + to.h, clip.y + clip.h, target.h});
    if (left >= right || top >= bottom) return;
    if (to.w == part.w && to.h == part.h) {
        BlendUnscaled(source, target, to, left, right, top, bottom, alpha);
        return;
    }

    // Where each target column samples: a source column and the next, weighed
    // (at the edges the next has no weight). An even count, the last repeated,
    // so they go in pairs.
    struct Column {
        int first;
        Lanes weights;  // of the column, four lanes, then of the next
    };
    const int width = right - left;
    std::vector<Column> columns(static_cast<std::size_t>(width + (width & 1)));
    int first = part.w;
    int last = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        int along = std::min(left + static_cast<int>(i), right - 1) - to.x;
        // Mirrored, a pixel shows what its mirror image would unmirrored.
        Sample s = SampleAt(source.flipX ? to.w - 1 - along : along, part.w, to.w);
        auto keep = static_cast<std::uint16_t>(256 - s.weight);
        columns[i] = {s.first, Lanes{keep, keep, keep, keep, s.weight, s.weight, s.weight, s.weight}};
        first = std::min(first, s.first);
        last = std::max(last, s.second);
    }
    for (Column& c : columns) c.first -= first;
    // Each target row's two source rows are first blended into one row of
    // the columns reached (and one more, so a column's next is always there).
    const int span = last - first + 1;
    std::vector<std::uint16_t> between(static_cast<std::size_t>(span + 2) * 4);
    auto pairAt = [&between](int column) {
        Lanes lanes;
        std::memcpy(&lanes, between.data() + static_cast<std::ptrdiff_t>(column) * 4, sizeof lanes);
        return lanes;
    };
    auto* targetBytes = reinterpret_cast<unsigned char*>(target.pixels);
    const Lanes alphaLanes{0, 0, 0, 0xFFFF, 0, 0, 0, 0xFFFF};
    const std::uint16_t fade = alpha;
    std::vector<std::uint32_t> sampled(columns.size());  // a row's samples, blended as a run
    // The target columns whose samples fall within source columns [from, past) of the span.
    auto reaching = [&](int from, int past) {
        auto before = [&](const Column& c) { return source.flipX ? c.first >= past : c.first + 1 < from; };
        auto within = [&](const Column& c) { return source.flipX ? c.first + 1 >= from : c.first < past; };
        auto begin = std::partition_point(columns.begin(), columns.end(), before);
        auto end = std::partition_point(begin, columns.end(), within);
        return std::pair{static_cast<int>(begin - columns.begin()) & ~1,
                         std::min(static_cast<int>(end - columns.begin() + 1) & ~1, static_cast<int>(columns.size()))};
    };
    for (int y = top; y < bottom; ++y) {
        Sample rows = SampleAt(y - to.y, part.h, to.h);
        // The source columns with anything to show in either row, within the span.
        int from = 0;
        int past = span;
        if (source.visibleRows) {
            RowExtent a = source.visibleRows[rows.first + part.y];
            RowExtent b = source.visibleRows[rows.second + part.y];
            if (a.from == a.to) a = b;
            if (b.from == b.to) b = a;
            from = std::max(std::min(a.from, b.from) - part.x - first, 0);
            past = std::min(std::max(a.to, b.to) - part.x - first, span);
            if (from >= past) continue;
        }
        auto [begin, end] = reaching(from, past);
        if (begin >= end) continue;
        // The span's columns those read: each column's own and the next.
        const int lowest = std::min(columns[static_cast<std::size_t>(begin)].first, columns[static_cast<std::size_t>(end - 1)].first);
        const int highest = std::max(columns[static_cast<std::size_t>(begin)].first, columns[static_cast<std::size_t>(end - 1)].first);
        const std::uint32_t* upper = Row(source, rows.first + part.y) + part.x + first + lowest;
        const std::uint32_t* lower = Row(source, rows.second + part.y) + part.x + first + lowest;
        BlendRows(upper, lower, std::min(highest + 2, span) - lowest, rows.weight, source.opaque,
                  between.data() + static_cast<std::ptrdiff_t>(lowest) * 4);
        for (int x = begin; x < end; x += 2) {
            const Column& c0 = columns[static_cast<std::size_t>(x)];
            const Column& c1 = columns[static_cast<std::size_t>(x + 1)];
            Lanes samples0 = pairAt(c0.first);
            Lanes samples1 = pairAt(c1.first);
            Lanes reach = (samples0 | samples1) & alphaLanes;
            std::uint32_t* two = sampled.data() + x;
            if (reach[3] == 0 && reach[7] == 0) {  // wholly transparent here
                two[0] = two[1] = 0;
                continue;
            }
            Lanes weighed0 = samples0 * c0.weights;
            Lanes weighed1 = samples1 * c1.weights;
            Narrow((__builtin_shufflevector(weighed0, weighed1, 0, 1, 2, 3, 8, 9, 10, 11) +
                    __builtin_shufflevector(weighed0, weighed1, 4, 5, 6, 7, 12, 13, 14, 15)) >>
                       8,
                   two);
        }
        auto* out = reinterpret_cast<std::uint32_t*>(targetBytes + static_cast<std::ptrdiff_t>(y) * target.pitch);
        BlendRun(sampled.data() + begin, out + left + begin, std::min(end, width) - begin, fade, false);
    }
}

}  // namespace engine
