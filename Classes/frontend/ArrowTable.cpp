/*
 * Builds the panel with an empty label, and adds the pair of arrows only for callers that ask for
 * them.
 */
#include "frontend/ArrowTable.h"

namespace kickvolt {

ArrowTable::ArrowTable() : Sprite("ui/arrowtable.png"), label(add(makeText("", 15), standingAt({68, 10}, 1))) {}

Shared<Menu> ArrowTable::addArrows(const std::function<void(int step)>& turn) {
    // Each button keeps its own copy of `turn`, so the caller's function object need not outlive
    // this call.
    return add(makeMenu({plainButton("ui/b_arrow", onPanel({4, 8}), [turn] { turn(-1); }),
                         plainButton("ui/b_arrow2", onPanel({104, 8}), [turn] { turn(+1); })}));
}

} // namespace kickvolt
