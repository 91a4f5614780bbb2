#pragma once

#include "engine/Store.h"
#include "foundation/Prelude.h"

#include <limits>
#include <type_traits>

namespace kickvolt {

/// What a key can read as. A save file is outside input: whatever it holds is brought into this range.
template <class T> struct KeyRange {
    static T hold(T value) { return value; }
};

template <class T>
requires std::is_same_v<T, int> || std::is_same_v<T, float>
struct KeyRange<T> {
    T low = 0;
    T high = std::numeric_limits<T>::max();

    /// Not-a-number fails both comparisons, and so gives `low`.
    template <class Number> T hold(Number value) const {
        return value >= high ? high : value > low ? static_cast<T>(value) : low;
    }
};

/// An unknown kind has no nearest neighbour, so it reads as if it had never been written, unless its enum
/// declares an `unknownKind` of its own.
template <class T>
requires std::is_enum_v<T>
constexpr T unknownKind(T /*stored*/) {
    return T{};
}

template <class T>
requires std::is_enum_v<T>
struct KeyRange<T> {
    static T hold(T value) { return isKnown(value) ? value : unknownKind(value); }
};

/// One stored value. A number's range is from 0 up unless one is given. An enum is stored as an int.
template <class T, class Name = std::string_view> struct Key {
    Name name;
    KeyRange<T> range{};

    T get() const { return range.hold(static_cast<T>(store().template get<Stored>(name))); }
    void set(T value) const { store().set(name, static_cast<Stored>(std::move(value))); }

    /// For a reader that would rather refuse a damaged value than use the nearest good one.
    bool isInRange() const { return static_cast<Stored>(get()) == store().template get<Stored>(name); }

    /// Stops at the ends of the range.
    void add(int amount) const requires std::is_same_v<T, int> {
        set(range.hold(static_cast<long long>(get()) + amount));
    }

private:
    using Stored = std::conditional_t<std::is_enum_v<T>, int, T>;
};

/// Keys that differ only by the numbers that fill the "%d"s of their pattern.
template <class T> struct KeyFamily {
    std::string_view pattern;
    KeyRange<T> range{};

    template <class... Indices> Key<T, std::string> operator()(Indices... indices) const {
        return {format(pattern, static_cast<int>(indices)...), range};
    }
};

} // namespace kickvolt
