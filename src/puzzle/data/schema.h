// The fields of the level data, listed once for the binary form, the JSON form and the progress keys.
#pragma once

#include <concepts>
#include <cstdint>

#include "puzzle/data/level_data.h"

namespace pinloop::Data {

struct Field {
    // Both are stored: never change or reuse one.
    uint32_t number;
    const char* name;
    // When set, the JSON form keeps the value in a file of this name; "$field$" stands for that field's
    // value.
    const char* fileLink = nullptr;
};

// Matches the type whether or not it is const.
template <class T, class Type>
concept Is = std::same_as<std::remove_const_t<T>, Type>;

// Each calls `visit(field, value)` for the fields in the order of the JSON form.
void ForEachField(Is<Root> auto& root, auto&& visit) {
    visit(Field{1, "gameData"}, root.gameData);
    visit(Field{2, "packs", "packageTables"}, root.packs);
    visit(Field{3, "timeattackPacks", "timeattackPackageTables"}, root.timeattackPacks);
}

void ForEachField(Is<GameData> auto& data, auto&& visit) {
    visit(Field{100, "key"}, data.key);
    visit(Field{1, "dataString"}, data.dataString);
    visit(Field{2, "dataInt"}, data.dataInt);
}

void ForEachField(Is<Pack2> auto& pack, auto&& visit) {
    visit(Field{100, "key"}, pack.key);
    visit(Field{1, "packIdx"}, pack.packIdx);
    visit(Field{2, "name"}, pack.name);
    visit(Field{3, "levels", "$name$_package"}, pack.levels);
}

void ForEachField(Is<Level2> auto& level, auto&& visit) {
    visit(Field{100, "key"}, level.key);
    visit(Field{101, "author"}, level.author);
    visit(Field{1, "dots"}, level.dots);
    visit(Field{2, "attr"}, level.attr);
    visit(Field{3, "x"}, level.x);
    visit(Field{4, "y"}, level.y);
    visit(Field{5, "viaColors2"}, level.viaColors2);
    visit(Field{6, "normalx"}, level.normalx);
    visit(Field{7, "normal"}, level.normal);
    visit(Field{8, "sizex"}, level.sizex);
    visit(Field{9, "sizey"}, level.sizey);
}

void ForEachField(Is<ViaColors2> auto& section, auto&& visit) {
    visit(Field{100, "key"}, section.key);
    visit(Field{1, "fromx"}, section.fromx);
    visit(Field{2, "fromy"}, section.fromy);
    visit(Field{3, "tox"}, section.tox);
    visit(Field{4, "toy"}, section.toy);
    visit(Field{5, "colorName"}, section.colorName);
}

// One of the five types above.
template <class T>
concept Message = std::same_as<T, Root> || std::derived_from<T, ContextHolderBase>;

// Calls `visit(holder, path)` for every object below `message`, with paths such as "packs.0.levels.3".
template <Message T, class Visit>
void ForEachHolder(T& message, const Visit& visit, const std::string& prefix = "") {
    const auto enter = [&](auto& holder, const std::string& path) {
        visit(holder, path);
        ForEachHolder(holder, visit, path + '.');
    };
    ForEachField(message, [&]<class Value>(const Field& field, Value& value) {
        if constexpr (requires { value->key; }) {
            if (value) enter(*value, prefix + field.name);
        } else if constexpr (requires { value.front().key; }) {
            for (size_t i = 0; i < value.size(); ++i)
                enter(value[i], prefix + field.name + '.' + std::to_string(i));
        }
    });
}

}  // namespace pinloop::Data
