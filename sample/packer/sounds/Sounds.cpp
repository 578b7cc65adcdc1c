/*
 * Turns sound recipes into files. Each text line is parsed into timed notes for one voice, the
 * notes of all lines are mixed into one track, and the track is encoded as WAV or MP3. Parsing
 * checks everything that playback relies on: a known voice, a step within bounds and at least one
 * note. The work sits in a function handed to the pack with each entry.
 */
#include "packer/sounds/Sounds.h"

#include <algorithm>
#include <cmath>

#include "packer/Pack.h"
#include "packer/sounds/Track.h"
#include "packer/source/Pattern.h"

namespace kavo::packer {
namespace {

constexpr double kShortestStep = 0.005;
constexpr double kLongestStep = 10;

// What one voice plays.
struct Line {
    const Voice* voice;
    std::vector<Note> notes;
    double length = 0;
};

// "A4" is 440 Hz; "F#5" and "Bb3" are sharp and flat.
double pitchOf(const std::string& name, const Value& origin) {
    // The position in this string is the semitone above C: C is 0, E 4, F 5, A 9 and B 11, with
    // spaces for the black keys.
    const std::size_t letter =
        name.size() < 2 ? std::string::npos : std::string_view("C D EF G A B").find(name.front());
    // An unknown letter or a short name becomes "?", which fails the next test before
    // `name.back()` can be called on an empty name.
    const std::string accidental = letter == std::string::npos ? "?" : name.substr(1, name.size() - 2);
    if ((!accidental.empty() && accidental != "#" && accidental != "b") || name.back() < '0' || name.back() > '8') {
        origin.fail('"' + name + "\" is no note");
    }
    // "A4" gives 9 + 48 = 57, exactly 440 Hz; "Bb3" gives 11 - 1 + 36 = 46, about 233 Hz.
    const int semitone =
        static_cast<int>(letter) + (accidental == "#") - (accidental == "b") + 12 * (name.back() - '0');
    constexpr int kConcertA = 57;
    return 440 * std::exp2((semitone - kConcertA) / 12.0);
}

Line readLine(const Value& source) {
    const std::vector<std::string> halves = split(source.text(), ':');
    const std::vector<std::string> head = words(halves.front());
    if (halves.size() != 2 || head.size() < 2) source.fail("expected \"voice step [volume]: notes\"");
    const auto number = [&](const std::string& text) {
        return Value(Value::Kind::Text, source.where(), text).number();
    };
    const double step = number(head[1]), volume = head.size() > 2 ? number(head[2]) : 0.6;
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(step >= kShortestStep && step <= kLongestStep)) source.fail("a step cannot last " + head[1] + " seconds");

    Line line{findVoice(head[0])};
    if (!line.voice) source.fail("there is no voice \"" + head[0] + '"');
    std::size_t firstSounding = 0;
    for (const std::string& token : words(halves.back())) {
        if (token != "-") firstSounding = line.notes.size();
        if (token != "-" && token != ".") {
            for (const std::string& note : split(token, '+')) {
                // "C5>G5" glides from one pitch to the other; without ">" front and back are the
                // same piece and the pitch stays level.
                const std::vector<std::string> glide = split(note, '>');
                line.notes.push_back(
                    {line.length, 0, pitchOf(glide.front(), source), pitchOf(glide.back(), source), volume});
            }
        }
        for (std::size_t i = firstSounding; i < line.notes.size(); ++i) line.notes[i].length += step;
        line.length += step;
    }
    if (line.notes.empty()) source.fail("has no notes");
    return line;
}

std::vector<Line> readLines(const Value& source) {
    if (source.isScalar()) return {readLine(source)};
    std::vector<Line> lines;
    for (const Value& line : source.items()) lines.push_back(readLine(line));
    if (lines.empty()) source.fail("has no notes");
    return lines;
}

Track playOnce(const Value& source) {
    Track track;
    for (const Line& line : readLines(source)) {
        for (const Note& note : line.notes) track.play(*line.voice, note);
    }
    return track;
}

// Shorter lines repeat to fill the longest.
Track playLoop(const Value& source) {
    const std::vector<Line> lines = readLines(source);
    // The maximum needs at least one line, which `readLines` guarantees by failing on an empty
    // list.
    const double length = std::ranges::max(lines, {}, &Line::length).length;
    Track track;
    for (const Line& line : lines) {
        // The note is a copy because its start moves on with each repeat. Half a shortest step of
        // tolerance keeps rounding errors from adding a repeat right at the loop's end. Beside a
        // line of 8 seconds, one of 3 starts at 0, 3 and 6, and its notes due at 8 or later are
        // dropped.
        for (Note note : line.notes) {
            for (; note.start < length - kShortestStep / 2; note.start += line.length) track.play(*line.voice, note);
        }
    }
    // The echo must come first, so that `loopAt` can fold its tail into the start of the loop.
    track.addEcho();
    track.loopAt(length);
    return track;
}

}  // namespace

void writeSounds(Pack& pack) {
    pack.forEachEntry("sounds", [&](const std::string& name, const Value& recipe) {
        pack.add("assets/" + name, recipe.where(), recipe.dump(), [recipe, isWav = name.ends_with(".wav")] {
            const Track track = recipe.isObject() ? playLoop(recipe.at("loop")) : playOnce(recipe);
            return isWav ? track.wav() : track.mp3();
        });
    });
}

}  // namespace kavo::packer
