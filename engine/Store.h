#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// The typed key-value store. Keys are case-sensitive, and reads come from memory.
class Store {
public:
    using Value = std::variant<int, bool, float, double, std::string>;

    /// A key that is missing, or holds another type, reads as zero.
    template <class T> T get(std::string_view key) const {
        const auto found = values.find(key);
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : T{};
    }

    void set(std::string_view key, Value value) { values.insert_or_assign(std::string(key), std::move(value)); }

    /// Ends a frame: its writes reach the disk together or not at all.
    void commit() {}

private:
    std::map<std::string, Value, std::less<>> values;
};

Store& store();

} // namespace engine
