// SDL_image's SVG parser draws a malformed or unsupported file without any error (a missing piece, a solid
// gradient, a shape gone), and SDL_mixer refuses some WAV layouts only at run time, so the shipped art and
// sounds are checked here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetStore.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes unchanged, which the WAV offsets and sizes depend on. A file that
// cannot be opened gives an empty string, and both checkers report that as a problem.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The extension includes its dot and is compared case-sensitively, so ".svg" does not pick up
// "A.SVG".
std::vector<fs::path> FilesUnder(const fs::path& dir, std::string_view extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    return files;
}

// ---- SVG: a small tag-level reader, enough to see what the renderer would get wrong.

struct Tag {
    // For a closing tag this is the name without the slash, so it can be compared directly with
    // the opening one.
    std::string name;
    std::map<std::string, std::string> attributes;
    bool closing = false;
    bool selfClosing = false;
};

// An empty problem list means the document passed. The viewBox is kept as written, and only when
// the root is an <svg> with a usable one.
struct SvgScan {
    std::vector<std::string> problems;
    std::string rootViewBox;
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Reads the tag starting at text[pos] == '<' up to its '>'; pos ends past it. False when it is malformed.
bool ReadTag(std::string_view text, size_t& pos, Tag& tag) {
    size_t i = pos + 1;
    if (i < text.size() && text[i] == '/') {
        tag.closing = true;
        ++i;
    }
    while (i < text.size() && !IsSpace(text[i]) && text[i] != '>' && text[i] != '/') tag.name += text[i++];
    // A space right after '<' leaves the name empty and makes the tag malformed.
    if (tag.name.empty()) return false;
    while (i < text.size()) {
        while (i < text.size() && IsSpace(text[i])) ++i;
        if (i >= text.size()) return false;
        if (text[i] == '>') break;
        if (text.substr(i, 2) == "/>") {
            tag.selfClosing = true;
            // Steps onto the '>', so that the common exit below ends past it for both kinds of
            // ending.
            ++i;
            break;
        }
        std::string key;
        while (i < text.size() && text[i] != '=' && !IsSpace(text[i]) && text[i] != '>') key += text[i++];
        // The '=' must follow the key directly and something must follow the '='. This is stricter
        // than XML, which allows spaces around it.
        if (i >= text.size() || text[i] != '=' || i + 1 >= text.size()) return false;
        char quote = text[i + 1];
        if (quote != '"' && quote != '\'') return false;
        // The value begins after the '=' and the opening quote. Searching for the same quote
        // character lets the value contain '>', '/' or the other kind of quote.
        size_t end = text.find(quote, i + 2);
        if (end == std::string_view::npos) return false;
        // emplace does not overwrite, so a repeated attribute shows up here as a failed insertion.
        if (!tag.attributes.emplace(key, std::string(text.substr(i + 2, end - i - 2))).second) return false;
        i = end + 1;
    }
    // The text ended right after an attribute. pos moves only on success, so after a failure the
    // caller can still report the offset of the '<'.
    if (i >= text.size()) return false;
    pos = i + 1;
    return true;
}

// Takes a copy because commas are turned into spaces, which makes "0,0,10,10" and "0 0 10 10" read
// alike.
bool IsViewBox(std::string value) {
    std::replace(value.begin(), value.end(), ',', ' ');
    std::istringstream in(value);
    double x = 0, y = 0, w = 0, h = 0;
    std::string rest;
    // Exactly four numbers are needed: "0 0 10" fails to read the height, "0 0 10 10px" leaves
    // "px" for rest, and "0 0 0 10" fails on its zero width.
    return static_cast<bool>(in >> x >> y >> w >> h) && !(in >> rest) && w > 0 && h > 0;
}

// Everything the game's SVG renderer would silently mis-draw; empty when the document is fine.
SvgScan ScanSvg(std::string_view text) {
    static const std::set<std::string> unsupported = {"text", "style", "filter", "mask", "clipPath", "use"};
    static const std::set<std::string> gradientCoordinates = {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"};
    SvgScan scan;
    // The elements still open, outermost first. When it is empty, the scan is outside the root.
    std::vector<std::string> open;
    // Gathered over the whole document and compared at the end, because a url(#...) may come
    // before the element it names.
    std::set<std::string> ids, references;
    bool rootSeen = false;
    size_t pos = 0;
    while ((pos = text.find('<', pos)) != std::string_view::npos) {
        // Comments and declarations are skipped whole, so a tag inside a comment is not checked.
        if (text.substr(pos, 4) == "<!--" || text.substr(pos, 2) == "<?") {
            bool comment = text[pos + 1] == '!';
            size_t end = text.find(comment ? "-->" : "?>", pos);
            if (end == std::string_view::npos) {
                scan.problems.push_back(comment ? "unterminated comment" : "unterminated declaration");
                break;
            }
            // For "?>" this is just past the end; for "-->" it is on the '>', which the next
            // search for '<' passes over.
            pos = end + 2;
            continue;
        }
        Tag tag;
        if (!ReadTag(text, pos, tag)) {
            // Without the tag's end there is no sure place to go on from, so the scan stops; the
            // checks after the loop still run.
            scan.problems.push_back("malformed tag at offset " + std::to_string(pos));
            break;
        }
        if (tag.closing) {
            // A closing tag has to match the innermost open element. Once it doesn't, the nesting
            // is unknown and later messages would mislead.
            if (open.empty() || open.back() != tag.name) {
                scan.problems.push_back("</" + tag.name + "> does not close " + (open.empty() ? "anything" : "<" + open.back() + ">"));
                break;
            }
            open.pop_back();
            continue;
        }
        // An element met with nothing open is the root, or a second one. The chain reports one
        // problem for it at most, and rootSeen is set even for a wrong root so that "no root
        // element" is not added.
        if (open.empty()) {
            if (rootSeen) scan.problems.push_back("content after the root element");
            else if (tag.name != "svg") scan.problems.push_back("root element is <" + tag.name + ">, not <svg>");
            else if (!IsViewBox(tag.attributes["viewBox"])) scan.problems.push_back("root <svg> has no usable viewBox");
            else scan.rootViewBox = tag.attributes["viewBox"];
            rootSeen = true;
        }
        if (unsupported.contains(tag.name)) scan.problems.push_back("<" + tag.name + "> is not supported");
        // Looking up a missing gradientUnits adds it with an empty value, which none of the checks
        // in the loop below react to.
        bool userSpace = tag.attributes["gradientUnits"] == "userSpaceOnUse";
        for (const auto& [key, value] : tag.attributes) {
            if (key == "class") scan.problems.push_back("class attributes are not supported");
            if (key == "id") ids.insert(value);
            // Matches linearGradient and radialGradient. Without userSpaceOnUse, x1='0' is
            // reported while x1='0%' passes.
            if (tag.name.ends_with("Gradient") && !userSpace && gradientCoordinates.contains(key) && !value.ends_with('%')) {
                scan.problems.push_back("gradient " + key + "=\"" + value + "\" needs a percentage or userSpaceOnUse");
            }
            // An attribute may hold several references. "url(#" is five characters, so the id
            // starts at at + 5: "url(#g)" gives "g". Without a ')' the rest of the value is taken.
            for (size_t at = value.find("url(#"); at != std::string::npos; at = value.find("url(#", at + 1)) {
                size_t end = value.find(')', at);
                references.insert(value.substr(at + 5, end == std::string::npos ? std::string::npos : end - at - 5));
            }
        }
        // A self-closing element has no closing tag to wait for, so pushing it would break the
        // matching.
        if (!tag.selfClosing) open.push_back(tag.name);
    }
    if (!rootSeen) scan.problems.push_back("no root element");
    for (const std::string& name : open) scan.problems.push_back("<" + name + "> is never closed");
    for (const std::string& ref : references) {
        if (!ids.contains(ref)) scan.problems.push_back("url(#" + ref + ") refers to nothing");
    }
    return scan;
}

// ---- WAV: plain PCM, 16-bit mono, at one of the rates the game's clips use.

uint32_t ReadLe(std::string_view bytes, size_t at, int width) {
    // Reads from the highest byte down: the bytes 0x22 0x56 with width 2 give 0x5622, which is
    // 22050. The caller must make sure that at + width lies within bytes. The cast keeps bytes of
    // 0x80 and above from being sign-extended.
    uint32_t value = 0;
    for (int k = width - 1; k >= 0; --k) value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(k)]);
    return value;
}

