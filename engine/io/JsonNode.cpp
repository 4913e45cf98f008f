// The tolerant JSON reader over nlohmann's parser.
#include "engine/io/JsonNode.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/JsonWriter.h"

namespace engine {

namespace {

using Tree = nlohmann::json;

// Parses JSON text once into a constant nlohmann tree and hands out light nodes that point into
// it. Parse builds the tree and the root node; the two index operators step from a node to a child
// and pass the shared ownership along. The Is tests answer false for an absent node, and the
// lookups and number reads rely on that, so a chain through missing members ends in the caller's
// fallback without a null check.
const Tree* TreeOf(const void* node) { return static_cast<const Tree*>(node); }

void Report(std::string* error, std::string message) {
    if (error != nullptr) {
        *error = std::move(message);
    } else {
        Log::Error(message);
    }
}

// Both int limits are exact as doubles, so the comparison has no rounding error at the edges.
// AsInt needs this test because converting an out-of-range double to int is undefined.
bool FitsInt(double value) {
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

// Below the midpoint between the largest float and the next power of two, a double rounds to a finite
// float; from there on the conversion is undefined.
bool FitsFloat(double value) { return std::abs(value) < 0x1.ffffffp127; }

}  // namespace

std::optional<JsonNode> JsonNode::Parse(std::string_view text, std::string* error) {
    // nlohmann takes a NUL byte for the end of the text and ignores what follows; no JSON text holds
    // one (not even inside a string), so text after it is refused like any other.
    if (text.find('\0') != std::string_view::npos) {
        Report(error, "JSON text does not parse: a NUL byte before the end of the text");
        return std::nullopt;
    }
    // The parser reports bad text by throwing; the exception is turned into an empty result here.
    try {
        auto tree = std::make_shared<const Tree>(Tree::parse(text));
        // Taken before the move below, which leaves tree empty.
        const void* root = tree.get();
        return JsonNode(std::move(tree), root);
    } catch (const std::exception& failure) {
        Report(error, std::string("JSON text does not parse: ") + failure.what());
    }
    return std::nullopt;
}

bool JsonNode::IsNull() const { return node_ != nullptr && TreeOf(node_)->is_null(); }
bool JsonNode::IsBool() const { return node_ != nullptr && TreeOf(node_)->is_boolean(); }
bool JsonNode::IsNumber() const { return node_ != nullptr && TreeOf(node_)->is_number(); }
bool JsonNode::IsString() const { return node_ != nullptr && TreeOf(node_)->is_string(); }
bool JsonNode::IsArray() const { return node_ != nullptr && TreeOf(node_)->is_array(); }
bool JsonNode::IsObject() const { return node_ != nullptr && TreeOf(node_)->is_object(); }

JsonNode JsonNode::operator[](std::string_view key) const {
    if (!IsObject()) return {};
    const Tree& tree = *TreeOf(node_);
    auto member = tree.find(key);
    if (member == tree.end()) return {};
    // Sharing tree_ keeps the child's address valid even after this node and the root are gone.
    return JsonNode(tree_, &*member);
}

JsonNode JsonNode::operator[](std::size_t index) const {
    // The const element access does no bounds check and throws on a value that is no array, so
    // both cases are turned away first.
    if (!IsArray() || index >= TreeOf(node_)->size()) return {};
    return JsonNode(tree_, &(*TreeOf(node_))[index]);
}

// The type test matters because nlohmann reports size 1 for a number, string or bool.
std::size_t JsonNode::Size() const { return IsArray() || IsObject() ? TreeOf(node_)->size() : 0; }

std::vector<std::string> JsonNode::Keys() const {
    std::vector<std::string> keys;
    if (!IsObject()) return keys;
    const Tree& tree = *TreeOf(node_);
    for (auto member = tree.begin(); member != tree.end(); ++member) keys.push_back(member.key());
    return keys;
}

bool JsonNode::AsBool(bool fallback) const { return IsBool() ? TreeOf(node_)->get<bool>() : fallback; }

int JsonNode::AsInt(int fallback) const {
    if (std::optional<std::int64_t> whole = AsWholeNumber())
        return FitsInt(static_cast<double>(*whole)) ? static_cast<int>(*whole) : fallback;
    // Stops a whole number too large for 64 signed bits, which AsWholeNumber refused; only
    // fractional or exponent forms go on.
    if (!IsNumber() || !TreeOf(node_)->is_number_float()) return fallback;
    // Cutting comes before the range test, so 2147483647.5 becomes 2147483647 and still fits.
    double value = std::trunc(TreeOf(node_)->get<double>());
    return FitsInt(value) ? static_cast<int>(value) : fallback;
}

std::optional<std::int64_t> JsonNode::AsWholeNumber() const {
    if (!IsNumber()) return std::nullopt;
    const Tree& tree = *TreeOf(node_);
    // Tested first because is_number_integer is also true for unsigned values, and reading one
    // above the signed maximum as int64 would turn it negative.
    if (tree.is_number_unsigned()) {
        auto value = tree.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(value);
    }
    if (!tree.is_number_integer()) return std::nullopt;
    return tree.get<std::int64_t>();
}

float JsonNode::AsFloat(float fallback) const {
    if (!IsNumber()) return fallback;
    double value = TreeOf(node_)->get<double>();
    return FitsFloat(value) ? static_cast<float>(value) : fallback;
}

double JsonNode::AsDouble(double fallback) const {
    return IsNumber() ? TreeOf(node_)->get<double>() : fallback;
}

std::string JsonNode::AsString(std::string_view fallback) const {
    if (node_ == nullptr) return std::string(fallback);
    const Tree& tree = *TreeOf(node_);
    if (tree.is_string()) return tree.get<std::string>();
    if (tree.is_number_unsigned()) return std::to_string(tree.get<std::uint64_t>());
    if (tree.is_number_integer()) return std::to_string(tree.get<std::int64_t>());
    // The text is rebuilt from the value, not copied from the source: 1e2 comes back as "100.0".
    if (tree.is_number_float()) {
        std::string text;
        AppendJsonNumber(text, tree.get<double>());
        return text;
    }
    if (tree.is_boolean()) return tree.get<bool>() ? "true" : "false";
    return std::string(fallback);
}

}  // namespace engine
