// A native message box for a problem met before the game has a window of its own (another game
// already on the data folder). It needs no engine; without a display it shows nothing.
#pragma once

#include <string>

namespace engine {

void ShowStartupAlert(const std::string& title, const std::string& message);

}  // namespace engine