// Walks the chunks up to "data". Broken structure returns at once with a single message, since
// later offsets would mean nothing; wrong format values are collected so that one run shows them
// together.
std::vector<std::string> WavProblems(std::string_view bytes) {
    // The length test comes first because the later substr calls need those twelve bytes.
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return {"not a RIFF/WAVE file"};
    // The RIFF size leaves out the first eight bytes, so a 52-byte file must say 44.
    if (ReadLe(bytes, 4, 4) != bytes.size() - 8) return {"RIFF size does not match the file"};
    std::vector<std::string> problems;
    bool formatSeen = false;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        std::string_view id = bytes.substr(at, 4);
        uint32_t size = ReadLe(bytes, at + 4, 4);
        // The loop condition guarantees at + 8 <= size, so this subtraction cannot wrap around.
        if (size > bytes.size() - at - 8) return {"chunk '" + std::string(id) + "' runs past the end of the file"};
        if (id == "fmt ") {
            // The fields read below take the first 16 bytes of the chunk; anything longer is
            // accepted and ignored.
            if (size < 16) return {"fmt chunk too short"};
            uint32_t format = ReadLe(bytes, at + 8, 2), channels = ReadLe(bytes, at + 10, 2);
            uint32_t rate = ReadLe(bytes, at + 12, 4), byteRate = ReadLe(bytes, at + 16, 4);
            uint32_t blockAlign = ReadLe(bytes, at + 20, 2), bits = ReadLe(bytes, at + 22, 2);
            if (format != 1) problems.push_back("not PCM");
            if (channels != 1) problems.push_back("not mono");
            if (bits != 16) problems.push_back("not 16-bit");
            if (rate != 22050 && rate != 44100) problems.push_back("unexpected rate " + std::to_string(rate));
            // For 16-bit mono at 44100 the block is 2 bytes and the byte rate 88200.
            if (blockAlign != channels * bits / 8 || byteRate != rate * blockAlign) problems.push_back("inconsistent fmt chunk");
            formatSeen = true;
        } else if (id == "data") {
            if (!formatSeen) problems.push_back("data before fmt");
            if (size == 0) problems.push_back("no samples");
            // A 16-bit sample takes two bytes, so an odd count would end in half a sample.
            if (size % 2 != 0) problems.push_back("odd data size");
            return problems;
        }
        // Chunks are padded to an even length and the padding is not in the size: a 5-byte chunk
        // advances 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    problems.push_back("no data chunk");
    return problems;
}

