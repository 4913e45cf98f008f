// The JSON serializer: records declared with SW_JSON_RECORD, numbers, bools, enumerations (as
// integers), texts, optionals, lists, shared records and the engine's vectors map to JSON text and
// back by member name. Writing is compact; reading keeps defaults for missing members and ignores
// unknown ones.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/io/JsonReader.h"
#include "engine/io/JsonRecord.h"
#include "engine/io/JsonWriter.h"

namespace engine {

namespace json_detail {

// Holds for a type when SwJsonFields can be called with a pointer to it. The call is unqualified,
// so the function is also found in the record's own namespace. The pointer only selects the
// overload, which is why callers pass null.
template <class T>
concept Record = requires(const T* record) {
    SwJsonFields(record);
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// Depends on the type so that the static_assert using it fires only when that branch is
// instantiated, not for every type.
template <class>
inline constexpr bool kUnsupported = false;

// Where and why reading failed; the path is built while the failure unwinds, so success costs nothing.
struct ReadError {
    std::string path;
    std::string message;
};

inline bool Fail(ReadError& error, std::string_view message) {
    error.message = message;
    return false;
}

// Each caller puts its own step in front as the failure returns through it. A bad x in element 2
// of the member items grows from ".x" to "[2].x" to ".items[2].x". The result is false so that the
// call can follow a failed read after ||.
inline bool FailAtMember(ReadError& error, std::string_view name) {
    error.path.insert(0, std::string(".").append(name));
    return false;
}

inline bool FailAtIndex(ReadError& error, std::size_t index) {
    error.path.insert(0, "[" + std::to_string(index) + "]");
    return false;
}

// A parse failure when the text is not JSON at all (even if a shape failure came first), else the shape
// failure with where it happened.
std::string DescribeFailure(std::string_view text, const JsonReader& reader, const ReadError& error);
void Report(std::string* error, std::string message);
bool IsBlank(std::string_view text);

// Declared ahead, as is Read, because records and lists call back into it for their members and
// elements.
template <class T>
void Write(JsonWriter& writer, const T& value);

template <class T>
bool Read(JsonReader& reader, T& out, ReadError& error);

template <class V>
void WriteVector(JsonWriter& writer, const V& value) {
    writer.BeginObject();
    writer.Key("x");
    writer.Float(value.x);
    writer.Key("y");
    writer.Float(value.y);
    // Must be if constexpr: Vector2 has no z, and an ordinary if would still compile the branch.
    if constexpr (std::is_same_v<V, Vector3>) {
        writer.Key("z");
        writer.Float(value.z);
    }
    writer.EndObject();
}

// Unpacks the field list and writes each name with its value. The fold over the comma operator
// runs left to right, so members appear in the order in which SwJsonFields lists them.
template <class T>
void WriteRecord(JsonWriter& writer, const T& record) {
    writer.BeginObject();
    std::apply(
        [&](const auto&... field) { ((writer.Key(field.name), Write(writer, record.*(field.member))), ...); },
        SwJsonFields(static_cast<const T*>(nullptr)));
    writer.EndObject();
}

// Picks the JSON form at compile time, and the first branch that fits wins. bool must come before
// the integer branches, since it counts as an unsigned integral type and would be written as a
// number. Enumerations and filled optionals or pointers come back through Write with the inner
// value.
template <class T>
void Write(JsonWriter& writer, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::is_enum_v<T>) {
        Write(writer, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        writer.Int(value);
    } else if constexpr (std::is_integral_v<T>) {
        writer.UInt(value);
    } else if constexpr (std::is_same_v<T, float>) {
        writer.Float(value);
    } else if constexpr (std::is_same_v<T, double>) {
        writer.Double(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        writer.String(value);
    } else if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value) {
        if (value) {
            Write(writer, *value);
        } else {
            // An empty optional or pointer still writes its member, as null, which Read turns back
            // into empty.
            writer.Null();
        }
    } else if constexpr (IsVector<T>::value) {
        writer.BeginArray();
        for (const auto& element : value) Write(writer, element);
        writer.EndArray();
    } else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3>) {
        WriteVector(writer, value);
    } else if constexpr (Record<T>) {
        WriteRecord(writer, value);
    } else {
        static_assert(kUnsupported<T>, "type has no JSON form: declare it with SW_JSON_RECORD");
    }
}

// Shape failures that are really parse failures (no value can start here) go to the reader.
inline bool Mismatch(JsonReader& reader, ReadError& error, std::string_view expected) {
    if (reader.Peek() == JsonToken::Invalid) return reader.SkipValue();
    return Fail(error, expected);
}

// Integer lexemes that overflow 64 bits, fractions, and values outside T's range are shape errors.
bool ParseInteger(std::string_view lexeme, bool isInteger, std::int64_t min, std::uint64_t max,
                  std::int64_t& signedOut, std::uint64_t& unsignedOut, bool& negative, ReadError& error);
bool ParseFloat(std::string_view lexeme, float& out, ReadError& error);
bool ParseDouble(std::string_view lexeme, double& out, ReadError& error);
// The texts that the writer gives non-finite values.
bool NonFiniteFromText(std::string_view text, double& out);

// Leaves out untouched on failure, because the value is assigned only after every check has
// passed.
template <class T>
bool ReadInteger(JsonReader& reader, T& out, ReadError& error) {
    if (reader.Peek() != JsonToken::Number) return Mismatch(reader, error, "expected an integer");
    std::string_view lexeme;
    bool isInteger = false;
    if (!reader.ReadNumber(lexeme, isInteger)) return false;
    std::int64_t signedValue = 0;
    std::uint64_t unsignedValue = 0;
    bool negative = false;
    using Limits = std::numeric_limits<T>;
    // The limits of T become the accepted range. For std::uint8_t they are 0 and 255, so 300 fails
    // against the maximum and -1 against the minimum. When isInteger is false the number is parsed
    // as a double: a value of 100 is accepted, 1.5 is refused as a fraction.
    if (!ParseInteger(lexeme, isInteger, static_cast<std::int64_t>(Limits::min()),
                      static_cast<std::uint64_t>(Limits::max()), signedValue, unsignedValue, negative,
                      error)) {
        return false;
    }
    // ParseInteger fills only one of the two results, and negative tells which. The range is
    // already checked, so the cast loses nothing.
    out = negative ? static_cast<T>(signedValue) : static_cast<T>(unsignedValue);
    return true;
}

template <class T>
bool ReadFloatingPoint(JsonReader& reader, T& out, ReadError& error) {
    JsonToken token = reader.Peek();
    // JSON numbers cannot express NaN or the infinities, so these arrive as strings; any other
    // string is an error.
    if (token == JsonToken::String) {
        std::string_view text;
        if (!reader.ReadString(text)) return false;
        double value = 0;
        if (!NonFiniteFromText(text, value)) return Fail(error, "expected a number");
        out = static_cast<T>(value);
        return true;
    }
    if (token != JsonToken::Number) return Mismatch(reader, error, "expected a number");
    std::string_view lexeme;
    bool isInteger = false;
    if (!reader.ReadNumber(lexeme, isInteger)) return false;
    // A float is parsed directly from the text. Going through double would round twice and could
    // end one step away from the nearest float.
    if constexpr (std::is_same_v<T, float>) {
        return ParseFloat(lexeme, out, error);
    } else {
        double value = 0;
        if (!ParseDouble(lexeme, value, error)) return false;
        out = static_cast<T>(value);
        return true;
    }
}

// ReadVector chooses the axis with an ordinary if, so its z branch is compiled for Vector2 as
// well. The two overloads give that branch something valid to call for either type.
inline float& AxisZ(Vector3& v) { return v.z; }
inline float& AxisZ(Vector2& v) { return v.y; }  // never taken: Vector2 has no z

template <class V>
bool ReadVector(JsonReader& reader, V& out, ReadError& error) {
    if (reader.Peek() != JsonToken::Object)
        return Mismatch(reader, error, "expected an object with x, y members");
    // Axes absent from the text get the defaults of V and not what out held before: {"x":1} sets x
    // and resets the rest. This comes after the type check, so a value that is not an object
    // leaves out as it was. Null counts as such a mismatch here, unlike in ReadRecord.
    out = V{};
    if (!reader.BeginObject()) return false;
    bool first = true;
    std::string_view key;
    while (true) {
        JsonStep step = reader.NextMember(first, key);
        if (step == JsonStep::End) return true;
        if (step == JsonStep::Error) return false;
        float* axis = nullptr;
        // Holds a literal for the error path, since reading the value may overwrite the buffer
        // that key looks into.
        std::string_view name;
        if (key == "x") {
            axis = &out.x;
            name = "x";
        } else if (key == "y") {
            axis = &out.y;
            name = "y";
        } else if (std::is_same_v<V, Vector3> && key == "z") {
            axis = &AxisZ(out);
            name = "z";
        }
        // Unknown members end up here, and so does "z" for a Vector2. The value must still be
        // consumed before NextMember is called again.
        if (axis == nullptr) {
            if (!reader.SkipValue()) return false;
            continue;
        }
        if (!ReadFloatingPoint(reader, *axis, error)) return FailAtMember(error, name);
    }
}

// Fills the record in place, member by member. A name that occurs twice is read twice into the
// same member, so for a plain number the last one stays. On failure the members read so far keep
// their new values.
template <class T>
bool ReadRecord(JsonReader& reader, T& record, ReadError& error) {
    JsonToken token = reader.Peek();
    if (token == JsonToken::Null) return reader.ReadNull();  // a record that may be none keeps its defaults
    if (token != JsonToken::Object) return Mismatch(reader, error, "expected an object");
    if (!reader.BeginObject()) return false;
    constexpr auto fields = SwJsonFields(static_cast<const T*>(nullptr));
    bool first = true;
    std::string_view key;
    while (true) {
        JsonStep step = reader.NextMember(first, key);
        if (step == JsonStep::End) return true;
        if (step == JsonStep::Error) return false;
        // Set before the value is read, so the remaining steps of the fold stop at !matched and no
        // longer compare a key whose buffer may have changed. FailAtMember runs only when Read
        // gives false.
        bool matched = false;
        bool ok = true;
        // The key view is compared before the member's value is read, which may reuse its buffer.
        std::apply(
            [&](const auto&... field) {
                ((!matched && field.name == key
                      ? (matched = true,
                         ok = Read(reader, record.*(field.member), error) || FailAtMember(error, field.name))
                      : false),
                 ...);
            },
            fields);
        if (!matched) ok = reader.SkipValue();
        if (!ok) return false;
    }
}

template <class T>
bool ReadList(JsonReader& reader, T& out, ReadError& error) {
    JsonToken token = reader.Peek();
    // Cleared before the token is judged, so null gives an empty list and even a mismatch drops
    // the old elements.
    out.clear();
    if (token == JsonToken::Null) return reader.ReadNull();
    if (token != JsonToken::Array) return Mismatch(reader, error, "expected an array");
    if (!reader.BeginArray()) return false;
    bool first = true;
    while (true) {
        JsonStep step = reader.NextElement(first);
        if (step == JsonStep::End) return true;
        if (step == JsonStep::Error) return false;
        // The element is created in the list with its defaults and then filled there. If the third
        // one fails, the size is 3 and the path gets "[2]".
        out.emplace_back();
        if (!Read(reader, out.back(), error)) return FailAtIndex(error, out.size() - 1);
    }
}

// The counterpart of Write, with bool again ahead of the integers. Null is accepted for texts,
// optionals, shared pointers, lists and records, but not for bools, numbers, enumerations or
// vectors.
template <class T>
bool Read(JsonReader& reader, T& out, ReadError& error) {
    if constexpr (std::is_same_v<T, bool>) {
        if (reader.Peek() != JsonToken::Bool) return Mismatch(reader, error, "expected true or false");
        return reader.ReadBool(out);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> value{};
        if (!ReadInteger(reader, value, error)) return false;
        // Only the range of the underlying type has been checked, so a number without a matching
        // enumerator is kept as it is.
        out = static_cast<T>(value);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(reader, out, error);
    } else if constexpr (std::is_floating_point_v<T>) {
        return ReadFloatingPoint(reader, out, error);
    } else if constexpr (std::is_same_v<T, std::string>) {
        JsonToken token = reader.Peek();
        if (token == JsonToken::Null) {
            out.clear();
            return reader.ReadNull();
        }
        if (token != JsonToken::String) return Mismatch(reader, error, "expected a string");
        std::string_view text;
        if (!reader.ReadString(text)) return false;
        out.assign(text);
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (reader.Peek() == JsonToken::Null) {
            out.reset();
            return reader.ReadNull();
        }
        // emplace discards any earlier value first. After a failed read the optional therefore
        // holds a partly filled value, not its old one.
        return Read(reader, out.emplace(), error);
    } else if constexpr (IsSharedPtr<T>::value) {
        if (reader.Peek() == JsonToken::Null) {
            out.reset();
            return reader.ReadNull();
        }
        // Built aside and handed over only on success, so a failure leaves out pointing to its old
        // record, and other owners of that record never see it change. Two pointers that shared
        // one record when written come back as two separate records.
        auto record = std::make_shared<typename T::element_type>();
        if (!Read(reader, *record, error)) return false;
        out = std::move(record);
        return true;
    } else if constexpr (IsVector<T>::value) {
        return ReadList(reader, out, error);
    } else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3>) {
        return ReadVector(reader, out, error);
    } else if constexpr (Record<T>) {
        return ReadRecord(reader, out, error);
    } else {
        static_assert(kUnsupported<T>, "type has no JSON form: declare it with SW_JSON_RECORD");
    }
}

}  // namespace json_detail

