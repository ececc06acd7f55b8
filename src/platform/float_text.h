#pragma once
// Floats to text and back, the same in every build: libc++ 13 (the browser build's) has no
// floating-point std::to_chars or std::from_chars, so the save file and the tables use these.

#include <charconv>
#include <string>

namespace bs {

// The shortest text that reads back to the same float, as std::to_chars(first, last, value)
// writes it: fixed or scientific, whichever is shorter (fixed on a tie), "C" locale; "inf",
// "-inf" and "nan" for the non-finite values.
std::string FloatText(float value);

// Reads a float as std::from_chars(first, last, value, std::chars_format::general) does: an
// optional '-' (no '+', no blanks), digits with an optional point and exponent, or "inf",
// "infinity", "nan" in any case. A value too large or too small for a float (one that would
// read as infinity or as zero) is result_out_of_range and leaves `value` unchanged.
std::from_chars_result ParseFloatText(const char* first, const char* last, float& value);

}  // namespace bs
