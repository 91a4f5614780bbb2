#pragma once

#include "engine/Handles.h"

#include <typeindex>
#include <vector>

namespace engine {

/// Owns the game's process-wide objects, one of each type, so that a new Engine starts from a fresh set.
class Services {
public:
    /// Made on first use.
    template <class T> T& get() {
        if (void* found = find(typeid(T))) return *static_cast<T*>(found);
        auto made = std::make_shared<T>();
        entries.push_back({typeid(T), made});
        return *made;
    }

    template <class T> void release() { release(typeid(T)); }

    /// Last made, first destroyed.
    void clear();

private:
    struct Entry {
        std::type_index type;
        Shared<void> object;
    };

    void* find(std::type_index type) const;
    void release(std::type_index type);

    std::vector<Entry> entries;
};

Services& services();

} // namespace engine
