/*
 * Splits tagged text into runs of one colour and size in a single pass from left to right.
 * ParseRichText offers each bracketed stretch to a RunBuilder, which either applies it to its
 * stack of open colours or sizes or refuses it, and refused brackets go on as ordinary characters.
 * Characters gather in a pending buffer, which becomes a run in the style still in force just
 * before a stack changes, and once more at the end.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <optional>
#include <utility>

namespace engine {

namespace {

std::optional<Color> NamedColor(std::string_view name) {
    // The HTML meanings, which is what writers of colour tags expect.
    static constexpr std::pair<std::string_view, Color> kNames[] = {
        {"red", {255, 0, 0, 255}},     {"green", {0, 128, 0, 255}},   {"blue", {0, 0, 255, 255}},
        {"white", {255, 255, 255, 255}}, {"black", {0, 0, 0, 255}}, {"yellow", {255, 255, 0, 255}},
    };
    for (const auto& [n, c] : kNames) {
        if (n == name) return c;
    }
    return std::nullopt;
}

std::string_view Unquoted(std::string_view value) {
    // A lone quote is both front and back, so the length test keeps it from counting as a pair.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
    return value;
}

// A value starting with '#' is only ever read as hex. Otherwise a shade is looked up before the
// HTML names, so a shade called "red" replaces the built-in red.
std::optional<Color> TagColor(std::string_view value, const TagShades* shades) {
    value = Unquoted(value);
    if (!value.empty() && value.front() == '#') return Color::Parse(value);
    if (shades) {
        for (const auto& [name, shade] : shades->names) {
            if (name == value) return shade;
        }
    }
    return NamedColor(value);
}

std::optional<float> TagSize(std::string_view value) {
    value = Unquoted(value);
    float size = 0.0f;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The number must fill the whole value: "24px" stops at the 'p' and is refused. The negated
    // comparison turns away NaN along with zero and negatives.
    if (error != std::errc() || end != value.data() + value.size() || !(size > 0.0f)) return std::nullopt;
    return size;
}

class RunBuilder {
public:
    RunBuilder(Color baseColor, float baseSize, const TagShades* shades)
        : baseColor_(baseColor), baseSize_(baseSize), shades_(shades) {}

    void Append(char ch) { pending_ += ch; }

    // Applies a tag's inner text ("color=red", "/size"); false when it is not one.
    bool Apply(std::string_view tag) {
        if (tag == "/color") return Pop(colors_);
        if (tag == "/size") return Pop(sizes_);
        if (tag.starts_with("color=")) {
            auto c = TagColor(tag.substr(6), shades_);
            if (!c) return false;
            Flush();
            // White leaves the tag's red, green and blue alone, so only alpha is scaled: 128 under
            // a base alpha of 128 gives about 64.
            colors_.push_back(c->Multiplied({255, 255, 255, baseColor_.a}));
            return true;
        }
        if (tag.starts_with("size=")) {
            auto s = TagSize(tag.substr(5));
            if (!s) return false;
            Flush();
            sizes_.push_back(*s);
            return true;
        }
        return false;
    }

    std::vector<TextRun> Finish() {
        Flush();
        return std::move(runs_);
    }

private:
    template <class T>
    bool Pop(std::vector<T>& stack) {
        if (stack.empty()) return false;
        Flush();
        stack.pop_back();
        return true;
    }

    void Flush() {
        if (pending_.empty()) return;
        Color c = colors_.empty() ? baseColor_ : colors_.back();
        float s = sizes_.empty() ? baseSize_ : sizes_.back();
        // A tag pair with nothing inside, or one that repeats the current style, does not split
        // the text into two runs.
        if (!runs_.empty() && runs_.back().color == c && runs_.back().size == s) {
            runs_.back().text += pending_;
        } else {
            runs_.push_back({pending_, c, s});
        }
        pending_.clear();
    }

    Color baseColor_;
    float baseSize_;
    const TagShades* shades_;
    // Colours and sizes are stacked apart, so closing a colour leaves a size opened inside it in
    // force.
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    std::vector<TextRun> runs_;
    std::string pending_;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor, float baseSize, const TagShades* shades) {
    RunBuilder builder(baseColor, baseSize, shades);
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            // The nearest '>' may belong to a later tag, as in "a<b <size=20>". The stretch from
            // the first '<' is refused, only that one character is taken as text, and the scan
            // goes on to find the real tag.
            std::size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos && builder.Apply(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        builder.Append(text[i]);
        ++i;
    }
    return builder.Finish();
}

std::string PlainText(const std::vector<TextRun>& runs) {
    std::string out;
    for (const auto& r : runs) out += r.text;
    return out;
}

}  // namespace engine
