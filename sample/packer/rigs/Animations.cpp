/*
 * Turns an animation recipe into three files that must agree with each other: skeleton and
 * movements, frame list, and picture sheet. The path decides file names and the armature's name,
 * the recipe's movements are gathered into one rig, and writing that rig also fills the atlas
 * behind the other two files. Declaring an animation checks only its path; rigs are built when a
 * file's contents are first requested. The three callbacks share one object, so that work is done
 * once.
 */
#include "packer/rigs/Animations.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>
#include <optional>

#include "packer/Pack.h"
#include "packer/rigs/KroWriter.h"
#include "packer/rigs/RigSettings.h"
#include "packer/rigs/Rigs.h"
#include "packer/source/Pattern.h"

namespace kavo::packer {
namespace {

// Where the game looks for an animation, and what it expects to find.
struct Target {
    std::string fileBase;
    std::string armatureName;
    // The movement of a recipe that names none; empty for every motion of its rig.
    std::string usualMovement;
};

// "effects/spark" gives the file base "effects/spark/spark" and the armature "spark_normal";
// "units/wolfunit" gives "units/wolfunit/wolfunit" and "wolfnormal".
Target targetOf(const std::string& path, const Value& recipe) {
    constexpr std::string_view kUnitEnding = "unit";
    const std::string folder = path.substr(0, path.find('/'));
    // Without a slash the folder is the whole path; the limit then yields an empty name instead of
    // a start beyond the end, which would throw.
    const std::string name = path.substr(std::min(folder.size() + 1, path.size()));
    if (folder == "anims") return {path, name, name};
    if (folder == "effects") return {path + '/' + name, name + "_normal", "hurt_effect"};
    if (folder == "units" && name.ends_with(kUnitEnding)) {
        return {path + '/' + name, name.substr(0, name.size() - kUnitEnding.size()) + "normal", ""};
    }
    recipe.fail("expected a name such as anims/NAME, effects/NAME or units/NAMEunit");
}

Rig makeRig(const Value& recipe) {
    static const std::map<std::string, Rig (*)(const Value&)> kRigs = {
        {"hero", heroRig},
        {"creature", creatureRig},
        {"chest", chestRig},
        {"prop", propRig},
        {"banner", bannerRig},
        {"pointer", pointerRig},
        {"burst", burstRig},
        {"glow", glowRig},
        {"ring", ringRig},
        {"spinner", spinnerRig},
        {"sparkle", sparkleRig},
        {"slash", slashRig},
        {"projectile", projectileRig},
        {"film", filmRig},
    };
    recipe.allowOnly({"rig", "size", "tone", "emoji", "caption", "picture", "weapon", "offhand", "hat", "facing", "at",
                      "to", "count", "play", "movements", "with", "seconds", "cast"});
    const auto maker = kRigs.find(recipe.at("rig").text());
    if (maker == kRigs.end()) recipe.fail("there is no rig " + recipe.at("rig").text());
    Rig rig = maker->second(recipe);
    // Moved here and not in the makers, so "at" works alike for every rig.
    rig.moveBy(pointOf(recipe, "at", {}));
    return rig;
}

// The words of a "play" setting, such as "pulse 40 loop".
struct Play {
    std::string motion;
    int frames = 0;
    // Unset means that the recipe did not say, which differs from "once"; the chosen motion then
    // decides.
    std::optional<bool> loops;
};

// The words may come in any order, and of two of a kind the later wins. A word that starts with a
// digit is the number of frames; 0 stands for none given.
Play playOf(const Value& recipe) {
    Play play;
    for (const std::string& word : words(recipe.text("play", ""))) {
        if (word == "loop" || word == "once") {
            play.loops = word == "loop";
        } else if (std::isdigit(static_cast<unsigned char>(word[0]))) {
            play.frames = std::stoi(word);
            if (play.frames < 2) recipe.fail("a movement takes at least 2 frames");
        } else {
            play.motion = word;
        }
    }
    return play;
}

// Looks for the motion named in "play", or else for one named like the movement. A missing motion
// is an error only if "play" named it. Otherwise the first motion that loops as asked is taken,
// and failing that the rig's first, so a rig needs at least one motion. The result refers into the
// rig and must not outlive it.
const Motion& chooseMotion(const Rig& rig, const Play& play, const std::string& movement, const Value& recipe) {
    auto found = std::ranges::find(rig.motions, play.motion.empty() ? movement : play.motion, &Motion::name);
    if (found != rig.motions.end()) return *found;
    if (!play.motion.empty()) recipe.fail("this rig has no motion " + play.motion);
    if (play.loops) found = std::ranges::find(rig.motions, *play.loops, &Motion::loops);
    return found != rig.motions.end() ? *found : rig.motions.front();
}

// Gathers the rigs of all movements into one. Movements that look alike share their parts.
class Assembly {
public:
    void addMovement(const std::string& name, const Value& recipe) {
        // This reference stays valid because nothing called below adds another motion to the
        // whole; layers only add parts.
        Motion& movement = m_whole.motions.emplace_back(Motion{.name = name});
        const Play play = playOf(recipe);
        const Motion& main = addLayer(recipe, play, movement);
        movement.frames = play.frames > 0 ? play.frames : main.frames;
        movement.loops = play.loops.value_or(main.loops);
        if (!recipe.has("with")) return;

        for (Value layer : recipe.at("with").items()) {
            // An extra layer takes over tone and position unless it sets its own, so a glow lands
            // on the thing it belongs to.
            for (const char* inherited : {"tone", "at"}) {
                if (recipe.has(inherited) && !layer.has(inherited)) layer.set(inherited, recipe.at(inherited));
            }
            // Of the layer's "play" only the motion name counts. Length and looping come from the
            // main layer, as all layers run in the same movement.
            addLayer(layer, {.motion = playOf(layer).motion, .loops = movement.loops}, movement);
        }
    }

