/*
 * Assembles popups from a dimmer, a framed table, a line of text and one or two buttons. The frame
 * is added first and returned, and the other helpers then fill it using its own pixels. The review
 * popup combines these steps.
 */
#include "widgets/Popup.h"

#include "foundation/DataManager.h"
#include "foundation/GameSharing.h"

namespace kickvolt {

namespace {

void doReview() {
    keys::isReview.set(true);
    GameSharing::ShowRate();
}

} // namespace

// This dimmer is a plain picture, so unlike the shop's it has no callback to close anything.
void addDimmer(Node& layer) {
    layer.add(makeSprite("ui/blackbg.png"), midCanvas());
}

Shared<Sprite> addPopupFrame(Node& layer) {
    addDimmer(layer);
    return layer.add(makeSprite("ui/popup_table.png"), midCanvas());
}

void addOkButton(Node& table, Callback ok) {
    table.add(makeMenu({localButton("ui/pb_ok", onPanel({138, 8}), std::move(ok))}));
}

void addCancelAndOk(Node& table, Callback cancel, Callback ok) {
    table.add(makeMenu({localButton("ui/pb_cancel", onPanel({4, 8}), std::move(cancel)),
                        localButton("ui/pb_ok", onPanel({272, 8}), std::move(ok))}));
}

// The line is centred across the table and shrunk to leave 18 pixels on either side.
void addPopupLine(Node& table, std::string_view text, float y, float size) {
    constexpr float Margin = 18;
    const float width = table.size().width;
    fitWidth(*table.add(makeText(text, size, Black), {.at = {width / 2, y}}), width - 2 * Margin);
}

void addReviewPopup(Node& layer, const Callback& close) {
    const Shared<Sprite> table = addPopupFrame(layer);
    addPopupLine(*table, DataManager::getReview(), table->size().height / 2, 16);
    // The callback copies `close`, because the button outlives the reference passed in.
    addCancelAndOk(*table, close, [close] {
        doReview();
        close();
    });
}

} // namespace kickvolt
