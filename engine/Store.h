#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// The typed key-value store. Keys are case-sensitive, and reads come from memory.
class Store {
public:
    using Value = std::variant<int, bool, float, double, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    /// Where the values outlive the process.
    class Disk {
    public:
        virtual ~Disk() = default;

        /// Brings the `changed` keys into line with `values`: all of them, or none and gives false.
        virtual bool write(const Values& values, const Keys& changed) = 0;
    };

    /// A store that lives only in memory. SaveFile.h opens one that is kept.
    Store() = default;
    Store(Values saved, std::unique_ptr<Disk> keeper) : values(std::move(saved)), disk(std::move(keeper)) {}

    /// A key that is missing, or holds another type, reads as zero.
    template <class T> T get(std::string_view key) const {
        const auto found = values.find(key);
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : T{};
    }

    void set(std::string_view key, Value value);

    const Values& all() const { return values; }
    /// Keys that `others` lacks are removed.
    void replaceAll(Values others);

    /// Ends a frame: its writes reach the disk together or not at all. Writes that failed go along with
    /// those of the next frame that has any.
    void commit();

private:
    Values values;
    std::unique_ptr<Disk> disk;
    Keys unsaved;
    bool writtenThisFrame = false;
};

Store& store();

} // namespace engine
