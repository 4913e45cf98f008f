// Scene tags of the two pictures' tap areas and difference spots.
#pragma once

#include <string_view>

struct VTLTags {
    static constexpr std::string_view TAG_TOP = "Top";
    static constexpr std::string_view TAG_BOTTOM = "Bottom";
};