// Puts each problem on a line of its own. The tests below also search this text for an expected
// message.
std::string Joined(const std::vector<std::string>& problems) {
    std::string all;
    for (const std::string& p : problems) all += "\n  " + p;
    return all;
}

const fs::path kAssets = STARFOLD_ASSET_DIR;

TEST(ArtAssets, EveryShippedSvgIsDrawable) {
    auto files = FilesUnder(kAssets / "Image", ".svg");
    // An empty or moved folder would otherwise pass with nothing checked.
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        // A failing file does not end the loop, so one run lists the others too.
        auto problems = ScanSvg(ReadFile(file)).problems;
        EXPECT_TRUE(problems.empty()) << file << Joined(problems);
    }
}

TEST(ArtAssets, EveryShippedWavIsPlain16BitMonoPcm) {
    auto files = FilesUnder(kAssets / "Music", ".wav");
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        auto problems = WavProblems(ReadFile(file));
        EXPECT_TRUE(problems.empty()) << file << Joined(problems);
    }
}

// The board screen asks for these by resource path; pieces and their frame share one square canvas so the
// frame lines up over any piece, and the background covers the reference resolution exactly.
TEST(ArtAssets, BoardScreenFindsItsArtAndSounds) {
    engine::AssetStore store(kAssets);
    struct Sprite { const char* path; const char* viewBox; };
    // Paths carry no extension, and the store turns each into a file. The sizes must match the art
    // as drawn.
    for (Sprite s : {Sprite{"Image/star/kuai_01", "0 0 100 100"}, {"Image/star/kuai_02", "0 0 100 100"},
                     {"Image/star/kuai_03", "0 0 100 100"}, {"Image/star/kuai_04", "0 0 100 100"},
                     {"Image/star/kuai_05", "0 0 100 100"}, {"Image/star/kuang", "0 0 100 100"},
                     {"Image/ui/bg", "0 0 1080 1920"}, {"Image/ui/board_frame", "0 0 1060 1060"},
                     {"Image/ui/panel", "0 0 300 110"}, {"Image/ui/bar_bg", "0 0 800 44"}, {"Image/ui/bar_fill", "0 0 800 44"},
                     {"Image/ui/star_on", "0 0 80 80"}, {"Image/ui/star_off", "0 0 80 80"},
                     {"Image/ui/prop_hammer", "0 0 180 180"}, {"Image/ui/prop_bomb", "0 0 180 180"},
                     {"Image/ui/prop_shuffle", "0 0 180 180"}, {"Image/ui/prop_color", "0 0 180 180"},
                     {"Image/ui/badge", "0 0 60 60"}, {"Image/ui/button", "0 0 400 140"},
                     {"Image/ui/target_done", "0 0 200 200"},
                     {"Image/ui/effect_burst", "0 0 100 100"}}) {
        auto file = store.Resolve(engine::AssetKind::Sprite, s.path);
        // Ends the test at a missing file, because it is dereferenced next.
        ASSERT_TRUE(file) << s.path;
        // Compares the text, not the numbers: "0,0,100,100" would fail here although the scan
        // accepts it.
        EXPECT_EQ(ScanSvg(ReadFile(*file)).rootViewBox, s.viewBox) << s.path;
    }
    for (const char* sound : {"Resources://Music/pop", "Resources://Music/button", "Resources://Music/coin",
                              "Resources://Music/great", "Resources://Music/excellent", "Resources://Music/amazing",
                              "Resources://Music/unbelievable", "Resources://Music/bg",
                              "Resources://Music/win", "Resources://Music/lose"}) {
        EXPECT_TRUE(store.Resolve(engine::AssetKind::Sound, sound)) << sound;
    }
}

