// The texts of the current language: the language table "strings-<code>" (English when a code
// has none), the choice of language (the device's until the player picks one, then the stored
// "currentLangCode"), and the event that localised texts, images and sizes follow. One manager per
// scene, made on first use there.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Langauge.h"
#include "core/Singleton.h"
#include "engine/core/Event.h"
#include "engine/io/XmlDocument.h"

class LocalizationManager : public Singleton<LocalizationManager> {
  public:
    static constexpr const char* LANGUAGE_KEY = "currentLangCode";

    // Raised with the new code after each successful SetLanguage.
    static engine::Event<std::string> OnLanguageChangedEvent;

    std::optional<engine::XmlDocument> xDocLocalizedText;
    // The table's root when it is named "Resources"; every lookup goes through it.
    engine::XmlElement xEleRoot;
    std::string defaultLangCode = "en";
    std::string currentLangCode = "en";
    // Scene data; no code reads it.
    std::vector<Langauge> LanguageList;

    // The "text" of the first "string" element below the root whose "name" is `tag` (exactly);
    // none without a table or a match. Elements without "name" or "text" are skipped.
    std::optional<std::string> GetLocalizedTextForTag(std::string_view tag) const;
    // Loads the code's table, stores the code and tells the subscribers. The code is kept as given,
    // also when the English table stands in for it.
    void SetLanguage(const std::string& langCode);
    // The code of the device language ("PT" for Portuguese), "EN" for languages without a table.
    std::string GetSystemLanguageCode() const;
    // Parses the table of `langCode` (else "strings-en") into `document`, which is left alone when
    // no table can be read or parsed.
    void InitLanguageXML(const std::string& langCode, std::optional<engine::XmlDocument>& document) const;
    const std::string& getCurrentLanguageCode() const { return currentLangCode; }

    // The table's name for a code: "strings-" and the code in lower case.
    static std::string TableName(std::string_view langCode);
    // The code for a device language's English name, by the first name it contains.
    static std::string LanguageCodeForName(std::string_view languageName);

  protected:
    // Replaces the find-or-create rule's creation step: no duplicate check, nothing kept across scenes.
    void Awake() override;
};
