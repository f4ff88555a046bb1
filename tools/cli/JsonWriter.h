#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace torvane::cli {

// A small streaming JSON writer: objects, arrays, strings (UTF-8 passed through, quotes,
// backslashes and control characters escaped), whole numbers, booleans and null.
class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out) : out_(out) {}

    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(std::string_view name);
    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    JsonWriter& value(std::int64_t number);
    JsonWriter& value(bool flag);
    JsonWriter& null();
    // Any whole number, signed or not, as a JSON number.
    template <class Number>
        requires std::is_integral_v<Number> && (!std::is_same_v<Number, bool>)
    JsonWriter& number(Number n) {
        separate();
        out_ << +n;
        return *this;
    }

    static std::string quoted(std::string_view text);

private:
    void separate();

    std::ostream& out_;
    std::vector<bool> first_;  // per open container: no element written yet
    bool afterKey_ = false;
};

}  // namespace torvane::cli
