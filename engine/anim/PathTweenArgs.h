// The argument table of a path tween: named values ("path", "time", "easeType", "oncomplete" ...)
// of any type. Keys are case-insensitive. A value of the wrong type is read as absent, with an
// error line.
//
//   PathTweenArgs args{{"path", points}, {"time", 2.0f}, {"islocal", true}, {"easeType", "easeOutQuad"}};
#pragma once

#include <any>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

class PathTweenArgs {
  public:
    PathTweenArgs() = default;
    PathTweenArgs(std::initializer_list<std::pair<std::string, std::any>> entries);

    PathTweenArgs& Set(std::string key, std::any value);
    bool Has(std::string_view key) const;
    // The raw value; none when absent.
    const std::any* Find(std::string_view key) const;

    // float, double or int.
    std::optional<float> Number(std::string_view key) const;
    std::optional<bool> Flag(std::string_view key) const;
    // std::string or a C string.
    std::optional<std::string> Text(std::string_view key) const;
    std::optional<Vector3> Point(std::string_view key) const;
    // std::vector<Vector3>.
    std::optional<std::vector<Vector3>> Points(std::string_view key) const;
    // An Ease or an ease name ("easeOutQuad", "linear").
    std::optional<Ease> EaseType(std::string_view key) const;
    // GameObject* or Ref<GameObject>; none when absent or destroyed.
    Ref<GameObject> Object(std::string_view key) const;

  private:
    static std::string Folded(std::string_view key);
    void ReportWrongType(std::string_view key) const;

    std::map<std::string, std::any, std::less<>> values_;
};

}  // namespace engine
