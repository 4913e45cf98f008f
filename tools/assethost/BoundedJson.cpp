#include "tools/assethost/BoundedJson.h"

namespace assethost {
namespace {

using nlohmann::json;

// Builds the tree as nlohmann's own reader does and stops the parse at the first array or object
// that opens past the limit.
class DepthLimitedSax : public nlohmann::json_sax<json> {
  public:
    DepthLimitedSax(json& out, int maxDepth) : builder_(out, false), maxDepth_(maxDepth) {}

    bool null() override { return builder_.null(); }
    bool boolean(bool value) override { return builder_.boolean(value); }
    bool number_integer(number_integer_t value) override { return builder_.number_integer(value); }
    bool number_unsigned(number_unsigned_t value) override { return builder_.number_unsigned(value); }
    bool number_float(number_float_t value, const string_t& text) override {
        return builder_.number_float(value, text);
    }
    bool string(string_t& value) override { return builder_.string(value); }
    bool binary(binary_t& value) override { return builder_.binary(value); }
    bool start_object(std::size_t size) override { return Open() && builder_.start_object(size); }
    bool key(string_t& value) override { return builder_.key(value); }
    bool end_object() override { return Close() && builder_.end_object(); }
    bool start_array(std::size_t size) override { return Open() && builder_.start_array(size); }
    bool end_array() override { return Close() && builder_.end_array(); }
    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& error) override {
        failed_ = true;
        return builder_.parse_error(position, token, error);
    }

    bool Failed() const { return failed_ || builder_.is_errored(); }

  private:
    bool Open() {
        if (++depth_ <= maxDepth_) return true;
        failed_ = true;
        return false;
    }
    bool Close() {
        --depth_;
        return true;
    }

    nlohmann::detail::json_sax_dom_parser<json> builder_;
    int maxDepth_;
    int depth_ = 0;
    bool failed_ = false;
};

}  // namespace

std::optional<json> ParseBoundedJson(std::string_view text, int maxDepth) {
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    json out;
    DepthLimitedSax sax(out, maxDepth);
    const bool parsed =
        json::sax_parse(text.begin(), text.end(), &sax, json::input_format_t::json, true, false);
    if (!parsed || sax.Failed()) return std::nullopt;
    return out;
}

}  // namespace assethost
