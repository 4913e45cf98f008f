/*
 * Stores loosely typed arguments under lower-case keys and reads them back as the type the caller
 * asks for. Set and Find both fold the key, and every typed getter goes through Find, so spelling
 * differences in case never matter. A getter returns empty both for an absent key and for a value
 * of the wrong type, but only the latter is logged, which lets callers supply defaults with
 * value_or.
 */
#include "engine/anim/PathTweenArgs.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

PathTweenArgs::PathTweenArgs(std::initializer_list<std::pair<std::string, std::any>> entries) {
    // Going through Set folds the keys; of two entries that differ only in case, the later one
    // wins.
    for (const auto& [key, value] : entries) Set(key, value);
}

std::string PathTweenArgs::Folded(std::string_view key) {
    std::string folded;
    for (char c : key) folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

PathTweenArgs& PathTweenArgs::Set(std::string key, std::any value) {
    values_[Folded(key)] = std::move(value);
    return *this;
}

bool PathTweenArgs::Has(std::string_view key) const { return Find(key) != nullptr; }

// The pointer leads into the table itself, so it is good only while the table lives and the entry
// is there; copy the value to keep it longer.
const std::any* PathTweenArgs::Find(std::string_view key) const {
    auto it = values_.find(Folded(key));
    return it == values_.end() ? nullptr : &it->second;
}

void PathTweenArgs::ReportWrongType(std::string_view key) const {
    Log::Error("The path-tween argument '" + std::string(key) +
               "' has a value of the wrong type; it is ignored.");
}

std::optional<float> PathTweenArgs::Number(std::string_view key) const {
    const std::any* value = Find(key);
    if (!value) return std::nullopt;
    // any_cast on a pointer gives null instead of throwing, and matches the stored type exactly: 2
    // is read as an int, while 2u would be reported as a wrong type.
    if (auto* f = std::any_cast<float>(value)) return *f;
    if (auto* d = std::any_cast<double>(value)) return static_cast<float>(*d);
    if (auto* i = std::any_cast<int>(value)) return static_cast<float>(*i);
    ReportWrongType(key);
    return std::nullopt;
}

std::optional<bool> PathTweenArgs::Flag(std::string_view key) const {
    const std::any* value = Find(key);
    if (!value) return std::nullopt;
    if (auto* b = std::any_cast<bool>(value)) return *b;
    ReportWrongType(key);
    return std::nullopt;
}

std::optional<std::string> PathTweenArgs::Text(std::string_view key) const {
    const std::any* value = Find(key);
    if (!value) return std::nullopt;
    if (auto* s = std::any_cast<std::string>(value)) return *s;
    // A string literal put into std::any is stored as const char*, so this case serves plain
    // literals.
    if (auto* c = std::any_cast<const char*>(value)) return std::string(*c);
    ReportWrongType(key);
    return std::nullopt;
}

std::optional<Vector3> PathTweenArgs::Point(std::string_view key) const {
    const std::any* value = Find(key);
    if (!value) return std::nullopt;
    if (auto* p = std::any_cast<Vector3>(value)) return *p;
    ReportWrongType(key);
    return std::nullopt;
}

// A lone Vector3 does not count as a list of one; it is reported as a wrong type.
std::optional<std::vector<Vector3>> PathTweenArgs::Points(std::string_view key) const {
    const std::any* value = Find(key);
    if (!value) return std::nullopt;
    if (auto* points = std::any_cast<std::vector<Vector3>>(value)) return *points;
    ReportWrongType(key);
    return std::nullopt;
}

std::optional<Ease> PathTweenArgs::EaseType(std::string_view key) const {
    const std::any* value = Find(key);
    if (!value) return std::nullopt;
    if (auto* ease = std::any_cast<Ease>(value)) return *ease;
    // Text has already logged a value that is neither an Ease nor text, so only an unknown name
    // needs its own line below.
    std::optional<std::string> name = Text(key);
    if (!name) return std::nullopt;
    std::optional<Ease> ease = EaseFromName(*name);
    if (!ease) Log::Error("The ease type '" + *name + "' is unknown; the move is linear.");
    return ease;
}

Ref<GameObject> PathTweenArgs::Object(std::string_view key) const {
    const std::any* value = Find(key);
    if (!value) return nullptr;
    if (auto* ref = std::any_cast<Ref<GameObject>>(value)) return *ref;
    // A null pointer of this type is accepted without an error and gives an empty Ref. Any other
    // pointer is used at once to get the Ref, so the object must still exist when the argument is
    // read.
    if (auto* object = std::any_cast<GameObject*>(value))
        return *object ? (*object)->ref() : Ref<GameObject>();
    ReportWrongType(key);
    return nullptr;
}

}  // namespace engine