// The entry points for callers; the templates above do the work by recursion over the type.
class Json {
  public:
    // Compact JSON text of `value`.
    template <class T>
    static std::string Serialize(const T& value) {
        std::string text;
        AppendSerialized(text, value);
        return text;
    }

    // Appends the JSON text of `value` to `out`, so that a caller can reuse one buffer.
    template <class T>
    static void AppendSerialized(std::string& out, const T& value) {
        JsonWriter writer(out);
        json_detail::Write(writer, value);
    }

    // The value that `text` describes. An empty (or blank) text and the text null give std::nullopt
    // silently; text that does not parse or does not have T's shape gives std::nullopt with the reason
    // in *error when given, else in the error log.
    template <class T>
    static std::optional<T> Deserialize(std::string_view text, std::string* error = nullptr) {
        if (json_detail::IsBlank(text)) return std::nullopt;
        JsonReader reader(text);
        // Starts from the defaults of T, which members missing from the text keep, so T must be
        // default constructible.
        T value{};
        json_detail::ReadError readError;
        // Null at the top is caught before Read, which would accept it for a record or list and
        // return defaults where the caller should get none.
        bool isNull = reader.Peek() == JsonToken::Null;
        bool ok = isNull ? reader.ReadNull() : json_detail::Read(reader, value, readError);
        // Finish must also succeed before the value counts as read.
        if (ok) ok = reader.Finish();
        if (!ok) {
            // When only the shape was wrong, this goes through the text a second time to look for
            // syntax errors; a successful read never pays for that.
            json_detail::Report(error, json_detail::DescribeFailure(text, reader, readError));
            return std::nullopt;
        }
        if (isNull) return std::nullopt;
        return value;
    }
};

}  // namespace engine
