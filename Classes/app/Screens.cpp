/*
 * Finds a game screen's class by its enum value, by its class name or by the type of a living
 * scene, all in the one table `Rows`. The lookups go through `rowWith`, which gives the matching
 * row or null, and the row's `create` pointer then builds the scene. A new screen therefore needs
 * one new row and no change to the functions.
 */
#include "app/Screens.h"

#include "campaign/EndingScene.h"
#include "campaign/GameAfterScene.h"
#include "campaign/LeagueScene.h"
#include "campaign/ManagerScene.h"
#include "campaign/MatchScene.h"
#include "campaign/OpeningScene.h"
#include "engine/Log.h"
#include "frontend/FormationScene.h"
#include "frontend/IntroScene.h"
#include "frontend/LogoScene.h"
#include "frontend/SelectScene.h"
#include "frontend/TitleScene.h"
#include "frontend/VSScene.h"
#include "match/GameScene.h"

#include <array>
#include <typeindex>

namespace kickvolt {
namespace {

struct Row {
    Screen screen;
    std::string_view className;
    std::type_index type;
    Shared<Scene> (*create)();
};

// Takes the type and the factory from the same `T`, so those two cannot disagree; the name is
// written by hand and has to match the class.
template <class T> Row row(Screen screen, std::string_view className) {
    return {screen, className, typeid(T), &T::createScene};
}

const std::array Rows{
    // From the launch to the title.
    row<LogoScene>(Screen::Logo, "LogoScene"),
    row<IntroScene>(Screen::Intro, "IntroScene"),
    row<TitleScene>(Screen::Title, "TitleScene"),

    // Before a match.
    row<SelectScene>(Screen::Select, "SelectScene"),
    row<FormationScene>(Screen::Formation, "FormationScene"),
    row<VSScene>(Screen::VS, "VSScene"),

    // The match.
    row<GameScene>(Screen::Game, "GameScene"),

    // The campaign's hub.
    row<ManagerScene>(Screen::Manager, "ManagerScene"),

    // The campaign's season.
    row<LeagueScene>(Screen::League, "LeagueScene"),
    row<MatchScene>(Screen::Match, "MatchScene"),
    row<GameAfterScene>(Screen::GameAfter, "GameAfterScene"),

    // The campaign's story.
    row<OpeningScene>(Screen::Opening, "OpeningScene"),
    row<EndingScene>(Screen::Ending, "EndingScene"),
};

// The column comes in as a member pointer, so one loop serves every kind of key. The first match
// wins: a value used twice in a column would hide the later row.
template <class Field> const Row* rowWith(Field Row::*field, const Field& value) {
    for (const Row& candidate : Rows) {
        if (candidate.*field == value) return &candidate;
    }
    return nullptr;
}

} // namespace

Shared<Scene> createScreen(Screen screen) {
    // Dereferenced at once, so each `Screen` passed in must have its row.
    const Row& found = *rowWith(&Row::screen, screen);
    logDebug("screen %s", found.className);
    return found.create();
}

Shared<Scene> createScreenNamed(std::string_view className) {
    const Row* found = rowWith(&Row::className, className);
    return found ? found->create() : nullptr;
}

std::vector<std::string_view> screenClassNames() {
    std::vector<std::string_view> names;
    names.reserve(Rows.size());
    for (const Row& each : Rows) names.push_back(each.className);
    return names;
}

std::string_view classNameOf(const Scene& scene) {
    // `typeid` of a reference gives the dynamic type, and the match is exact: a class derived from
    // a screen's class would get "Scene". The explicit `type_index` is needed because `rowWith`
    // deduces `Field` from both arguments.
    const Row* found = rowWith(&Row::type, std::type_index(typeid(scene)));
    return found ? found->className : "Scene";
}

} // namespace kickvolt
