#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "foundation/Language.h"
#include "foundation/Team.h"
#include "widgets/ScreenScene.h"

#include <span>

namespace kickvolt {

/// Two squad members: the one on the left, then the one on the right.
using Speakers = std::array<int, 2>;

/// The two top scorers; of equals, the higher member. If the top is shared, its last holder speaks with
/// the member before him.
Speakers chooseSpeakers(const std::array<int, SquadSize>& goals);

/// The cut-scene in which two players talk, a line for each tap. The stored campaign event picks the
/// dialogue: the first two lead to team selection, and the season's last to the title.
class OpeningScene : public ScreenScene {
public:
    static Shared<Scene> createScene();
    /// The dialogue that ends a season counts the year.
    OpeningScene();

    Claim onTouchBegan(const Touch& touch) override;

private:
    struct Speech {
        Shared<Sprite> bubble;
        Shared<Label> label;
    };

    void createBG();
    void createBG2();
    void createStage(std::string_view backdrop, const std::array<Look, 2>& looks);
    void popBubble();
    void setEvent();

    CampaignEvent eventType;
    std::span<const Translated> lines;
    std::size_t linesShown = 0;
    /// Off while a bubble pops, and once the scene is leaving.
    bool takesTaps = true;
    std::array<Speech, 2> speeches;
};

} // namespace kickvolt
