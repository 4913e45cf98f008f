// Facts about the machine.
#include "engine/io/Device.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <sys/utsname.h>
#include <utility>
#include <vector>

#include "engine/io/WholeFile.h"

namespace engine {

namespace {

// ISO 639 language codes to the English names that the game matches.
constexpr std::array<std::pair<std::string_view, std::string_view>, 49> kLanguages{{
    {"af", "Afrikaans"},     {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"bs", "SerboCroatian"}, {"ca", "Catalan"},    {"cs", "Czech"},      {"da", "Danish"},
    {"de", "German"},        {"el", "Greek"},      {"en", "English"},    {"es", "Spanish"},
    {"et", "Estonian"},      {"eu", "Basque"},     {"fa", "Persian"},    {"fi", "Finnish"},
    {"fo", "Faroese"},       {"fr", "French"},     {"he", "Hebrew"},     {"hi", "Hindi"},
    {"hr", "SerboCroatian"}, {"hu", "Hungarian"},  {"id", "Indonesian"}, {"in", "Indonesian"},
    {"is", "Icelandic"},     {"it", "Italian"},    {"iw", "Hebrew"},     {"ja", "Japanese"},
    {"ko", "Korean"},        {"lt", "Lithuanian"}, {"lv", "Latvian"},    {"ms", "Malay"},
    {"nb", "Norwegian"},     {"nl", "Dutch"},      {"nn", "Norwegian"},  {"no", "Norwegian"},
    {"pl", "Polish"},        {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},
    {"sh", "SerboCroatian"}, {"sk", "Slovak"},     {"sl", "Slovenian"},  {"sr", "SerboCroatian"},
    {"sv", "Swedish"},       {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
}};

std::string Lower(std::string_view text) {
    std::string out(text);
    // The lambda takes unsigned char because tolower is undefined for negative values, which bytes
    // above 127 would be where char is signed.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

std::string Trim(std::string_view text) {
    std::size_t first = text.find_first_not_of(" \t\r\n");
    // Blank text has to leave here: substr throws when it is given npos as its start.
    if (first == std::string_view::npos) return {};
    std::size_t last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// The parts of "ll_Script_CC.charset@modifier" (or with '-') before the charset and modifier.
std::vector<std::string> LocaleParts(std::string_view locale) {
    // With neither mark present find_first_of gives npos, and substr then keeps the whole text.
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The <= lets an empty text yield one empty part, so the result is never empty and
    // LanguageForLocale may call front(). For "pt_BR" the parts are [0, 2) and [3, 5); start then
    // becomes 6, past the size of 5, and the loop ends.
    while (start <= locale.size()) {
        std::size_t end = locale.find_first_of("_-", start);
        if (end == std::string_view::npos) end = locale.size();
        parts.emplace_back(locale.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Part 0 is the language, so the scan begins at 1. The first part it knows decides: "zh_Hant_CN"
// is Traditional because "hant" comes before "cn", and a plain "zh" falls through to "Chinese".
std::string ChineseVariant(const std::vector<std::string>& parts) {
    for (std::size_t i = 1; i < parts.size(); ++i) {
        std::string part = Lower(parts[i]);
        if (part == "hans" || part == "cn" || part == "sg") return "ChineseSimplified";
        if (part == "hant" || part == "tw" || part == "hk" || part == "mo") return "ChineseTraditional";
    }
    return "Chinese";
}

std::string UnquoteOsReleaseValue(std::string_view value) {
    // The size test comes first, which keeps front() and back() off an empty view and stops a lone
    // quote from counting as both ends of a pair.
    if (value.size() < 2 || (value.front() != '"' && value.front() != '\'') ||
        value.back() != value.front()) {
        return std::string(value);
    }
    char quote = value.front();
    value = value.substr(1, value.size() - 2);
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Only double quotes give the backslash a meaning, as in a shell: "a\"b" becomes a"b,
        // while in single quotes the backslash stays. One at the very end has nothing to escape
        // and is kept.
        if (quote == '"' && value[i] == '\\' && i + 1 < value.size()) ++i;
        out.push_back(value[i]);
    }
    return out;
}

// The order of names is the order of preference; a variable that is set but empty is passed over.
std::string FirstSet(const EnvironmentReader& environment, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (auto value = environment(name); value && !value->empty()) return *value;
    }
    return {};
}

}  // namespace

std::string Device::LanguageForLocale(std::string_view locale) {
    std::vector<std::string> parts = LocaleParts(locale);
    std::string language = Lower(parts.front());
    // Chinese is not in the table, because the script or region is needed to tell its two written
    // forms apart.
    if (language == "zh") return ChineseVariant(parts);
    for (const auto& [code, name] : kLanguages) {
        if (code == language) return std::string(name);
    }
    return "Unknown";
}

std::string Device::OsReleaseValue(std::string_view osRelease, std::string_view key) {
    std::size_t start = 0;
    while (start < osRelease.size()) {
        std::size_t end = osRelease.find('\n', start);
        if (end == std::string_view::npos) end = osRelease.size();
        std::string_view line = osRelease.substr(start, end - start);
        // Moved on before any continue, so a skipped line cannot be met again. After the last line
        // start lies past the size, which ends the loop.
        start = end + 1;
        std::size_t equals = line.find('=');
        // The whole trimmed text before the first '=' must equal the key, so "#VERSION_ID=1" does
        // not match VERSION_ID. The first matching line wins, and later '=' signs belong to the
        // value.
        if (equals == std::string_view::npos || Trim(line.substr(0, equals)) != key) continue;
        return UnquoteOsReleaseValue(Trim(line.substr(equals + 1)));
    }
    return {};
}

DeviceFacts Device::ReadSystemFacts(const EnvironmentReader& environment) {
    DeviceFacts facts;
    facts.locale = FirstSet(environment, {"LC_ALL", "LC_MESSAGES", "LANG"});

    FileReadResult product = WholeFile::Read("/sys/devices/virtual/dmi/id/product_name");
    // Trim drops the newline that ends the kernel's text; a blank name then gets the same fallback
    // as an unreadable one.
    facts.model = product.bytes ? Trim(*product.bytes) : std::string();
    if (facts.model.empty()) facts.model = "Linux desktop";

    FileReadResult osRelease = WholeFile::Read("/etc/os-release");
    if (!osRelease.bytes) osRelease = WholeFile::Read("/usr/lib/os-release");
    // With neither file readable both lookups run on empty text and give empty values, which the
    // fallbacks below fill.
    std::string release = osRelease.bytes.value_or("");
    std::string prettyName = OsReleaseValue(release, "PRETTY_NAME");
    facts.osVersion = OsReleaseValue(release, "VERSION_ID");

    utsname kernel{};
    std::string kernelText;
    if (uname(&kernel) == 0) {
        kernelText = std::string(kernel.sysname) + " " + kernel.release + " " + kernel.machine;
        // Some distributions have no VERSION_ID, so the kernel release stands in for it.
        if (facts.osVersion.empty()) facts.osVersion = kernel.release;
    }
    if (prettyName.empty()) prettyName = "Linux";
    facts.operatingSystem = kernelText.empty() ? prettyName : prettyName + " (" + kernelText + ")";
    return facts;
}

}  // namespace engine
