#include "tools/assethost/ProgressCheck.h"

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string_view>

namespace assethost {
namespace {

using nlohmann::json;

constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr double kFloatMax = std::numeric_limits<float>::max();

// A JSON integer (never a number with a fraction or exponent) inside [minimum, maximum].
bool IsWhole(const json& value, std::int64_t minimum, std::int64_t maximum = kIntMax) {
    if (value.is_number_unsigned()) {
        const std::uint64_t number = value.get<std::uint64_t>();
        return (minimum <= 0 || number >= static_cast<std::uint64_t>(minimum)) &&
               number <= static_cast<std::uint64_t>(maximum);
    }
    if (!value.is_number_integer()) return false;
    const std::int64_t number = value.get<std::int64_t>();
    return number >= minimum && number <= maximum;
}

// Any JSON number a float keeps finite.
bool IsFloat(const json& value, double minimum = -kFloatMax) {
    if (!value.is_number()) return false;
    const double number = value.get<double>();
    return number >= minimum && number <= kFloatMax;
}

bool IsTextOrNull(const json& value) { return value.is_string() || value.is_null(); }

// Exactly these members, nothing more.
bool HasOnlyMembers(const json& object, std::initializer_list<std::string_view> names) {
    if (!object.is_object() || object.size() != names.size()) return false;
    for (const std::string_view name : names)
        if (!object.contains(name)) return false;
    return true;
}

bool IsPosition(const json& position) {
    return HasOnlyMembers(position, {"x", "y", "z"}) && IsFloat(position["x"]) && IsFloat(position["y"]) &&
           IsFloat(position["z"]);
}

bool IsPositionList(const json& positions) {
    if (positions.is_null()) return true;
    if (!positions.is_array()) return false;
    for (const json& position : positions)
        if (!IsPosition(position)) return false;
    return true;
}

bool IsLevelRecord(const json& record) {
    return HasOnlyMembers(record,
                          {"level", "imgName", "imgSource", "progressStatus", "unlocked", "hintUsed",
                           "hintRemaining", "lifeTaken", "timeSpent", "differencesFound", "posFound"}) &&
           IsWhole(record["level"], 1) && IsTextOrNull(record["imgName"]) &&
           IsTextOrNull(record["imgSource"]) && IsWhole(record["progressStatus"], 0, 2) &&
           IsWhole(record["unlocked"], 0, 1) && IsWhole(record["hintUsed"], 0) &&
           IsWhole(record["hintRemaining"], 0) && IsWhole(record["lifeTaken"], 0) &&
           IsFloat(record["timeSpent"], 0) && IsWhole(record["differencesFound"], 0) &&
           IsPositionList(record["posFound"]);
}

bool IsLevelList(const json& models) {
    if (models.is_null()) return true;
    if (!models.is_array() || models.size() > kMaxLevelRecords) return false;
    for (const json& record : models)
        if (!IsLevelRecord(record)) return false;
    return true;
}

}  // namespace

bool IsStorableProgress(const json& data) {
    if (!data.is_object() || !data.contains("gamePlayCounter") || !IsWhole(data["gamePlayCounter"], 0))
        return false;
    const bool hasModels = data.contains("models");
    if (data.size() != (hasModels ? 2u : 1u)) return false;
    return !hasModels || IsLevelList(data["models"]);
}

}  // namespace assethost
