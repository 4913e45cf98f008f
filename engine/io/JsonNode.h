// The tolerant JSON reader: text parsed into a tree whose missing members read as absent, and whose
// reads of an absent or differently typed value give the caller's default.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonNode {
  public:
    // Text that is not one JSON value gives no tree. The parser's message goes to *error when given,
    // else to the error log.
    static std::optional<JsonNode> Parse(std::string_view text, std::string* error = nullptr);

    // An absent node.
    JsonNode() = default;

    bool IsAbsent() const { return node_ == nullptr; }
    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    // A member or element that is not there (or a node that is no object or array) is absent.
    JsonNode operator[](std::string_view key) const;
    JsonNode operator[](std::size_t index) const;
    bool Has(std::string_view key) const { return !(*this)[key].IsAbsent(); }
    // Element count of an array or member count of an object; 0 for every other node.
    std::size_t Size() const;
    // Member names of an object, in ascending order.
    std::vector<std::string> Keys() const;

    bool AsBool(bool fallback = false) const;
    // A number within the int range; a fractional number is cut toward zero.
    int AsInt(int fallback = 0) const;
    // A number written as a whole number (no fraction, no exponent) within the 64-bit signed range;
    // none for anything else, so that a stored 2.5 is told apart from a real value.
    std::optional<std::int64_t> AsWholeNumber() const;
    // A number beyond the float range gives the fallback.
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    // A string as it is; a number or bool as its JSON text; anything else gives the fallback.
    std::string AsString(std::string_view fallback = {}) const;

  private:
    JsonNode(std::shared_ptr<const void> tree, const void* node) : tree_(std::move(tree)), node_(node) {}

    std::shared_ptr<const void> tree_;  // keeps the whole parsed tree alive for every node taken from it
    const void* node_ = nullptr;
};

}  // namespace engine