TEST(ArtAssets, SvgScanCatchesWhatTheRendererGetsWrongSilently) {
    const std::string head = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">";
    struct Case { std::string svg; std::string problem; };
    // An empty problem means that the document must pass. Otherwise the message has to appear
    // among those reported, which may include others: "<g><rect/></svg>" also leaves <g> and <svg>
    // unclosed.
    for (const Case& c : std::vector<Case>{
             {"<?xml version=\"1.0\"?><!-- fine --><svg viewBox='0 0 10 10'><g><rect width='1' height='1'/></g></svg>", ""},
             {head + "<g><rect/></svg>", "</svg> does not close <g>"},
             {head + "<g>", "<g> is never closed"},
             {head + "</g></svg>", "</g> does not close <svg>"},
             {"<svg width='10' height='10'></svg>", "no usable viewBox"},
             {"<svg viewBox='0,0,10,10'></svg>", ""},
             {"<svg viewBox='0 0 10'></svg>", "no usable viewBox"},
             {"<svg viewBox='0 0 0 10'></svg>", "no usable viewBox"},
             {"<g viewBox='0 0 10 10'></g>", "root element is <g>"},
             {head + "</svg><rect/>", "content after the root element"},
             {head + "<text x='1'>3</text></svg>", "<text> is not supported"},
             {head + "<style>rect{fill:red}</style></svg>", "<style> is not supported"},
             {head + "<rect class='a'/></svg>", "class attributes are not supported"},
             {head + "<linearGradient id='g' x1='0' x2='1'/><rect fill='url(#g)'/></svg>", "gradient x1=\"0\""},
             {head + "<linearGradient id='g' gradientUnits='userSpaceOnUse' x2='1'/><rect fill='url(#g)'/></svg>", ""},
             {head + "<rect fill='url(#gone)'/></svg>", "url(#gone) refers to nothing"},
             {head + "<rect width=1/></svg>", "malformed tag"},
             {head + "<rect x='1' x='2'/></svg>", "malformed tag"},
             {head + "<!-- open </svg>", "unterminated comment"},
             {"", "no root element"},
         }) {
        auto problems = ScanSvg(c.svg).problems;
        if (c.problem.empty()) {
            EXPECT_TRUE(problems.empty()) << c.svg << Joined(problems);
        } else {
            EXPECT_NE(Joined(problems).find(c.problem), std::string::npos) << c.svg << " should report " << c.problem << Joined(problems);
        }
    }
}

