/*
 * Rasterises an SVG document, splitting a large one into horizontal bands that are made on several
 * threads and joined again. The constructor reads the root tag once; without a root it can rely
 * on, Rasterise makes the picture in one piece. Otherwise Band writes a copy of the document whose
 * height and viewBox show just some rows, and LoadSized renders it. Any band that fails or does
 * not match the expected size sends the whole job to RasteriseWhole, so banding affects the time
 * taken and not whether there is a picture.
 */
#include "engine/render/SvgPicture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <regex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Below this many pixels a picture is made in one piece: threads would cost more than they save.
constexpr long kBandedPixels = 150000;
constexpr unsigned kMostBands = 4;

// The stream reads the string's own memory without a copy, so the document has to outlive the
// call. The result is null when SDL_image cannot read it.
SurfacePtr LoadSized(const std::string& document, int w, int h) {
    SDL_RWops* data = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
    SurfacePtr surface(IMG_LoadSizedSVG_RW(data, w, h));
    SDL_RWclose(data);
    return surface;
}

// A plain number of user units or pixels ("860", "820.5px"); nothing for other units.
std::optional<float> Length(const std::string& text) {
    char* end = nullptr;
    float value = std::strtof(text.c_str(), &end);
    // Zero, negative and non-numeric lengths give nothing, and so does "50%", whose rest is not
    // "px".
    if (end == text.c_str() || value <= 0) return std::nullopt;
    std::string rest(end);
    if (!rest.empty() && rest != "px") return std::nullopt;
    return value;
}

std::optional<std::string> Attribute(const std::string& tag, const char* name) {
    std::smatch match;
    // The white space before the name keeps "width" from matching the end of "stroke-width".
    std::regex pattern(std::string("\\s") + name + "\\s*=\\s*[\"']([^\"']*)[\"']");
    if (!std::regex_search(tag, match, pattern)) return std::nullopt;
    return match[1].str();
}

std::string WithAttribute(const std::string& tag, const char* name, const std::string& value) {
    std::regex pattern(std::string("(\\s") + name + "\\s*=\\s*)[\"'][^\"']*[\"']");
    // The quote straight after $1 also keeps a leading digit of the value from being read as part
    // of the group's number.
    return std::regex_replace(tag, pattern, "$1\"" + value + "\"", std::regex_constants::format_first_only);
}

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

}  // namespace

// The root is read from the member, as the parameter has been moved from; this needs document_ to
// be declared before root_.
SvgPicture::SvgPicture(std::string document) : document_(std::move(document)), root_(ReadRoot(document_)) {}

std::optional<SvgPicture::Root> SvgPicture::ReadRoot(const std::string& document) {
    std::size_t start = document.find("<svg");
    if (start == std::string::npos) return std::nullopt;
    std::size_t end = document.find('>', start);
    if (end == std::string::npos) return std::nullopt;
    const std::string tag = document.substr(start, end + 1 - start);
    auto width = Attribute(tag, "width");
    auto height = Attribute(tag, "height");
    auto viewBox = Attribute(tag, "viewBox");
    if (!width || !height || !viewBox) return std::nullopt;
    Root root;
    auto w = Length(*width);
    auto h = Length(*height);
    if (!w || !h) return std::nullopt;
    root.width = *w;
    root.height = *h;
    std::string box = *viewBox;
    // A viewBox may separate its numbers with commas, which the sscanf pattern does not accept.
    std::replace(box.begin(), box.end(), ',', ' ');
    if (std::sscanf(box.c_str(), "%f %f %f %f", &root.viewX, &root.viewY, &root.viewWidth, &root.viewHeight) != 4 ||
        root.viewWidth <= 0 || root.viewHeight <= 0) {
        return std::nullopt;
    }
    // Drawn at one scale on both axes (else SDL_image centres it, differently in a band).
    const float alongX = root.width / root.viewWidth;
    const float alongY = root.height / root.viewHeight;
    if (std::abs(alongX / alongY - 1.0f) > 1e-4f) return std::nullopt;
    root.tagStart = start;
    root.tagEnd = end + 1;
    return root;
}

