// Strict JSON pull parser used by the typed serializer: it reads straight into records without building
// a tree, which keeps a save file's round trip well inside a frame. Values are consumed in document
// order; a failure stops the reader and keeps the first message with its line and column.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What the next value is, from its first character; Invalid at the end of the text or where no value
// can start.
enum class JsonToken { Invalid, Null, Bool, Number, String, Array, Object };

enum class JsonStep { Item, End, Error };

class JsonReader {
  public:
    explicit JsonReader(std::string_view text) : text_(text) {}

    // The next value's token; Invalid makes the following read fail with a parse error.
    JsonToken Peek();

    bool ReadNull();
    bool ReadBool(bool& out);
    // The number's text, checked against the JSON grammar; `isInteger` when it has no fraction or
    // exponent.
    bool ReadNumber(std::string_view& lexeme, bool& isInteger);
    // The unescaped string; the view stays valid until the next string or key is read.
    bool ReadString(std::string_view& out);

    // Containers: call Begin, then Next until it gives End. `first` starts true and is kept by the caller.
    bool BeginObject();
    // Consumes the member's key and colon; the member's value comes next.
    JsonStep NextMember(bool& first, std::string_view& key);
    bool BeginArray();
    JsonStep NextElement(bool& first);

    // Checks and passes over one whole value of any kind.
    bool SkipValue();
    // Only white space may follow the top-level value.
    bool Finish();

    bool Failed() const { return failed_; }
    // The parse error with its line and column; empty while nothing failed.
    std::string ErrorText() const;
    // Records a failure at the current position (the first one wins).
    bool Fail(std::string_view message);

  private:
    void SkipWhitespace();
    bool Expect(char c, std::string_view what);
    bool ReadLiteral(std::string_view literal);
    bool ReadStringInto(std::string_view& out, std::string& scratch);
    bool AppendEscape(std::string& scratch);
    bool ReadHex4(std::uint32_t& out);
    bool SkipContainers();

    std::string_view text_;
    std::size_t position_ = 0;
    std::string scratch_;
    bool failed_ = false;
    std::size_t errorPosition_ = 0;
    std::string errorMessage_;
};

}  // namespace engine
