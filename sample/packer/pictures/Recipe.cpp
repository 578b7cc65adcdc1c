/*
 * Parses the short notation of recipes into objects of settings. The source is flattened into a
 * list of layers: texts are cut at the layer mark and parsed word by word, lists are walked in
 * order, and objects are taken as they are. The first layer becomes the picture and the others go
 * into its "layers".
 */
#include "packer/pictures/Recipe.h"

#include <algorithm>

#include "packer/source/Pattern.h"

namespace kavo::packer {
namespace {

constexpr std::string_view kLayerMark = " ; ";
constexpr std::string_view kCaptionMark = ": ";

// Needs at least one digit before the x: "120x48" passes, while "x48" and "120" do not. What
// follows the x is not looked at.
bool isSize(const std::string& word) {
    const std::size_t afterDigits = word.find_first_not_of("0123456789");
    return afterDigits != 0 && afterDigits != std::string::npos && word[afterDigits] == 'x';
}

bool isEmoji(const std::string& word) {
    // In UTF-8 any character outside ASCII has bytes from 0x80 up, so an accented letter counts as
    // an emoji too.
    return std::ranges::any_of(word, [](unsigned char byte) { return byte >= 0x80; });
}

void addWord(Value& recipe, const std::string& word) {
    // The order of the tests matters: a word with an equals sign is a setting whatever else it
    // contains, and the tone comes last because it is simply the first word that nothing else
    // claimed. A second such word is an error, most likely a caption without its colon.
    if (const std::size_t equals = word.find('='); equals != std::string::npos) {
        recipe.set(word.substr(0, equals), word.substr(equals + 1));
    } else if (word.starts_with('@')) {
        recipe.set("box", word.substr(1));
    } else if (isSize(word)) {
        recipe.set("size", word);
    } else if (isEmoji(word)) {
        recipe.set("emoji", word);
    } else if (!recipe.has("tone")) {
        recipe.set("tone", word);
    } else {
        recipe.fail("what is \"" + word + "\"? A caption follows a colon and a space");
    }
}

// An XML attribute cannot hold a line break, so it is written as in JSON.
std::string withLineBreaks(std::string caption) {
    // Each replacement removes a backslash and adds none, so the search comes to an end.
    for (std::size_t at; (at = caption.find("\\n")) != std::string::npos;) caption.replace(at, 2, "\n");
    return caption;
}

Value readLayer(std::string_view text, const Value& source) {
    Value recipe(Value::Kind::Object, source.where());
    // Only the first mark counts, so "button gold: Sell: now" has the caption "Sell: now". The
    // colon needs its space: "a:b" remains one word.
    const std::size_t mark = text.find(kCaptionMark);
    const std::vector<std::string> settings = words(text.substr(0, mark));
    if (settings.empty()) source.fail("a recipe begins with its style");

    recipe.set("style", settings.front());
    for (std::size_t i = 1; i < settings.size(); ++i) addWord(recipe, settings[i]);
    if (mark != std::string_view::npos) {
        recipe.set("caption", withLineBreaks(std::string(text.substr(mark + kCaptionMark.size()))));
    }
    return recipe;
}

void collectLayers(const Value& source, std::vector<Value>& layers) {
    if (source.isObject()) {
        layers.push_back(source);
    } else if (source.isList()) {
        for (const Value& item : source.items()) collectLayers(item, layers);
    } else {
        std::string_view rest = source.text();
        // The text is cut before captions are looked for, so a caption that contains the layer
        // mark itself has to be written in an object.
        for (std::size_t end; (end = rest.find(kLayerMark)) != rest.npos; rest.remove_prefix(end + kLayerMark.size())) {
            layers.push_back(readLayer(rest.substr(0, end), source));
        }
        layers.push_back(readLayer(rest, source));
    }
}

}  // namespace

Value readRecipe(const Value& source) {
    std::vector<Value> layers;
    collectLayers(source, layers);
    // Only a list without any items, nested ones included, ends up here; an empty text already
    // fails in readLayer.
    if (layers.empty()) source.fail("the recipe is empty");

    Value recipe = std::move(layers.front());
    if (layers.size() > 1) {
        Value above(Value::Kind::List, source.where());
        above.items().assign(layers.begin() + 1, layers.end());
        recipe.set("layers", std::move(above));
    }
    return recipe;
}

}  // namespace kavo::packer
