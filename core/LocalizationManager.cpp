/*
 * Loads the string table of one language and answers text lookups by tag from it. Awake picks the
 * stored code or else the device's, and SetLanguage swaps in another one and tells the
 * subscribers. Both load through InitLanguageXML, which fills a document only on success, and then
 * take xEleRoot, the element that lookups search, from the stored document.
 */
#include "core/LocalizationManager.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

#include "core/CoreServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Device.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/platform/EngineService.h"

engine::Event<std::string> LocalizationManager::OnLanguageChangedEvent;

namespace {

constexpr const char* FALLBACK_TABLE = "strings-en";

// The device of the run: an installed one (tests give their own facts), else this machine's.
const engine::Device& DeviceOf(engine::Engine& engine) {
    if (const auto* device = engine::FindService<engine::Device>(engine)) return *device;
    return engine::InstallService<engine::Device>(
        engine, "Device", std::make_unique<engine::Device>(engine::Device::ReadSystemFacts()));
}

engine::XmlElement ResourcesRoot(const engine::XmlDocument& document) {
    engine::XmlElement root = document.Root();
    // A root of another name gives a default element, and lookups test IsValid before they search.
    return root.Name() == "Resources" ? root : engine::XmlElement();
}

}  // namespace

void LocalizationManager::Awake() {
    engine::Preferences& preferences = CoreServices::Preferences(engine());
    const std::string code = preferences.HasKey(LANGUAGE_KEY)
                                 ? preferences.GetString(LANGUAGE_KEY, defaultLangCode)
                                 : GetSystemLanguageCode();
    // The code is kept even when no table could be loaded. It is not written to the preferences,
    // so the next Awake asks the device again until SetLanguage stores a choice.
    currentLangCode = code;
    InitLanguageXML(code, xDocLocalizedText);
    if (xDocLocalizedText) xEleRoot = ResourcesRoot(*xDocLocalizedText);
}

std::string LocalizationManager::TableName(std::string_view langCode) {
    std::string name = "strings-";
    // tolower needs a value in the range of unsigned char, and a plain char may be negative. "PT"
    // gives "strings-pt".
    for (char c : langCode) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

void LocalizationManager::InitLanguageXML(const std::string& langCode,
                                          std::optional<engine::XmlDocument>& document) const {
    const engine::Resources& resources = CoreServices::Resources(engine());
    std::string name = TableName(langCode);
    std::optional<std::string> text = resources.Text(name);
    // Only a missing table falls back to English; one that exists but does not parse is logged and
    // leaves the document as it was.
    if (!text) {
        name = FALLBACK_TABLE;
        text = resources.Text(name);
    }
    if (!text) {
        engine::Log::Error("The language table '" + std::string(FALLBACK_TABLE) + "' does not exist.");
        return;
    }
    engine::XmlDocument parsed = engine::XmlDocument::Parse(*text);
    if (parsed.IsEmpty()) {
        engine::Log::Error("The language table '" + name + "' is not well-formed XML: " + parsed.Error());
        return;
    }
    document = std::move(parsed);
}

void LocalizationManager::SetLanguage(const std::string& langCode) {
    // Loading into a local first means that a failed load keeps the old table, code and
    // preference, and raises no event.
    std::optional<engine::XmlDocument> document;
    InitLanguageXML(langCode, document);
    if (!document) return;
    xDocLocalizedText = std::move(document);
    xEleRoot = ResourcesRoot(*xDocLocalizedText);
    CoreServices::Preferences(engine()).SetString(LANGUAGE_KEY, langCode);
    currentLangCode = langCode;
    // Raised last, so that a subscriber looking up its tag already gets the new table.
    if (OnLanguageChangedEvent.HasSubscribers()) OnLanguageChangedEvent.Raise(langCode);
}

std::optional<std::string> LocalizationManager::GetLocalizedTextForTag(std::string_view tag) const {
    if (!xEleRoot.IsValid()) return std::nullopt;
    for (const engine::XmlElement& element : xEleRoot.Descendants("string")) {
        const std::optional<std::string_view> name = element.Attribute("name");
        if (!name || *name != tag) continue;
        // A match without "text" does not end the search; a later element of the same name can
        // still answer.
        if (const std::optional<std::string_view> text = element.Attribute("text")) return std::string(*text);
    }
    return std::nullopt;
}

std::string LocalizationManager::LanguageCodeForName(std::string_view languageName) {
    static const std::pair<std::string_view, std::string_view> kCodes[] = {
        {"English", "EN"},  {"French", "FR"},  {"German", "DE"},     {"Italian", "IT"},
        {"Japanese", "JA"}, {"Korean", "KO"},  {"Portuguese", "PT"}, {"Russian", "RU"},
        {"Spanish", "ES"},  {"Swedish", "SV"}, {"Turkish", "TR"},
    };
    for (const auto& [name, code] : kCodes) {
        // Part of the name is enough: "Portuguese (Brazil)" gives "PT", while "Dutch" matches no
        // row and ends as "EN".
        if (languageName.find(name) != std::string_view::npos) return std::string(code);
    }
    return "EN";
}

std::string LocalizationManager::GetSystemLanguageCode() const {
    return LanguageCodeForName(DeviceOf(engine()).Language());
}
