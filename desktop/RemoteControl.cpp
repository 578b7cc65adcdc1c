/*
 * Splits the first word off a line, looks it up in a table and runs the handler found there on the
 * device. Handlers read the rest of the line through Arguments and may add fields to an answer
 * that starts out as a success. One that cannot do its work throws std::runtime_error, which
 * runCommand turns into an answer with the message.
 */
#include "RemoteControl.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Device.h"
#include "VisibleNodes.h"
#include "core/AppDelegate.h"
#include "core/CEngineSystem.h"
#include "core/state/CStateMgr.h"
#include "files/Assets.h"
#include "render/Renderer.h"
#include "render/TextureCache.h"

namespace kavo::desktop {
namespace {

using Json = nlohmann::ordered_json;

// What is left of a command's line.
class Arguments {
public:
    // Keeps only a view, so the line must outlive the command.
    explicit Arguments(std::string_view line) : m_rest(line) {}

    // Takes the single blank behind the word with it, so that text() gives the remainder
    // unchanged: "type  a b" leaves " a b". The min calls turn npos into the length, as
    // remove_prefix must not go past the end.
    std::string_view word() {
        m_rest.remove_prefix(std::min(m_rest.find_first_not_of(' '), m_rest.size()));
        const std::string_view word = m_rest.substr(0, m_rest.find(' '));
        m_rest.remove_prefix(std::min(word.size() + 1, m_rest.size()));
        return word;
    }

    std::string text() const { return std::string(m_rest); }

    int count() {
        // Anything after the number is refused, so "3 4" fails; 0 is accepted.
        const int value = number<int>("expected a number of frames");
        if (value < 0 || !word().empty()) throw std::runtime_error("expected a number of frames");
        return value;
    }

    Point point() {
        // Braces evaluate their parts from left to right, so X is read before Y. Parentheses would
        // leave that order open.
        const Point point{number<float>("expected X and Y"), number<float>("expected X and Y")};
        // from_chars also reads "inf" and "nan"; either one in X or Y makes the sum fail the test.
        if (!std::isfinite(point.x + point.y) || !word().empty()) throw std::runtime_error("expected X and Y");
        return point;
    }

private:
    template <class Number>
    Number number(const char* complaint) {
        const std::string_view digits = word();
        Number value{};
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
        // The whole word must be used up, so "12a" is refused, as are a missing number and one too
        // large for the type.
        if (error != std::errc() || end != digits.end()) throw std::runtime_error(complaint);
        return value;
    }

    std::string_view m_rest;
};

struct Command {
    Device& device;
    Arguments arguments;
    // ordered_json keeps the order of insertion, so "ok" stays ahead of the fields that handlers
    // add.
    Json answer = {{"ok", true}};
};

void step(Command& command) {
    // A stuck server throws out of the loop, which skips the remaining frames and the drawing. A
    // count of 0 only draws.
    for (int frames = command.arguments.count(); frames > 0; --frames) command.device.step();
    // Only the last frame can be seen.
    command.device.draw();
}

void tap(Command& command) {
    // Both touches use the same point and come without a frame between them.
    const Point point = command.arguments.point();
    command.device.touchDown(point);
    command.device.touchUp(point);
}

void type(Command& command) {
    if (!command.device.type(command.arguments.text())) throw std::runtime_error("no edit box has been tapped");
}

Json describe(const VisibleNode& visible) {
    const Node& node = *visible.node;
    const Rect& box = visible.box;
    Json entry = {{"class", className(node)},
                  {"tag", node.getTag()},
                  {"box", {std::lround(box.x), std::lround(box.y), std::lround(box.width), std::lround(box.height)}}};
    // These fields are left out where they do not apply, so a reader must test for them.
    if (const std::string picture = pictureOf(node); !picture.empty()) entry["picture"] = picture;
    if (const std::string text = textOf(node); !text.empty()) entry["text"] = text;
    if (isButton(node)) entry["button"] = true;
    return entry;
}

void tree(Command& command) {
    command.answer["state"] = static_cast<int>(g_pStateMgr->currentId());
    Json& nodes = command.answer["nodes"] = Json::array();
    // The order is that of drawing: where two entries overlap, the later one lies in front.
    for (const VisibleNode& visible : visibleNodes()) nodes.push_back(describe(visible));
}

void shot(Command& command) {
    const std::string file = command.arguments.text();
    if (file.empty()) throw std::runtime_error("expected a file name");
    if (!command.device.saveScreenshot(file)) throw std::runtime_error("cannot write " + file);
}

void stats(Command& command) {
    command.answer["nodes"] = nodeCount();
    command.answer["textures"] = TextureCache::instance().size();
    command.answer["drawCalls"] = Renderer::instance().drawCalls();
    command.answer["missing"] = assets::missing();
}

// The keys are views of literals, so a name can be looked up straight from the line without a
// copy.
const std::map<std::string_view, void (*)(Command&)> kCommands = {
    {"step", step},
    {"tap", tap},
    {"down", [](Command& command) { command.device.touchDown(command.arguments.point()); }},
    {"move", [](Command& command) { command.device.touchMove(command.arguments.point()); }},
    {"up", [](Command& command) { command.device.touchUp(command.arguments.point()); }},
    {"type", type},
    {"tree", tree},
    {"shot", shot},
    {"stats", stats},
    {"background", [](Command& command) { command.device.app().applicationDidEnterBackground(); }},
    {"foreground", [](Command& command) { command.device.app().applicationWillEnterForeground(); }},
    {"quit", [](Command&) { exitApp(); }},
};

}  // namespace

std::string runCommand(Device& device, std::string_view line) {
    // A line that ended in CR LF still carries the CR, which would otherwise stick to its last
    // word.
    if (line.ends_with('\r')) line.remove_suffix(1);
    Command command{device, Arguments(line)};
    try {
        const std::string_view name = command.arguments.word();
        const auto known = kCommands.find(name);
        if (known == kCommands.end()) throw std::runtime_error("unknown command \"" + std::string(name) + '"');
        known->second(command);
    } catch (const std::runtime_error& error) {
        // A new object replaces the answer, so fields set before the failure are dropped.
        command.answer = {{"ok", false}, {"error", error.what()}};
    }
    // An indent of -1 keeps the answer on one line. Invalid UTF-8 is replaced, where the default
    // handler would throw, and this call stands outside the try block.
    return command.answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace kavo::desktop
