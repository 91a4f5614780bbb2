/*
 * Collects the keys changed during a frame and hands them to the disk in one write at the commit.
 */
#include "engine/Store.h"

#include <utility>

namespace engine {

void Store::set(std::string_view key, Value value) {
    const auto found = values.find(key);
    if (found != values.end() && found->second == value) return;
    values.insert_or_assign(found, std::string(key), std::move(value));
    unsaved.emplace(key);
    writtenThisFrame = true;
}

void Store::replaceAll(Values others) {
    // The old keys count as changed too, or those that `others` lacks would stay on the disk.
    for (const auto& [key, value] : values) unsaved.insert(key);
    for (const auto& [key, value] : others) unsaved.insert(key);
    values = std::move(others);
    writtenThisFrame = true;
}

void Store::commit() {
    if (!std::exchange(writtenThisFrame, false)) return;
    if (!disk || disk->write(values, unsaved)) unsaved.clear();
}

} // namespace engine
