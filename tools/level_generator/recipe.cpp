/*
 * Turns a line of text into a recipe and a recipe into a puzzle. The first word is the subject and
 * the rest are settings, which replace the defaults. Cook looks the subject up among the pictures
 * and otherwise has an ornament made, then hands the figure on to become a puzzle.
 */
#include "recipe.h"

#include <charconv>
#include <sstream>

#include "ornament.h"

namespace pinloop {
namespace {

int ParseCount(const std::string& text) {
    int count = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, count);
    // The whole text must be a number: "12x", "-3" and an empty value are all refused.
    if (error != std::errc() || stop != end || count < 0) throw std::runtime_error(text + " is not a count");
    return count;
}

std::vector<Ink> ParseColours(const std::string& text) {
    std::vector<Ink> colours;
    std::istringstream names(text);
    for (std::string name; std::getline(names, name, ',');) colours.push_back(InkNamed(name));
    if (colours.empty()) throw std::runtime_error("the list of colours is empty");
    return colours;
}

void Set(Recipe& recipe, const std::string& key, const std::string& value) {
    if (key == "seed") {
        recipe.seed = ParseCount(value);
    } else if (key == "size") {
        recipe.size = ParseCount(value);
    } else if (key == "colours") {
        recipe.colours = ParseColours(value);
    } else if (key == "doubles") {
        recipe.doubles = ParseCount(value);
    } else if (key == "arrows") {
        recipe.arrows = ParseCount(value);
    } else {
        throw std::runtime_error("no setting is called " + key);
    }
}

}  // namespace

Recipe ParseRecipe(const std::string& line) {
    std::istringstream words(line);
    Recipe recipe;
    words >> recipe.subject;
    for (std::string word; words >> word;) {
        const size_t equals = word.find('=');
        // Without an equals sign, equals + 1 wraps to 0 and the word becomes both key and value,
        // which Set refuses.
        Set(recipe, word.substr(0, equals), word.substr(equals + 1));
    }
    return recipe;
}

Puzzle Cook(const Recipe& recipe, const Pictures& pictures) {
    // A picture hides a family of the same name, and size and colours then have no effect.
    const auto picture = pictures.find(recipe.subject);
    const Figure figure = picture != pictures.end()
                              ? picture->second
                              : MakeOrnament(recipe.subject, recipe.seed, recipe.size, recipe.colours);
    // Fresh dice from the same seed, so the puzzle's rolls do not depend on how many the ornament
    // used.
    Dice dice(recipe.seed);
    return MakePuzzle(figure, recipe.doubles, recipe.arrows, dice);
}

}  // namespace pinloop
