/*
 * Keeps the current activity among the services and forwards calls to it by name, giving nothing
 * while none is set.
 */
#include "foundation/Activity.h"

#include "engine/Services.h"

namespace kickvolt {

namespace {

struct ActivityLink {
    Shared<Activity> activity;
};

} // namespace

void setActivity(Shared<Activity> activity) {
    services().get<ActivityLink>().activity = std::move(activity);
}

std::optional<int> callActivity(std::string_view name, std::string_view signature, const Activity::Argument& argument) {
    const Shared<Activity> activity = services().get<ActivityLink>().activity;
    return activity ? activity->call(name, signature, argument) : std::nullopt;
}

} // namespace kickvolt
