/*
 * Cuts words off the left of a command line and converts them. The constructor and word() both
 * skip the spaces ahead, so `left` is either empty or starts at a word, and empty() can be a plain
 * test.
 */
#include "driver/Arguments.h"

#include "engine/Numbers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kickvolt {
namespace {

// std::getline keeps the carriage return of a CRLF line, so it counts as space here.
constexpr std::string_view Space = " \t\r";

template <class Number> Number parse(std::string_view word, std::string_view expected) {
    if (const auto number = parseNumber<Number>(word)) return *number;
    throw CommandError(format("%s is not %s", word, expected));
}

} // namespace

std::string_view Arguments::word() {
    if (empty()) throw CommandError("an argument is missing");
    const std::string_view first = left.substr(0, left.find_first_of(Space));
    left.remove_prefix(first.size());
    skipSpace();
    return first;
}

int Arguments::integer() {
    return parse<int>(word(), "an integer");
}

int Arguments::count() {
    const int value = integer();
    if (value < 0) throw CommandError("a count cannot be negative");
    return value;
}

float Arguments::real() {
    return parse<float>(word(), "a number");
}

Vec2 Arguments::point() {
    // Braces fix the order of evaluation, so x is read before y.
    const Vec2 at{real(), real()};
    if (!std::isfinite(at.x) || !std::isfinite(at.y)) throw CommandError("a coordinate must be finite");
    return at;
}

std::string_view Arguments::rest() {
    const std::string_view all = std::exchange(left, {});
    // If no other character is found, npos + 1 wraps to 0 and the result is empty.
    return all.substr(0, all.find_last_not_of(Space) + 1);
}

void Arguments::skipSpace() {
    // Without a next word the search gives npos, which min cuts down to the whole length.
    left.remove_prefix(std::min(left.find_first_not_of(Space), left.size()));
}

} // namespace kickvolt