std::string SvgPicture::Band(float scale, int top, int rows) const {
    const Root& root = *root_;
    // User units to pixels: the viewBox's to the root's size, then the scale.
    const double perUnit = static_cast<double>(root.height) / static_cast<double>(root.viewHeight) *
                           static_cast<double>(scale);
    std::string tag = document_.substr(root.tagStart, root.tagEnd - root.tagStart);
    const double bandHeight = rows / static_cast<double>(scale);
    tag = WithAttribute(tag, "height", Number(bandHeight));
    tag = WithAttribute(tag, "viewBox", Number(static_cast<double>(root.viewX)) + " " +
                                             Number(static_cast<double>(root.viewY) + top / perUnit) + " " +
                                             Number(static_cast<double>(root.viewWidth)) + " " +
                                             Number(rows / perUnit));
    return document_.substr(0, root.tagStart) + tag + document_.substr(root.tagEnd);
}

SurfacePtr SvgPicture::RasteriseWhole(int w, int h) const { return LoadSized(document_, w, h); }

SurfacePtr SvgPicture::Rasterise(int w, int h) const {
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    if (!root_ || threads < 2) return RasteriseWhole(w, h);
    // SDL_image's scale and size.
    const Root& root = *root_;
    // With neither side given, the document's own size is used.
    float scale = 1.0f;
    if (w > 0 && h > 0) {
        scale = std::min(static_cast<float>(w) / root.width, static_cast<float>(h) / root.height);
    } else if (w > 0) {
        scale = static_cast<float>(w) / root.width;
    } else if (h > 0) {
        scale = static_cast<float>(h) / root.height;
    }
    const int width = static_cast<int>(std::ceil(root.width * scale));
    const int height = static_cast<int>(std::ceil(root.height * scale));
    // 400 x 300 is 120000 pixels and is made whole; 500 x 300 reaches the limit and is banded.
    if (static_cast<long>(width) * height < kBandedPixels) return RasteriseWhole(w, h);

    const int bands = static_cast<int>(std::min(threads, kMostBands));
    std::vector<SurfacePtr> parts(static_cast<std::size_t>(bands));
    std::vector<std::thread> workers;
    for (int k = 0; k < bands; ++k) {
        workers.emplace_back([&, k] {
            // Both edges come from the same formula, so bands meet without gap or overlap: 1001
            // rows in 4 bands give 250, 250, 250 and 251.
            int top = height * k / bands;
            int rows = height * (k + 1) / bands - top;
            // Each worker writes its own slot of a vector sized beforehand, so no lock is needed.
            parts[static_cast<std::size_t>(k)] = LoadSized(Band(scale, top, rows), w > 0 ? w : 0, rows);
        });
    }
    // The workers use this function's locals, so all must end before the parts are read or the
    // function returns.
    for (std::thread& worker : workers) worker.join();

    // A band's width can come out a pixel off the whole picture's; then it is made in one piece.
    SDL_Surface* first = parts.front().get();
    if (!first) return RasteriseWhole(w, h);
    for (int k = 0; k < bands; ++k) {
        const SDL_Surface* part = parts[static_cast<std::size_t>(k)].get();
        int rows = height * (k + 1) / bands - height * k / bands;
        // The rows are joined by plain copying, so every part must have the same width and pixel
        // format as the result.
        if (!part || part->w != width || part->h != rows || part->format->format != first->format->format) {
            return RasteriseWhole(w, h);
        }
    }
    SurfacePtr whole(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, first->format->format));
    if (!whole) return RasteriseWhole(w, h);
    int y = 0;
    for (const SurfacePtr& part : parts) {
        for (int row = 0; row < part->h; ++row, ++y) {
            std::memcpy(static_cast<Uint8*>(whole->pixels) + static_cast<std::ptrdiff_t>(y) * whole->pitch,
                        static_cast<const Uint8*>(part->pixels) + static_cast<std::ptrdiff_t>(row) * part->pitch,
                        static_cast<std::size_t>(width) * 4);
        }
    }
    return whole;
}

}  // namespace engine
