// Which addresses the game may hand to the desktop's URL handler: mail links and web pages only,
// so that no text from outside can start a program or open a local file.
#pragma once

#include <string_view>

namespace engine {

// True for "mailto:", "https:" and "http:" addresses (scheme case-insensitive) with something after
// the scheme.
bool IsOpenableUrl(std::string_view url);

}  // namespace engine
