#include "engine/Services.h"

#include <algorithm>

namespace engine {

void Services::clear() {
    while (!entries.empty()) release(entries.back().type);
}

void* Services::find(std::type_index type) const {
    const auto found = std::ranges::find(entries, type, &Entry::type);
    return found == entries.end() ? nullptr : found->object.get();
}

void Services::release(std::type_index type) {
    const auto found = std::ranges::find(entries, type, &Entry::type);
    if (found == entries.end()) return;
    // Destroyed only once it is off the list, because its destructor may use other services.
    const Shared<void> object = std::move(found->object);
    entries.erase(found);
}

} // namespace engine
