/*
 * Reads from the scene tree what is on screen, so that commands can find buttons and texts as a
 * player would. Buttons are cut down to their visible part, and the centre of that part is where a
 * tap goes.
 */
#include "driver/Stage.h"

#include "engine/Director.h"
#include "engine/Input.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"

#include <algorithm>

namespace kickvolt {
namespace {

Rect areaOnCanvas(const Node& node) {
    // For a rotated node this is the box around it, which is larger than the node.
    return node.toCanvas().bounds(Rect::of(node.size()));
}

Rect seenPartOf(const Node& node) {
    Rect seen = intersection(areaOnCanvas(node), Rect::of(canvasSize()));
    for (const Node* above = node.parent(); above; above = above->parent()) {
        // Of the nodes above, only scroll views cut off what lies outside them.
        if (dynamic_cast<const ScrollView*>(above)) seen = intersection(seen, areaOnCanvas(*above));
    }
    return seen;
}

} // namespace

std::vector<ButtonOnScreen> buttonsOnScreen() {
    std::vector<ButtonOnScreen> buttons;
    for (const Shared<Node>& node : frontToBack(director().frontScene())) {
        const auto button = std::dynamic_pointer_cast<Button>(node);
        const Rect seen = button ? seenPartOf(*button) : Rect{};
        // A button from x 0 to 100 that shows only from 60 on gets its centre at 80, where a tap
        // can reach it.
        if (seen.width > 0 && seen.height > 0) buttons.push_back({button, seen.centre()});
    }
    return buttons;
}

std::string_view englishImageOf(const Button& button) {
    const std::string_view image = button.face().normal;
    // "png_xx/ui/ok.png" becomes "ui/ok.png", so a script names a button alike in each language.
    return image.starts_with("png_") ? image.substr(image.find('/') + 1) : image;
}

std::vector<std::string> visibleTexts(const Shared<Node>& root) {
    std::vector<std::string> texts;
    for (const Shared<Node>& node : frontToBack(root)) {
        const auto* label = dynamic_cast<const Label*>(node.get());
        if (label && label->opacity() != Transparent && !label->text().empty()) texts.push_back(label->text());
    }
    // The walk goes front to back, and the result is promised the other way round.
    std::reverse(texts.begin(), texts.end());
    return texts;
}

} // namespace kickvolt
