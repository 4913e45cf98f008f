// Writer and reader of the boxed Int32 and the byte array in the binary object stream format.
#include "engine/io/Nrbf.h"

#include "engine/core/Log.h"

namespace engine {

namespace {

// Record type enumeration values.
constexpr std::uint8_t kSerializedStreamHeader = 0;
constexpr std::uint8_t kSystemClassWithMembersAndTypes = 4;
constexpr std::uint8_t kMessageEnd = 11;
constexpr std::uint8_t kArraySinglePrimitive = 15;
// Binary and primitive type enumeration values.
constexpr std::uint8_t kBinaryTypePrimitive = 0;
constexpr std::uint8_t kPrimitiveByte = 2;
constexpr std::uint8_t kPrimitiveInt32 = 8;

constexpr std::int32_t kRootObjectId = 1;

// Writes the low byte first whatever the host's byte order: 258 becomes 02 01 00 00 and -1 becomes
// FF FF FF FF.
void AppendInt32(std::string& out, std::int32_t value) {
    auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((bits >> shift) & 0xFF));
}

// Length-prefixed string: the length in 7-bit groups, low group first, then the UTF-8 bytes.
void AppendLengthPrefixed(std::string& out, std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    // The body runs at least once, so an empty text still writes its single length byte 0. A
    // length of 300 gives group 44 with the high bit set (AC), then 300 >> 7 = 2 (02); the clear
    // high bit marks the last group.
    do {
        auto group = static_cast<std::uint8_t>(length & 0x7F);
        length >>= 7;
        out.push_back(static_cast<char>(length != 0 ? group | 0x80 : group));
    } while (length != 0);
    out.append(text);
}

// One record byte and four 32-bit numbers, 17 bytes in all. StreamReader::Header checks the same
// fields in the same order, so the two must change together.
std::string StreamHeader() {
    std::string out;
    out.push_back(static_cast<char>(kSerializedStreamHeader));
    AppendInt32(out, kRootObjectId);
    AppendInt32(out, -1);  // header id
    AppendInt32(out, 1);   // major version
    AppendInt32(out, 0);   // minor version
    return out;
}

// A forward-only cursor over the stream. Each read returns false on failure, which lets the
// callers chain reads with && and stop at the first problem, whose reason stays in error_. The
// reader copies nothing: the stream must outlive it and the views that it hands out.
class StreamReader {
  public:
    explicit StreamReader(std::string_view stream) : stream_(stream) {}

    bool Byte(std::uint8_t& out) {
        if (!Need(1)) return false;
        out = static_cast<std::uint8_t>(stream_[position_++]);
        return true;
    }

    bool Int32(std::int32_t& out) {
        // All four bytes are checked for before the first is taken, so a failed read leaves the
        // position where the number began.
        if (!Need(4)) return false;
        std::uint32_t bits = 0;
        // Each byte passes through uint8_t before it is widened; a char that is negative, such as
        // FF, would otherwise set all the higher bits as well.
        for (int i = 0; i < 4; ++i)
            bits |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(stream_[position_++])) << (8 * i);
        out = static_cast<std::int32_t>(bits);
        return true;
    }

    bool LengthPrefixed(std::string_view& out) {
        std::uint32_t length = 0;
        for (int group = 0;; ++group) {
            std::uint8_t byte = 0;
            if (!Byte(byte)) return false;
            // The fifth byte supplies bits 28 and up, and the mask lets through only its low three
            // bits. That caps the length at 2147483647, and because the continuation bit is
            // refused too, the loop ends after five bytes at the latest.
            if (group == 4 && (byte & 0xF8) != 0) return Fail("string length is malformed");
            length |= static_cast<std::uint32_t>(byte & 0x7F) << (7 * group);
            if ((byte & 0x80) == 0) break;
        }
        if (!Need(length)) return false;
        out = stream_.substr(position_, length);
        position_ += length;
        return true;
    }

    bool Bytes(std::size_t count, std::string_view& out) {
        // A count larger than the rest of the stream fails here, before a view is made, so a false
        // length in the stream cannot yield a shortened result.
        if (!Need(count)) return false;
        out = stream_.substr(position_, count);
        position_ += count;
        return true;
    }

    bool ExpectByte(std::uint8_t expected, std::string_view what) {
        std::uint8_t byte = 0;
        if (!Byte(byte)) return false;
        // Fail returns false, so the right side both records the reason and gives the result. The
        // position it reports is the one after the byte just read.
        return byte == expected || Fail(what);
    }

    bool ExpectInt32(std::int32_t expected, std::string_view what) {
        std::int32_t value = 0;
        if (!Int32(value)) return false;
        return value == expected || Fail(what);
    }

    bool ExpectString(std::string_view expected, std::string_view what) {
        std::string_view text;
        if (!LengthPrefixed(text)) return false;
        return text == expected || Fail(what);
    }