// The inverse of ReadLe: 44100 is 0xAC44, so width 4 gives the bytes 44 AC 00 00.
std::string Le(uint32_t value, int width) {
    std::string out;
    for (int k = 0; k < width; ++k) out += static_cast<char>((value >> (8 * k)) & 0xff);
    return out;
}

// The defaults describe a clip that WavProblems accepts, so a test case names just the field it
// spoils.
struct WavFormat {
    uint32_t format = 1, channels = 1, rate = 44100, bits = 16, dataBytes = 8;
    std::string magic = "WAVE";
    int missingBytes = 0;  // cut off the end, as a truncated download would
};

std::string MakeWav(const WavFormat& s) {
    // Derived from the other fields, so a stereo or 8-bit case stays consistent and shows only its
    // own problem.
    uint32_t align = s.channels * s.bits / 8;
    std::string fmt = "fmt " + Le(16, 4) + Le(s.format, 2) + Le(s.channels, 2) + Le(s.rate, 4) + Le(s.rate * align, 4) +
                      Le(align, 2) + Le(s.bits, 2);
    std::string data = "data" + Le(s.dataBytes, 4) + std::string(s.dataBytes, '\0');
    std::string body = s.magic + fmt + data;
    // The header is lowered by the missing bytes as well, so a cut file passes the RIFF size check
    // and fails at the chunk. With 4 missing, 48 bytes remain and "data" claims 8 where 4 are
    // left.
    std::string file = "RIFF" + Le(static_cast<uint32_t>(body.size()) - static_cast<uint32_t>(s.missingBytes), 4) + body;
    return file.substr(0, file.size() - static_cast<size_t>(s.missingBytes));
}

TEST(ArtAssets, WavCheckRejectsWhatIsNotPlain16BitMonoPcm) {
    struct Case { WavFormat format; std::string problem; };
    for (const Case& c : std::vector<Case>{
             {{}, ""},
             {{.rate = 22050}, ""},
             {{.magic = "AVI "}, "not a RIFF/WAVE file"},
             {{.format = 3}, "not PCM"},
             {{.channels = 2}, "not mono"},
             {{.bits = 8}, "not 16-bit"},
             {{.rate = 8000}, "unexpected rate 8000"},
             {{.dataBytes = 0}, "no samples"},
             {{.missingBytes = 4}, "chunk 'data' runs past the end of the file"},
         }) {
        auto problems = WavProblems(MakeWav(c.format));
        if (c.problem.empty()) {
            EXPECT_TRUE(problems.empty()) << Joined(problems);
        } else {
            EXPECT_NE(Joined(problems).find(c.problem), std::string::npos) << "should report " << c.problem << Joined(problems);
        }
    }
    // Here the header is not adjusted: it says 44 while the 40 bytes left call for 32. Comparing
    // the whole list shows that nothing else is reported.
    EXPECT_EQ(WavProblems(MakeWav({}).substr(0, 40)), std::vector<std::string>{"RIFF size does not match the file"});
}

}  // namespace
