// Text placed in the host's own HTML pages, escaped so that a value from a request cannot add markup.
#pragma once

#include <string>

namespace assethost {

std::string HtmlEscaped(const std::string& text);

}  // namespace assethost