    // Header; returns the root object's id.
    bool Header(std::int32_t& rootId) {
        // The operands run in stream order and && stops at the first mismatch. The root id is
        // handed out instead of being compared with kRootObjectId; the readers then require the
        // root record to carry the same id.
        return ExpectByte(kSerializedStreamHeader, "stream does not start with a serialized stream header") &&
               Int32(rootId) && ExpectInt32(-1, "stream header id is not -1") &&
               ExpectInt32(1, "stream major version is not 1") &&
               ExpectInt32(0, "stream minor version is not 0");
    }

    bool End() {
        if (!ExpectByte(kMessageEnd, "message end record missing")) return false;
        return position_ == stream_.size() || Fail("unexpected bytes after the message end");
    }

    bool Fail(std::string_view what) {
        // Only the first reason is kept, as that is where the stream departed from the expected
        // form.
        if (error_.empty()) error_ = std::string(what) + " (at byte " + std::to_string(position_) + ")";
        return false;
    }

    const std::string& Error() const { return error_; }

  private:
    bool Need(std::size_t count) {
        // position_ never passes the end, so the subtraction cannot wrap, whereas position_ +
        // count could for a huge count.
        if (stream_.size() - position_ >= count) return true;
        return Fail("stream is cut short");
    }

    std::string_view stream_;
    std::size_t position_ = 0;
    std::string error_;
};

// The reason goes to one place only: a caller that passes `error` gets no log line and has to
// report the failure itself.
void Report(std::string* error, std::string_view what, const std::string& reason) {
    std::string message = std::string(what) + ": " + reason;
    if (error != nullptr) {
        *error = std::move(message);
    } else {
        Log::Error(message);
    }
}

}  // namespace

// The sizes add up to the fixed 54 bytes: header 17, record type 1, object id 4, class name 1 +
// 12, member count 4, member name 1 + 7, two type bytes, value 4, end 1. ReadInt32 expects these
// fields in this order.
std::string Nrbf::WriteInt32(std::int32_t value) {
    std::string out = StreamHeader();
    out.push_back(static_cast<char>(kSystemClassWithMembersAndTypes));
    AppendInt32(out, kRootObjectId);
    AppendLengthPrefixed(out, "System.Int32");
    AppendInt32(out, 1);  // member count
    AppendLengthPrefixed(out, "m_value");
    out.push_back(static_cast<char>(kBinaryTypePrimitive));
    out.push_back(static_cast<char>(kPrimitiveInt32));
    AppendInt32(out, value);
    out.push_back(static_cast<char>(kMessageEnd));
    return out;
}

// Everything around the content takes 28 bytes: header 17, record type 1, object id 4, length 4,
// element type 1, end 1. An empty array is therefore a valid stream of 28 bytes.
std::string Nrbf::WriteByteArray(std::string_view bytes) {
    std::string out = StreamHeader();
    out.push_back(static_cast<char>(kArraySinglePrimitive));
    AppendInt32(out, kRootObjectId);
    AppendInt32(out, static_cast<std::int32_t>(bytes.size()));
    out.push_back(static_cast<char>(kPrimitiveByte));
    out.append(bytes);
    out.push_back(static_cast<char>(kMessageEnd));
    return out;
}

std::optional<std::int32_t> Nrbf::ReadInt32(std::string_view stream, std::string* error) {
    StreamReader reader(stream);
    std::int32_t rootId = 0;
    std::int32_t value = 0;
    // The value is read before the end is checked, so it may be set even when `ok` is false; it is
    // returned only once the whole stream has matched.
    bool ok = reader.Header(rootId) &&
              reader.ExpectByte(kSystemClassWithMembersAndTypes, "root record is not a system class") &&
              reader.ExpectInt32(rootId, "root record is not the stream's root object") &&
              reader.ExpectString("System.Int32", "root object is not a System.Int32") &&
              reader.ExpectInt32(1, "System.Int32 does not have one member") &&
              reader.ExpectString("m_value", "System.Int32 member is not m_value") &&
              reader.ExpectByte(kBinaryTypePrimitive, "m_value is not a primitive") &&
              reader.ExpectByte(kPrimitiveInt32, "m_value is not an Int32") && reader.Int32(value) &&
              reader.End();
    if (!ok) {
        Report(error, "Boxed integer stream cannot be read", reader.Error());
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> Nrbf::ReadByteArray(std::string_view stream, std::string* error) {
    StreamReader reader(stream);
    std::int32_t rootId = 0;
    std::int32_t length = 0;
    std::string_view bytes;
    // The sign of the length is tested before its cast to size_t, where -1 would turn into an
    // enormous count. Calling Fail inside the chain gives this case its own reason.
    bool ok = reader.Header(rootId) &&
              reader.ExpectByte(kArraySinglePrimitive, "root record is not a single primitive array") &&
              reader.ExpectInt32(rootId, "root record is not the stream's root object") &&
              reader.Int32(length) && (length >= 0 || reader.Fail("array length is negative")) &&
              reader.ExpectByte(kPrimitiveByte, "array elements are not bytes") &&
              reader.Bytes(static_cast<std::size_t>(length), bytes) && reader.End();
    if (!ok) {
        Report(error, "Byte array stream cannot be read", reader.Error());
        return std::nullopt;
    }
    // `bytes` only points into the caller's stream, so the result is a copy that can outlive it.
    return std::string(bytes);
}

}  // namespace engine