    const Rig& rigFor(const Value& recipe) { return layerFor(recipe).rig; }
    const Rig& whole() const { return m_whole; }

private:
    struct Layer {
        Rig rig;
        std::string prefix;
    };

    // The key is the recipe's text without the settings that choose movements. Two movements that
    // differ only in "play" thus share one set of parts, while another tone makes a second set.
    // The recipe is a copy, so erasing leaves the caller's alone.
    const Layer& layerFor(Value recipe) {
        for (const char* setting : {"play", "movements", "with"}) recipe.erase(setting);
        // References to map entries survive later insertions, which lets callers hold a layer
        // while others are added.
        const auto [entry, isNew] = m_layers.try_emplace(recipe.dump());
        Layer& layer = entry->second;
        if (!isNew) return layer;

        // The new entry is already counted, so prefixes start at "1_". They keep equal part names
        // of different layers apart.
        layer = {makeRig(recipe), std::to_string(m_layers.size()) + '_'};
        // Works on copies: the layer's own rig keeps the plain names, by which addLayer finds the
        // tracks.
        for (Part part : layer.rig.parts) {
            part.name.insert(0, layer.prefix);
            if (!part.parent.empty()) part.parent.insert(0, layer.prefix);
            m_whole.parts.push_back(std::move(part));
        }
        return layer;
    }

    const Motion& addLayer(const Value& recipe, const Play& play, Motion& movement) {
        const Layer& layer = layerFor(recipe);
        const Motion& motion = chooseMotion(layer.rig, play, movement.name, recipe);
        for (const Part& part : layer.rig.parts) {
            if (const auto track = motion.tracks.find(part.name); track != motion.tracks.end()) {
                movement.tracks[layer.prefix + part.name] = track->second;
            } else if (!part.fleeting) {
                // A lasting part that the motion does not move gets a single default key, which
                // keeps it in the movement at rest. A fleeting one gets no track, and neither do
                // parts of layers that this movement does not use.
                movement.tracks[layer.prefix + part.name] = {Key()};
            }
        }
        return motion;
    }

    Rig m_whole;
    std::map<std::string, Layer> m_layers;
};

// A movement is described by its "play" words, or by the settings in which it differs from the recipe.
Value movementRecipe(Value recipe, const Value& movement) {
    if (movement.isObject()) {
        for (const Value& setting : movement.items()) recipe.set(setting.key(), setting);
    } else if (!movement.text().empty()) {
        recipe.set("play", movement);
    }
    return recipe;
}

// Movements come as an object with settings for each, as a list of names, or, if neither the
// recipe nor the target names one, as every motion that the rig has.
Rig assemble(const Target& target, const Value& recipe) {
    Assembly assembly;
    const Value* movements = recipe.find("movements");
    if (movements && movements->isObject()) {
        for (const Value& movement : movements->items()) {
            assembly.addMovement(movement.key(), movementRecipe(recipe, movement));
        }
    } else if (const auto names = words(recipe.text("movements", target.usualMovement)); !names.empty()) {
        for (const std::string& name : names) assembly.addMovement(name, recipe);
    } else {
        for (const Motion& motion : assembly.rigFor(recipe).motions) assembly.addMovement(motion.name, recipe);
    }
    return assembly.whole();
}

// The three files of one animation, assembled when the first of them is asked for.
class AnimationFiles {
public:
    AnimationFiles(Target target, Value recipe)
        : m_target(std::move(target)), m_recipe(std::move(recipe)), m_atlas(m_target.armatureName) {}

    std::string kro() { return assembled().m_kro; }
    std::string plist() { return assembled().m_atlas.plist(); }
    std::string png() { return assembled().m_atlas.png(); }

private:
    // The skeleton's text doubles as the sign that assembly is done. Plist and sheet must come
    // through here too, as the atlas is empty before. The lock lets the files be requested from
    // several threads; after the first assembly nothing changes these members.
    const AnimationFiles& assembled() {
        const std::lock_guard lock(m_mutex);
        if (m_kro.empty()) m_kro = writeKro(m_target.armatureName, assemble(m_target, m_recipe), m_atlas);
        return *this;
    }

    Target m_target;
    Value m_recipe;
    Atlas m_atlas;
    std::string m_kro;
    std::mutex m_mutex;
};

// The order of the movements counts, as the game may play "the first one".
std::string fingerprintText(const Value& recipe) {
    std::string text = recipe.dump();
    if (const Value* movements = recipe.find("movements"); movements && movements->isObject()) {
        // Swapping "idle" and "run" turns the added " idle run" into " run idle", so the text
        // changes with the order.
        for (const Value& movement : movements->items()) text += ' ' + movement.key();
    }
    return text;
}

}  // namespace

void addAnimation(Pack& pack, const std::string& path, const Value& recipe) {
    const Target target = targetOf(path, recipe);
    // Each callback holds a share, so the object lives until the last of them is gone. The mutex
    // makes it impossible to copy.
    const auto files = std::make_shared<AnimationFiles>(target, recipe);
    const std::string base = "assets/" + target.fileBase;
    const std::string text = fingerprintText(recipe);
    pack.add(base + ".kro", recipe.where(), text, [files] { return files->kro(); });
    pack.add(base + ".plist", recipe.where(), text, [files] { return files->plist(); });
    pack.add(base + ".png", recipe.where(), text, [files] { return files->png(); });
}

void writeAnimations(Pack& pack) {
    pack.forEachEntry("animations",
                      [&](const std::string& path, const Value& recipe) { addAnimation(pack, path, recipe); });
}

}  // namespace kavo::packer
