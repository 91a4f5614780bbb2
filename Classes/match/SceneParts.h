#pragma once

// The fields of GameScene, grouped by what owns them. Positions on the field are in world units.

#include "engine/Menu.h"
#include "figures/Player.h"
#include "figures/Scenery.h"
#include "foundation/Team.h"
#include "match/rules/MatchTypes.h"
#include "match/rules/Surprises.h"

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace kickvolt {

/// A deque, because a figure cannot move in memory.
using Figures = std::deque<Player>;

/// Hints and icons are shown and hidden by their opacity.
inline void setLit(Node& node, bool lit) {
    node.setOpacity(lit ? Opaque : Transparent);
}

inline void removeIfAlive(const Weak<Node>& handle) {
    if (const Shared<Node> node = handle.lock()) node->remove();
}

/// Who plays for a side, and in what.
struct TeamSheet {
    std::string name;
    int formation = 0;
    Kit kit;
    std::optional<float> skin; ///< Without one, the figures keep their own stored skins.
};

/// One team. Home and away differ only in their data.
struct Side {
    TeamSheet sheet;
    Figures players; ///< In formation order, the keeper last.
    int score = 0;
    int kickoffIndex = 0;

    Shared<Label> nameLabel;
    Shared<Sprite> turnBanner;
    Shared<Sprite> areaHint; ///< Two-player mode only.
    std::vector<Shared<Sprite>> miniMarkers;

    Player& keeper() { return players.back(); }
};

struct Intruders {
    IntruderCounts counts;
    Figures drunkards;
    Figures cyclists;
    Figures dogs;
    Figures wastebaskets;
    const Player* dogTarget = nullptr;
};

struct Stadium {
    int kind = 1;
    GoalPosts goalPosts;
    std::array<Shared<Sprite>, 2> goalLines; ///< Lit only in slow motion.
};

struct Ball {
    static constexpr int SpinFrames = 6;

    int kind = 1;          ///< The row of `g_BallData`.
    Shared<Sprite> sprite; ///< Above the shadow by the ball's height.
    Shared<Sprite> shadow; ///< Its position is the one that the rules test.
    Rect rect;             ///< Around the sprite, as of the last tick of a flight.
    std::vector<std::string> spinImages;
    Weak<Task> spinAction;
};

/// The kick that is being prepared.
struct Aim {
    float shotDirection = 0;     ///< Degrees, counter-clockwise from +x.
    float shotPower = 0;         ///< 1 to 2 for a human.
    Facing aimSide = FacingLeft; ///< The side of the kicker on which the ball lies.

    bool touchTracked = false;
    Vec2 touchStart;
    bool aimArmed = true; ///< The touch may still raise the arrow.
    bool firstAimMove = true;
    Shared<Sprite> aimArrow; ///< Null unless an aim is on.
    Shared<Sprite> miniArrow;
    bool arrowSwayDir = true;
};

struct Hud {
    Shared<Sprite> scoreBar;
    Shared<Label> clockLabel;
    Shared<Label> scoreLabel;
    Shared<Sprite> miniMap;
    Shared<Sprite> miniBall;
    Shared<Sprite> miniReferee;
    std::vector<Shared<Sprite>> intruderMiniMarkers;
    Shared<Sprite> fastForwardIcon;
    Shared<Sprite> cancelHint;
    Shared<Sprite> wrongWayHint;
    Shared<Sprite> wrongAreaMark; ///< Two-player mode only.
    Shared<Button> pauseButton;
};

/// What covers the match for a while. Each is one subtree of the UI layer.
struct Overlays {
    Weak<Node> pausePopup;
    Weak<Node> abandonPopup;
    Weak<Node> breakScreen;
    std::array<Weak<Node>, 3> goalBanners;
};

enum class TutorialStep { ShowingTeam, AwaitingTap, Tapped, ShowingDrag, Done };

struct Tutorial {
    TutorialStep step = TutorialStep::ShowingTeam;
    Shared<Node> overlay;
    Shared<Label> teamLine;
    Shared<Sprite> tapToContinue;
};

/// The two-player mode's opening, in which each player taps his half.
enum class IntroStep { LightingFirst, AwaitingFirst, LightingSecond, AwaitingSecond, Done };

} // namespace kickvolt
