/*
 * Plays the game from text commands, one a line. Run reads a line, Execute splits it and finds its
 * handler, and the handler works on the game and hands back an optional JSON answer, printed as
 * one line; no answer means the command was carried out with nothing to report. Game frames are
 * run here by AdvanceFrames alone, which serves `wait` and `frames`, so a script must let frames
 * pass after a press to see what unfolds over time. The handlers share the one game and the frame
 * count, and the screenshot renderer is made at its first use.
 */
#include "app/Driver.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>

#include "app/RunDataFolder.h"
#include "app/StarfoldGame.h"
#include "engine/Services.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/InputField.h"
#include "board/Star.h"
#include "board/StarGameMainView.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/DrawList.h"
#include "engine/platform/SdlSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/core/Utf8.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Text.h"
#include "views/ContextManager.h"
#include "views/GameService.h"
#include "views/Singleton.h"
#include "app/HostChoice.h"
#include "host/AndroidCallBack.h"
#include "host/GetLanguage.h"
#include "host/T.h"
#include "host/HostCallbacks.h"
#include "hostapp/DesktopHost.h"
#include "hostapp/ScriptedHost.h"

namespace {

using json = nlohmann::ordered_json;

// Whole frames a second; AdvanceFrames divides by it in integers.
constexpr long kFramesPerSecond = 60;

// A refused command is an ordinary answer with an "error" key, so the session goes on after it.
json Error(const std::string& message) { return json{{"error", message}}; }

// End means that nothing was left to read; an empty line in the middle of the input is a Line with
// no text.
enum class LineRead { Line, TooLong, End };

// One line of at most kMaxLineBytes; the rest of a longer one is skipped
// unread, so no line can fill the memory.
LineRead ReadLine(std::istream& in, std::string& line) {
    line.clear();
    // Reads from the buffer itself, so the end of the input shows in the returned character and
    // not in the stream's flags.
    std::streambuf* buffer = in.rdbuf();
    for (int c = buffer->sbumpc(); c != std::char_traits<char>::eof(); c = buffer->sbumpc()) {
        if (c == '\n') return LineRead::Line;
        // Tested after the newline and before the byte is added, so a line of exactly
        // kMaxLineBytes still passes and one byte more makes it too long.
        if (line.size() == Driver::kMaxLineBytes) {
            while (c != '\n' && c != std::char_traits<char>::eof()) c = buffer->sbumpc();
            return LineRead::TooLong;
        }
        line.push_back(static_cast<char>(c));
    }
    // A last line without a newline still counts as a line; the call after it finds nothing and
    // gives End.
    return line.empty() ? LineRead::End : LineRead::Line;
}

// The whole text must be the number: "1.5x" is refused because parsing stops before its end, and
// so is "+1", as from_chars takes no plus sign. It does take "inf" and "nan", hence the check for
// a finite value.
std::optional<double> ParseNumber(const std::string& text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// As strict as ParseNumber: "5.0" stops at the point and is refused, and a value too large for a
// long comes back as an error from from_chars.
std::optional<long> ParseInteger(const std::string& text) {
    long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// A '#' starts a comment wherever it stands, even inside quotes, so no argument can hold one. Runs
// of blanks count as one separator: "tap  3 4 # corner" gives "tap", "3" and "4".
std::vector<std::string> SplitCommandLine(const std::string& line) {
    std::string text = line.substr(0, line.find('#'));
    std::istringstream in(text);
    std::vector<std::string> parts;
    for (std::string part; in >> part;) parts.push_back(part);
    return parts;
}

// The order matters: the data folder is settled before the host that is built on it, and the host
// is looked at before `front` takes it over.
Driver::Driver(const Options& options, std::ostream& out, const HostFront& front) : out_(out) {
    StarfoldGame::Config config;
    config.dataDir = RunDataFolder(options.dataDir);
    // A given seed makes the random draws repeatable; without one each run gets its own.
    config.seed = options.seed.value_or(engine::Random::SeedFromEntropy());
    config.host = MakeHost(options, config.dataDir);
    // Each cast gives null when the host is of another kind, and the commands that need that kind
    // test for it. The pointers own nothing, so a front that wraps the host must keep it alive.
    // After the move below, config.host may be the wrapper, and the casts could no longer find the
    // host inside.
    scripted_ = dynamic_cast<ScriptedHost*>(config.host.get());
    config.desktop = dynamic_cast<DesktopHost*>(config.host.get());
    if (front) config.host = front(std::move(config.host));
    config.serverTimeUrl = options.timeServer;
    config.configHost = options.configHost;
    config.splash = options.splash;
    config.privacyUrl = options.privacyUrl;
    config.termsUrl = options.termsUrl;
    config.payoutRecords = options.payoutRecords;
    config.localTimeAtStart = options.localTime;
    game_ = std::make_unique<StarfoldGame>(std::move(config));
}

// Defined here, where the game and the renderer are complete types, as unique_ptr needs in order
// to delete them.
Driver::~Driver() = default;

// Stops at the end of the input or when Execute says so. The result is 0 even if commands were
// refused; a caller has to read the answers to learn of errors.
int Driver::Run(std::istream& in) {
    std::string line;
    for (LineRead read; (read = ReadLine(in, line)) != LineRead::End;) {
        if (read == LineRead::TooLong) {
            Print(Error("a line is longer than " + std::to_string(kMaxLineBytes) + " bytes; it was skipped"));
            continue;
        }
        if (!Execute(line)) break;
    }
    return 0;
}

// The compact form has no line breaks, so one answer is one line. It is flushed at once, so a
// program that drives the game through a pipe can read it before sending the next command.
void Driver::Print(const nlohmann::ordered_json& answer) {
    // Texts from the store may hold bytes that are not UTF-8.
    out_ << answer.dump(-1, ' ', false, json::error_handler_t::replace) << '\n' << std::flush;
}

// False ends the session. A quit that the game asks for during one command is noticed at the next
// line, which is then not carried out.
bool Driver::Execute(const std::string& rawLine) {
    if (game_->QuitRequested()) return false;
    // Repaired before it is split, so the command and all its arguments come from the mended text.
    const std::string line = engine::RepairUtf8(rawLine);
    Args args = SplitCommandLine(line);
    if (args.empty()) return true;
    const std::string command = args.front();
    args.erase(args.begin());
    if (command == "quit") return false;
    if (command == "host") {
        // The argument is the rest of the line, spaces included.
        std::string text = line.substr(0, line.find('#'));
        // The command is the first word, with nothing but blanks before it, so the first match is
        // the command itself and not a "host" in the argument.
        std::size_t at = text.find("host");
        std::string rest = text.substr(at + 4);
        if (Answer answer = Host(rest)) Print(*answer);
        return true;
    }

    using Handler = Answer (Driver::*)(const Args&);
    // Names are matched exactly, and the handler gets the arguments without the name. A new
    // command needs a row here as well as its method.
    static const std::pair<const char*, Handler> table[] = {
        {"wait", &Driver::Wait},       {"frames", &Driver::Frames},   {"tap", &Driver::Tap},
        {"click", &Driver::Click},     {"board", &Driver::Board},     {"setpref", &Driver::SetPref},
        {"pref", &Driver::Pref},       {"state", &Driver::State},     {"sounds", &Driver::Sounds},
        {"visible", &Driver::Visible}, {"text", &Driver::TextAt},      {"screenshot", &Driver::Screenshot},
        {"answer", &Driver::AnswerCommand}, {"calls", &Driver::Calls},   {"urls", &Driver::Urls},
        {"prop", &Driver::Prop},       {"choose", &Driver::Choose},   {"open", &Driver::Open},
        {"type", &Driver::Type},       {"hostpref", &Driver::HostPref}, {"await", &Driver::Await},
    };
    // Stands unless a row matches; the handler's result then replaces it, even when that is no
    // answer.
    Answer answer = Error("unknown command '" + command + "'");
    for (const auto& [name, handler] : table) {
        if (command == name) {
            answer = (this->*handler)(args);
            break;
        }
    }
    if (answer) Print(*answer);
    return true;
}

// Ends early once the game asks to quit, so fewer frames than asked for may run.
void Driver::AdvanceFrames(long frames) {
    for (long i = 0; i < frames && !game_->QuitRequested(); ++i) {
        // Frame boundaries at exact multiples of 1/60 s, so time never drifts.
        engine::Micros before = frameCount_ * 1000000 / kFramesPerSecond;
        // Counted over the whole session, so three lines of `frames 1` give the same steps as one
        // `frames 3`: 16666, 16667 and 16667 microseconds, 50000 in all.
        ++frameCount_;
        engine::Micros after = frameCount_ * 1000000 / kFramesPerSecond;
        game_->Frame(after - before);
    }
}

Driver::Answer Driver::Wait(const Args& args) {
    auto seconds = args.size() == 1 ? ParseNumber(args[0]) : std::nullopt;
    if (!seconds || *seconds < 0) return Error("usage: wait SECONDS");
    // Checked before the conversion to long below, which is undefined for a double that does not
    // fit.
    if (*seconds > kMaxWaitSeconds) {
        return Error("wait: at most " + std::to_string(kMaxWaitSeconds) + " seconds a line, got " + args[0]);
    }
    // Rounds up to whole frames: 0.51 s is 30.6 frames, so 31 run. The small amount taken off
    // keeps a product that lands a hair above a whole number from costing one more frame, and
    // `wait 0` still gives 0.
    AdvanceFrames(static_cast<long>(std::ceil(*seconds * kFramesPerSecond - 1e-6)));
    return std::nullopt;
}

Driver::Answer Driver::Frames(const Args& args) {
    auto frames = args.size() == 1 ? ParseInteger(args[0]) : std::nullopt;
    if (!frames || *frames < 0) return Error("usage: frames N");
    if (*frames > kMaxFrames) return Error("frames: at most " + std::to_string(kMaxFrames) + " a line, got " + args[0]);
    AdvanceFrames(*frames);
    return std::nullopt;
}

// The command names the column first, while the board's pieces are indexed by row first. Both are
// held to 0..9 before they are used as indices.
Driver::Answer Driver::Tap(const Args& args) {
    auto column = args.size() == 2 ? ParseInteger(args[0]) : std::nullopt;
    auto row = args.size() == 2 ? ParseInteger(args[1]) : std::nullopt;
    if (!column || !row || *column < 0 || *column > 9 || *row < 0 || *row > 9) return Error("usage: tap COLUMN ROW (0..9)");
    StarGameMainView* board = game_->Board();
    if (!board) return Error("the board screen is not shown");
    Star* piece = board->Pieces()[static_cast<std::size_t>(*row)][static_cast<std::size_t>(*column)];
    if (!piece) return std::nullopt;  // an empty cell: nothing to press
    // Through the real input path, at the piece's place on the screen.
    PressNode(piece->GetNode());
    return std::nullopt;
}

// Presses and lets go at one point with no frame between. The game is told a place and not a node,
// so its own input decides what is hit; callers check first that the node is there to be pressed.
void Driver::PressNode(const engine::Node& node) {
    engine::Vec2 at = engine::WorldToCanvas(node.WorldPosition());
    game_->PointerDown(at);
    game_->PointerUp(at);
}

Driver::Answer Driver::Prop(const Args& args) {
    static const std::pair<const char*, PropType> names[] = {
        {"hammer", PropType::Hammer}, {"bomb", PropType::Bomb}, {"shuffle", PropType::Shuffle}, {"colour", PropType::Colour}};
    const auto* found = args.size() == 1 ? std::find_if(std::begin(names), std::end(names),
                                                        [&](const auto& n) { return args[0] == n.first; })
                                         : std::end(names);
    if (found == std::end(names)) return Error("usage: prop hammer|bomb|shuffle|colour");
    StarGameMainView* board = game_->Board();
    if (!board) return Error("the board screen is not shown");
    engine::Node* button = board->PropButtonNode(found->second);
    if (!button) return Error(std::string("the board has no ") + found->first + " button");
    // Refused here because PressNode would press the place of a hidden button all the same, and
    // could hit something else.
    if (!button->ActiveInHierarchy()) return Error(std::string("the ") + found->first + " button is hidden");
    PressNode(*button);
    return std::nullopt;
}

// The checks go from the argument to the board, the chooser and the colour, so the error names the
// first thing that is missing. A colour from 0 to 4 can still be refused when the chooser does not
// offer it.
Driver::Answer Driver::Choose(const Args& args) {
    auto colour = args.size() == 1 ? ParseInteger(args[0]) : std::nullopt;
    if (!colour || *colour < 0 || *colour > 4) return Error("usage: choose COLOUR (0..4)");
    StarGameMainView* board = game_->Board();
    if (!board) return Error("the board screen is not shown");
    if (!board->ChooserShown()) return Error("the colour chooser is not shown");
    const engine::Node* piece = board->ChooserPiece(static_cast<int>(*colour));
    if (!piece) return Error("the colour chooser does not offer " + args[0]);
    PressNode(*piece);
    return std::nullopt;
}

// Names the node by its path and gets the outcome back, where PressNode gives a place and learns
// nothing.
Driver::Answer Driver::Click(const Args& args) {
    if (args.size() != 1) return Error("usage: click PATH");
    engine::ClickResult result = game_->Input().ClickPath(args[0]);
    // There is no default, so a compiler can warn when a new result is not handled; the return
    // after the switch satisfies the paths it cannot rule out.
    switch (result) {
        case engine::ClickResult::Clicked: return std::nullopt;
        case engine::ClickResult::NotFound: return Error("no node at '" + args[0] + "'");
        case engine::ClickResult::Inactive:
        case engine::ClickResult::NotInteractable:
            return Error("'" + args[0] + "' cannot be clicked now (" + std::string(engine::ClickResultName(result)) + ")");
    }
    return std::nullopt;
}

Driver::Answer Driver::Type(const Args& args) {
    if (args.empty()) return Error("usage: type PATH TEXT");
    engine::Node* node = game_->GetScene().Root().Find(args[0]);
    auto* field = node ? node->GetComponent<engine::InputField>() : nullptr;
    if (!field) return Error("no input field at '" + args[0] + "'");
    // As a player does: a press on the field, then the keyboard.
    if (Answer refused = Click({args[0]})) return refused;
    std::string text;
    // The words are joined by single spaces, whatever stood between them in the line. With a path
    // and no text the field is set to the empty text.
    for (std::size_t i = 1; i < args.size(); ++i) text += (i > 1 ? " " : "") + args[i];
    field->SetValue(std::move(text));
    return std::nullopt;
}

Driver::Answer Driver::Board(const Args& args) {
    if (args.size() != 10) return Error("usage: board ROW0 ... ROW9 (ten rows of ten of 0-4 or .)");
    StarGameMainView* board = game_->Board();
    if (!board) return Error("the board screen is not shown");
    std::array<std::string, 10> rows;
    // Exactly ten arguments were counted above, so the copy fits the array. What the rows hold is
    // checked by ReplacePieces.
    std::copy(args.begin(), args.end(), rows.begin());
    if (!board->ReplacePieces(rows)) return Error("board rows must be ten characters of 0-4 or .");
    return std::nullopt;
}

Driver::Answer Driver::SetPref(const Args& args) {
    if (args.size() < 3) return Error("usage: setpref KEY int|float|string VALUE");
    engine::PrefStore& prefs = game_->Prefs();
    const std::string& key = args[0];
    const std::string& type = args[1];
    std::string value = args[2];
    // Joined for the sake of strings with spaces. For the numeric types a second word makes the
    // value unreadable, so "5 6" is refused as an integer.
    for (std::size_t i = 3; i < args.size(); ++i) value += " " + args[i];
    if (type == "int") {
        auto v = ParseInteger(value);
        if (!v) return Error("setpref: '" + value + "' is not an integer");
        // A long may be wider than an int: 2147483648 parses, but must be refused before the cast,
        // which would change it.
        if (*v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) {
            return Error("setpref: '" + value + "' is outside the range of an int (32 bits)");
        }
        prefs.SetInt(key, static_cast<int>(*v));
    } else if (type == "float") {
        auto v = ParseNumber(value);
        if (!v) return Error("setpref: '" + value + "' is not a number");
        // A double such as 1e39 is finite but has no float to go to, and converting it would be
        // undefined.
        if (std::abs(*v) > static_cast<double>(std::numeric_limits<float>::max())) {
            return Error("setpref: '" + value + "' is outside the range of a float");
        }
        prefs.SetFloat(key, static_cast<float>(*v));
    } else if (type == "string") {
        prefs.SetString(key, value);
    } else {
        return Error("setpref: type must be int, float or string");
    }
    return std::nullopt;
}

namespace {

// A key that is not stored gives a null value and not an error. A stored one keeps its own type,
// so the text "5" and the number 5 can be told apart in the answer.
json StoredValue(const engine::PrefStore& store, const std::string& key) {
    json answer{{"key", key}, {"value", nullptr}};
    if (auto value = store.Get(key)) {
        std::visit([&](const auto& v) { answer["value"] = v; }, *value);
    }
    return answer;
}

}  // namespace

Driver::Answer Driver::Pref(const Args& args) {
    if (args.size() != 1) return Error("usage: pref KEY");
    return StoredValue(game_->Prefs(), args[0]);
}

// Reads the store of the desktop host's account, which is separate from the game's preferences
// that `pref` reads.
Driver::Answer Driver::HostPref(const Args& args) {
    if (args.size() != 1) return Error("usage: hostpref KEY");
    DesktopHost* host = game_->Desktop();
    if (!host) return Error("hostpref needs the desktop host app (--host sim)");
    return StoredValue(host->Account().Store(), args[0]);
}

// Gives the same keys with and without a board, so a script can read any of them without testing
// for it first.
Driver::Answer Driver::State(const Args&) {
    json state;
    // Both the manager and its top view may be absent; either way "view" is null.
    BaseContext* top = Singleton<ContextManager>::Instance() ? Singleton<ContextManager>::Instance()->PeekOrNull() : nullptr;
    state["view"] = top ? json(top->ViewType.Name) : json(nullptr);
    StarGameMainView* board = game_->Board();
    // A board without its context counts as no board, since level and score are read from the
    // context.
    if (board && board->Context()) {
        state["level"] = board->Context()->level;
        state["score"] = board->Context()->score;
        state["target"] = static_cast<int>(board->TargetScore());
        state["grid"] = board->GridRows();
        state["taps"] = board->isCanClick();
        state["over"] = board->GameIsOver();
        json hint = json::array();
        // Two numbers in braces become a JSON array, so "hint" is a list of pairs.
        for (const Star* p : board->HintedPieces()) hint.push_back({p->m_x, p->m_y});
        state["hint"] = hint;
        // One mode is reported; the hammer is asked about first.
        state["mode"] = board->HammerMode() ? json("hammer") : board->ColourChangeMode() ? json("colour") : json(nullptr);
        state["offers"] = board->OfferedColours();
    } else {
        for (const char* key : {"level", "score", "target", "grid"}) state[key] = nullptr;
        state["taps"] = false;
        state["over"] = false;
        state["hint"] = json::array();
        state["mode"] = nullptr;
        state["offers"] = json::array();
    }
    // These counts are static fields and do not hang on the board, so they are given in both
    // cases.
    state["props"] = {{"changeColor", T::changeColor}, {"exchangeStar", T::exchangeStar}, {"deleteStar", T::deleteStar},
                      {"zdstar", T::zdstar}};
    state["cash"] = AndroidCallBack::isIbu;
    state["balance"] = T::playerYuE;
    // Dialogs draw in the order of the interface root's children: the last shown is on top.
    const std::vector<std::string> dialogs = game_->ShownDialogs();
    state["dialog"] = dialogs.empty() ? json(nullptr) : json(dialogs.back());
    state["language"] = GetLanguage::language;
    state["scene"] = game_->SceneName().empty() ? json(nullptr) : json(game_->SceneName());
    return state;
}

Driver::Answer Driver::Sounds(const Args&) { return json{{"sounds", game_->Sound().TakePlayed()}}; }

Driver::Answer Driver::Visible(const Args&) { return json{{"visible", game_->ShownDialogs()}}; }

// The upper limit is tested before the narrowing to int. Success is answered with the dialog's
// name, as the index alone does not tell what came up.
Driver::Answer Driver::Open(const Args& args) {
    auto index = args.size() == 1 ? ParseInteger(args[0]) : std::nullopt;
    if (!index || *index < 0 || *index > std::numeric_limits<int>::max()) {
        return Error("usage: open INDEX (the board's dialog list)");
    }
    StarGameMainView* board = game_->Board();
    if (!board) return Error("the board screen is not shown");
    engine::Node* dialog = GameService::OpenDialog(static_cast<int>(*index));
    if (!dialog) return Error("the board has no dialog to open at index " + args[0]);
    return json{{"opened", dialog->Name()}};
}

// A wrong path and a node without a text get different errors.
Driver::Answer Driver::TextAt(const Args& args) {
    if (args.size() != 1) return Error("usage: text PATH");
    engine::Node* node = game_->GetScene().Root().Find(args[0]);
    if (!node) return Error("no node at '" + args[0] + "'");
    const auto* text = node->GetComponent<engine::Text>();
    if (!text) return Error("no text at '" + args[0] + "'");
    return json{{"path", args[0]}, {"text", text->DisplayedText()}};
}

Driver::Answer Driver::Await(const Args& args) {
    if (!args.empty()) return Error("usage: await");
    // The wait is bounded, so a request that hangs ends in an error and does not stall the script
    // for good.
    if (!game_->AwaitWorkers(std::chrono::seconds(10))) return Error("web requests or pictures still under way after 10 s");
    return std::nullopt;
}

Driver::Answer Driver::Screenshot(const Args& args) {
    if (args.size() != 1) return Error("usage: screenshot FILE");
    // Made at the first screenshot and kept for later ones, so a script that takes none does not
    // pay for a renderer. SDL is set up before the renderer that works on it.
    if (!renderer_) {
        sdl_ = std::make_unique<engine::SdlSystem>();
        renderer_ = engine::SdlRenderer::CreateOffscreen(game_->GetServices().Assets());
    }
    if (!renderer_) return Error("no offscreen renderer");
    engine::DrawList list;
    // Draws the game as it stands without running a frame, so taking a picture does not move game
    // time on.
    game_->Draw(list);
    renderer_->Render(list);
    if (!renderer_->SavePng(args[0])) return Error("cannot write '" + args[0] + "'");
    return std::nullopt;
}

Driver::Answer Driver::Host(const std::string& rest) {
    std::istringstream in(rest);
    std::string object;
    std::string method;
    if (!(in >> object >> method)) return Error("usage: host OBJECT METHOD [ARG | [\"text\", ...]]");
    std::string arg;
    // Takes the rest of the line after the method, keeping the blanks inside it; those at its two
    // ends are trimmed next, with the carriage return of a line that ended in CRLF.
    std::getline(in, arg);
    auto first = arg.find_first_not_of(" \t");
    arg = first == std::string::npos ? std::string() : arg.substr(first);
    while (!arg.empty() && (arg.back() == ' ' || arg.back() == '\t' || arg.back() == '\r')) arg.pop_back();
    // Plain text is one argument, and no text at all is one empty argument. For a call with no
    // arguments the line must give "[]".
    std::vector<std::string> args{arg};
    if (!arg.empty() && arg.front() == '[') {
        // Exceptions are switched off, so bad JSON comes back as a discarded value and becomes an
        // error answer.
        auto parsed = nlohmann::json::parse(arg, nullptr, false);
        if (parsed.is_discarded() || !parsed.is_array()) return Error("host: '" + arg + "' is not a JSON array of texts");
        args.clear();
        for (const auto& item : parsed) {
            // One item that is not a text refuses the whole call; nothing has been posted by then.
            if (!item.is_string()) return Error("host: every argument in the array must be a text");
            args.push_back(item.get<std::string>());
        }
    }
    // The names are passed on unchecked, so an object or method that does not exist gives no error
    // answer here.
    game_->Callbacks().Post(object, method, std::move(args));
    return std::nullopt;
}

Driver::Answer Driver::AnswerCommand(const Args& args) {
    if (args.size() < 2) return Error("usage: answer METHOD JSON");
    if (!scripted_) return Error("answer needs the scripted host (--host script)");
    std::string text = args[1];
    // The JSON was split at blanks and is put together with single spaces, so a run of spaces
    // inside a quoted text shrinks to one.
    for (std::size_t i = 2; i < args.size(); ++i) text += " " + args[i];
    auto value = nlohmann::json::parse(text, nullptr, false);
    // Null, arrays and objects are valid JSON but are refused as answers.
    if (value.is_discarded() || !(value.is_boolean() || value.is_number() || value.is_string())) {
        return Error("answer: '" + text + "' is not a JSON boolean, number or text");
    }
    scripted_->SetAnswer(args[0], value);
    return std::nullopt;
}

Driver::Answer Driver::Calls(const Args&) {
    json calls = json::array();
    for (const auto& call : game_->Host().TakeCalls()) calls.push_back(json(ToJson(call)));
    return json{{"calls", calls}};
}

Driver::Answer Driver::Urls(const Args&) { return json{{"urls", game_->TakeOpenedUrls()}}; }
