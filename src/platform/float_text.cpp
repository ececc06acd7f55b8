#include "platform/float_text.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace bs {
namespace {

// A float needs at most nine significant digits to read back unchanged.
constexpr int kMaxDigits = 9;

bool StartsWithNoCase(std::string_view text, std::string_view word) {
    if (text.size() < word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) {
            return false;
        }
    }
    return true;
}

// The length of the decimal number at the start of `text` (digits, point, exponent), or 0.
std::size_t DecimalLength(std::string_view text) {
    std::size_t i = 0;
    std::size_t digits = 0;
    auto isDigit = [&](std::size_t at) {
        return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0;
    };
    while (isDigit(i)) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (isDigit(i)) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) {
        return 0;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t exponent = i + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) {
            ++exponent;
        }
        if (isDigit(exponent)) {
            i = exponent;
            while (isDigit(i)) {
                ++i;
            }
        }
    }
    return i;
}

// A lower bound of the digits the search below settles on: no text with fewer significant digits
// reads back to the value, since the shortest one that does has this many. The search then
// starts there and ends where it would have ended from one digit.
int FewestDigitsAtLeast(float value) {
#if !defined(_LIBCPP_VERSION) || _LIBCPP_VERSION >= 14000
    char shortest[32];
    const auto [end, error] = std::to_chars(shortest, shortest + sizeof shortest, std::fabs(value),
                                            std::chars_format::scientific);
    if (error != std::errc()) {
        return 1;
    }
    int digits = 0;
    for (const char* c = shortest; c != end && *c != 'e'; ++c) {
        digits += std::isdigit(static_cast<unsigned char>(*c)) != 0 ? 1 : 0;
    }
    return std::clamp(digits, 1, kMaxDigits);
#else
    // The browser build's libc++ has no to_chars for floats.
    (void)value;
    return 1;
#endif
}

}  // namespace

std::string FloatText(float value) {
    if (std::isnan(value)) {
        return std::signbit(value) ? "-nan" : "nan";
    }
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isinf(value)) {
        return sign + "inf";
    }
    if (value == 0.0f) {
        return sign + "0";
    }
    // Most saved floats are whole numbers (health, blood, statistics). Below 100000 the fixed
    // form is never longer than the scientific one ("12000" against "1.2e+04"), so it is the
    // shortest text.
    if (std::fabs(value) < 100000.0f && value == std::trunc(value)) {
        return std::to_string(static_cast<int>(value));
    }
    // The fewest significant digits that read back to the value, from the correctly rounded
    // scientific form ("d.ddde+XX").
    char buffer[32];
    int count = FewestDigitsAtLeast(value);
    for (; count < kMaxDigits; ++count) {
        std::snprintf(buffer, sizeof buffer, "%.*e", count - 1, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) {
            break;
        }
    }
    std::snprintf(buffer, sizeof buffer, "%.*e", count - 1, static_cast<double>(std::fabs(value)));
    const std::string_view scientific(buffer);
    const std::size_t e = scientific.find('e');
    std::string digits(1, scientific[0]);
    if (count > 1) {
        digits += scientific.substr(2, e - 2);
    }
    const int exponent = std::atoi(buffer + e + 1);

    std::string shortScientific = digits.substr(0, 1);
    if (digits.size() > 1) {
        shortScientific += "." + digits.substr(1);
    }
    std::snprintf(buffer, sizeof buffer, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    shortScientific += buffer;

    std::string fixed;
    const int size = static_cast<int>(digits.size());
    if (exponent < 0) {
        fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (exponent + 1 >= size) {
        // A whole number is written with all its digits, exact (123456792, not 123456790).
        std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(std::fabs(value)));
        fixed = buffer;
    } else {
        const auto point = static_cast<std::size_t>(exponent + 1);
        fixed = digits.substr(0, point) + "." + digits.substr(point);
    }
    return sign + (shortScientific.size() < fixed.size() ? shortScientific : fixed);
}

std::from_chars_result ParseFloatText(const char* first, const char* last, float& value) {
    const std::string_view text(first, static_cast<std::size_t>(last - first));
    const std::size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
    const std::string_view body = text.substr(sign);
    std::size_t length = 0;
    if (StartsWithNoCase(body, "infinity")) {
        length = 8;
    } else if (StartsWithNoCase(body, "inf")) {
        length = 3;
    } else if (StartsWithNoCase(body, "nan")) {
        length = 3;
        // "nan(chars)" is one NaN, when the parenthesis closes on letters, digits and '_'.
        const std::size_t close = body.find(')', 4);
        if (body.size() > 4 && body[3] == '(' && close != std::string_view::npos &&
            std::all_of(
                body.begin() + 4, body.begin() + static_cast<std::ptrdiff_t>(close),
                [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; })) {
            length = close + 1;
        }
    } else {
        length = DecimalLength(body);
    }
    if (length == 0) {
        return {first, std::errc::invalid_argument};
    }
    // strtof reads the same grammar once the text is known to be one (and to end where it ends).
    const std::string number(text.substr(0, sign + length));
    errno = 0;
    const float read = std::strtof(number.c_str(), nullptr);
    const char* end = first + number.size();
    // Beyond a float's range either way (to infinity, or to nothing at all).
    if (errno == ERANGE && (std::isinf(read) || read == 0.0f)) {
        return {end, std::errc::result_out_of_range};
    }
    value = read;
    return {end, std::errc()};
}

}  // namespace bs
