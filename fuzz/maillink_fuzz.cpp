// The help and feedback mail's link: a subject and body of any bytes must come back unchanged from
// the mailto: link, whatever a player typed into the feedback box.
#include <cstdlib>
#include <optional>

#include "engine/platform/UrlPolicy.h"
#include "fuzz/FuzzSupport.h"
#include "online/VTLAndroidMailFramework.h"

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A mail client's reading of one query value; none when a reserved character stands unescaped.
std::optional<std::string> Unescaped(std::string_view value) {
    std::string text;
    for (size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '&' || c == '?' || c == '#' || c == '=' || c == '+') return std::nullopt;
        if (c != '%') {
            text += c;
            continue;
        }
        if (i + 2 >= value.size()) return std::nullopt;
        const int high = HexValue(value[i + 1]);
        const int low = HexValue(value[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        text += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::BeginInput();
    const std::string_view input = fuzz::Text(data, size);
    const size_t split = input.find('\0');
    const std::string_view subject = input.substr(0, split);
    const std::string_view body =
        split == std::string_view::npos ? std::string_view() : input.substr(split + 1);
    const std::string link =
        Vantrel::HelpModule::VTLAndroidMailFramework::MailLink("support@spotwell.example", subject, body);
    if (!engine::IsOpenableUrl(link)) std::abort();
    constexpr std::string_view kHead = "mailto:support@spotwell.example?subject=";
    if (link.rfind(kHead, 0) != 0) std::abort();
    const size_t bodyMark = link.find("&body=", kHead.size());
    if (bodyMark == std::string::npos) std::abort();
    if (Unescaped(std::string_view(link).substr(kHead.size(), bodyMark - kHead.size())) != subject)
        std::abort();
    if (Unescaped(std::string_view(link).substr(bodyMark + 6)) != body) std::abort();
    return 0;
}
