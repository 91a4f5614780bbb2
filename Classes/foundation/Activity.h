#pragma once

#include "foundation/Prelude.h"

#include <optional>

namespace kickvolt {

/// The host that owns the store, the advertisements, the boards and the cloud, reached by method name.
/// It answers later, through Callbacks.h.
class Activity {
public:
    /// No method takes more than one.
    using Argument = std::variant<std::monostate, int, double, std::string_view>;

    virtual ~Activity() = default;

    /// Looks a method up by its name and JNI signature, and calls it. Gives its int or boolean result,
    /// 0 if it has none, and nothing if the call did not get through.
    virtual std::optional<int> call(std::string_view name, std::string_view signature, const Argument& argument) = 0;
};

/// Without an activity, every method is missing.
void setActivity(Shared<Activity> activity);

std::optional<int> callActivity(std::string_view name, std::string_view signature,
                                const Activity::Argument& argument = {});

} // namespace kickvolt
