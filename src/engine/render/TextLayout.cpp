/*
 * Turns styled runs into positioned pieces in passes, each working on the previous one's result.
 * The runs are cut into word, space and newline tokens, and LineBuilder fills lines from them
 * while tracking the current width. Finished lines are trimmed at their start if the block keeps
 * its end, then measured as a whole, because the total height must be known before the first line
 * can be placed. Run indices travel through every stage, so the measurer can be asked in the right
 * font and the caller can find each piece's style.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <string_view>

#include "engine/text/Script.h"

namespace engine {

namespace {

enum class TokenKind { Word, Space, Newline };

// `text` views the caller's run, so tokens are valid only while the runs stay alive and unchanged;
// segments copy what they keep.
struct Token {
    TokenKind kind;
    std::size_t run;
    std::string_view text;
};

// "ab  c\n" gives Word "ab", Space "  ", Word "c", Newline. Tokens end at a run's end too, so a
// word that changes style halfway arrives as adjacent Word tokens, and an empty run gives none.
std::vector<Token> Tokenise(const std::vector<TextRun>& runs) {
    std::vector<Token> tokens;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        std::string_view s = runs[r].text;
        std::size_t i = 0;
        while (i < s.size()) {
            // One character is the newline's full length, so "\n\n" makes two tokens and ends two
            // lines.
            std::size_t end = i + 1;
            TokenKind kind = TokenKind::Word;
            if (s[i] == '\n') {
                kind = TokenKind::Newline;
            } else if (s[i] == ' ') {
                kind = TokenKind::Space;
                end = s.find_first_not_of(' ', i);
            } else {
                end = s.find_first_of(" \n", i);
            }
            if (end == std::string_view::npos) end = s.size();
            tokens.push_back({kind, r, s.substr(i, end - i)});
            i = end;
        }
    }
    return tokens;
}

struct Segment {
    std::size_t run;
    std::string text;
};

struct Line {
    std::vector<Segment> segments;
    std::size_t styleRun;  // whose font sets the height of an empty line
};

// Greedy line filling: a word goes on the current line when it fits, else it
// starts the next one; the spaces before a wrapped word are dropped.
class LineBuilder {
public:
    LineBuilder(TextMeasurer& measurer, const TextBlock& block) : measurer_(measurer), block_(block) {}

    // Spaces wait here until a word follows. Finish discards them, so those at the end of a line
    // or of the text add no width.
    void Space(const Token& token) { pending_.push_back(token); }

    void Newline(std::size_t run) { Finish(run); }

    // A word made of one token per run it spans (no space between them).
    void Word(const Token* begin, const Token* end) {
        float width = 0.0f;
        for (const Token* t = begin; t != end; ++t) width += Measure(t->run, t->text);
        float spaces = 0.0f;
        for (const Token& t : pending_) spaces += Measure(t.run, t.text);
        // With a box of 100, x_ at 60, spaces of 5 and a word of 40, 105 is too wide and the word
        // moves down. Without hasWord_, an overlong word at the start of a line would leave a
        // blank line above it.
        if (Overflows(spaces + width) && hasWord_) {
            Finish(begin->run);
        } else {
            for (const Token& t : pending_) Append(t.run, t.text);
            x_ += spaces;
        }
        pending_.clear();
        // Tested again because x_ has changed: still too wide means the word exceeds a fresh line,
        // or what leading spaces left of one.
        if (Overflows(width)) {
            BreakBetweenCharacters(begin, end);
        } else {
            for (const Token* t = begin; t != end; ++t) Append(t->run, t->text);
            x_ += width;
        }
        // Set last, since Finish resets it and may have run while the word was being broken.
        hasWord_ = true;
    }

    // The last line is closed even when empty, so "a\n" gives two lines. The lines are moved out,
    // which leaves the builder spent.
    std::vector<Line> Done(std::size_t lastRun) {
        Finish(lastRun);
        return std::move(lines_);
    }

private:
    // A width exactly equal to the box still fits.
    bool Overflows(float width) const { return block_.wrap && x_ + width > block_.size.x; }

    float Measure(std::size_t run, std::string_view text) { return measurer_.Width(run, std::string(text)); }

    void BreakBetweenCharacters(const Token* begin, const Token* end) {
        for (const Token* t = begin; t != end; ++t) {
            for (std::size_t i = 0; i < t->text.size();) {
                std::size_t n = ClusterLength(t->text, i);
                std::string_view character = t->text.substr(i, n);
                float width = Measure(t->run, character);
                // The x_ test lets a character wider than the box stand alone on its line instead
                // of leaving an empty line before it.
                if (Overflows(width) && x_ > 0.0f) Finish(t->run);
                Append(t->run, character);
                x_ += width;
                i += n;
            }
        }
    }

    // Neighbouring text of one run is joined into one segment, so it is later measured and drawn
    // as a whole, with kerning across its words.
    void Append(std::size_t run, std::string_view text) {
        if (!line_.segments.empty() && line_.segments.back().run == run) {
            line_.segments.back().text += text;
        } else {
            line_.segments.push_back({run, std::string(text)});
        }
    }

    void Finish(std::size_t run) {
        line_.styleRun = run;
        lines_.push_back(std::move(line_));
        line_ = Line{};
        x_ = 0.0f;
        hasWord_ = false;
        pending_.clear();
    }

    TextMeasurer& measurer_;
    const TextBlock& block_;
    std::vector<Line> lines_;
    Line line_{};
    float x_ = 0.0f;
    bool hasWord_ = false;
    std::vector<Token> pending_;
};

std::vector<Line> BreakLines(const std::vector<TextRun>& runs, const TextBlock& block, TextMeasurer& measurer) {
    std::vector<Token> tokens = Tokenise(runs);
    LineBuilder builder(measurer, block);
    for (std::size_t i = 0; i < tokens.size();) {
        const Token& token = tokens[i];
        if (token.kind == TokenKind::Newline) {
            builder.Newline(token.run);
            ++i;
        } else if (token.kind == TokenKind::Space) {
            builder.Space(token);
            ++i;
        } else {
            // Adjacent Word tokens are one word across runs, so a change of style is no place to
            // break a line.
            std::size_t end = i + 1;
            while (end < tokens.size() && tokens[end].kind == TokenKind::Word) ++end;
            builder.Word(tokens.data() + i, tokens.data() + end);
            i = end;
        }
    }
    // If every run is empty there are no tokens, and the single empty line takes run 0's style.
    return builder.Done(tokens.empty() ? 0 : tokens.back().run);
}

// The line without its first `cut` characters (clusters): `segment` and `offset` say where that starts.
struct Cut {
    std::size_t segment = 0;
    std::size_t offset = 0;
};

float WidthFrom(const Line& line, Cut cut, TextMeasurer& measurer) {
    float width = 0.0f;
    for (std::size_t s = cut.segment; s < line.segments.size(); ++s) {
        const Segment& segment = line.segments[s];
        std::size_t from = s == cut.segment ? cut.offset : 0;
        if (from < segment.text.size()) width += measurer.Width(segment.run, segment.text.substr(from));
    }
    return width;
}

// With five equal characters and room for two, the search tries leaving out 3 (fits), then 2 (does
// not), and cuts at starts[3]. Halving relies on the width not growing as more is left out.
void KeepEnd(Line& line, float room, TextMeasurer& measurer) {
    if (WidthFrom(line, {}, measurer) <= room) return;
    std::vector<Cut> starts;
    for (std::size_t s = 0; s < line.segments.size(); ++s) {
        const std::string& text = line.segments[s].text;
        for (std::size_t i = 0; i < text.size(); i += ClusterLength(text, i)) starts.push_back({s, i});
    }
    // The fewest characters to leave out, found by halving: shaping and kerning
    // make a text's width other than the sum of its characters'.
    std::size_t low = 1;
    std::size_t high = starts.size();  // everything left out always fits
    while (low < high) {
        std::size_t mid = low + (high - low) / 2;
        if (WidthFrom(line, starts[mid], measurer) <= room) high = mid;
        else low = mid + 1;
    }
    if (low == starts.size()) {
        line.segments.clear();
        return;
    }
    const Cut cut = starts[low];
    // Whole segments go first, so the one holding the cut is at the front when its own start is
    // erased.
    line.segments.erase(line.segments.begin(), line.segments.begin() + static_cast<std::ptrdiff_t>(cut.segment));
    line.segments.front().text.erase(0, cut.offset);
}

// Room is negative when the content is larger than the box: at -40, Center gives -20, an equal
// overhang on both sides.
float AlignOffset(float room, HAlign align) {
    return align == HAlign::Left ? 0.0f : align == HAlign::Center ? room * 0.5f : room;
}

float AlignOffset(float room, VAlign align) {
    return align == VAlign::Top ? 0.0f : align == VAlign::Middle ? room * 0.5f : room;
}

}  // namespace

TextLayout LayOutText(const std::vector<TextRun>& runs, const TextBlock& block, TextMeasurer& measurer) {
    TextLayout layout;
    if (runs.empty()) return layout;
    std::vector<Line> lines = BreakLines(runs, block, measurer);
    if (block.keepEnd) {
        for (Line& line : lines) KeepEnd(line, block.size.x, measurer);
    }

    struct LineBox {
        float ascent = 0.0f;
        float advance = 0.0f;
        float width = 0.0f;
        std::vector<float> widths;
    };
    std::vector<LineBox> boxes(lines.size());
    for (std::size_t l = 0; l < lines.size(); ++l) {
        LineBox& box = boxes[l];
        auto takeMetrics = [&](std::size_t run) {
            FontMetrics m = measurer.Metrics(run);
            // The largest ascent and advance among the line's runs count, so mixed sizes share a
            // baseline and the tallest sets the spacing.
            box.ascent = std::max(box.ascent, m.ascent);
            box.advance = std::max(box.advance, m.lineSkip * block.lineSpacing);
        };
        // Also covers a line that KeepEnd emptied, which therefore keeps its height.
        if (lines[l].segments.empty()) takeMetrics(lines[l].styleRun);
        for (const Segment& s : lines[l].segments) {
            takeMetrics(s.run);
            box.widths.push_back(measurer.Width(s.run, s.text));
            box.width += box.widths.back();
        }
        layout.height += box.advance;
    }
    layout.lineCount = static_cast<int>(lines.size());

    float y = AlignOffset(block.size.y - layout.height, block.vAlign);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const LineBox& box = boxes[l];
        float x = AlignOffset(block.size.x - box.width, block.hAlign);
        if (block.rightToLeft) x += box.width;
        for (std::size_t s = 0; s < lines[l].segments.size(); ++s) {
            Segment& segment = lines[l].segments[s];
            // Puts every piece on the shared baseline: with ascents of 20 and 12, the smaller
            // piece starts 8 lower.
            float top = y + box.ascent - measurer.Metrics(segment.run).ascent;
            // From the right, the width is subtracted before placing, as x must be the piece's
            // left edge; from the left it is added afterwards.
            if (block.rightToLeft) x -= box.widths[s];
            layout.pieces.push_back({segment.run, std::move(segment.text), {x, top}, box.widths[s]});
            if (!block.rightToLeft) x += box.widths[s];
        }
        y += box.advance;
    }
    return layout;
}

}  // namespace engine
