// Where the armature of a figure is found: the resource "knightunit" is "knightnormal" in "units/knightunit".
#pragma once

#include <optional>
#include <string>

#include "core/data/tables/ResourceTables.h"

namespace kavo {

struct FigureFiles {
    std::string armature;
    std::string fileBase;
};

// Nothing for a record that is null or names no figure.
inline std::optional<FigureFiles> figureFilesOf(const zhanhunziyuaninfo* resource) {
    constexpr std::string_view kSuffix = "unit";
    if (!resource || resource->name(0).size() < kSuffix.size()) return std::nullopt;
    const std::string& name = resource->name(0);
    return FigureFiles{name.substr(0, name.size() - kSuffix.size()) + "normal", "units/" + name + '/' + name};
}

}  // namespace kavo
