/*
 * Puts together one desktop run of the game, starts its first screen and moves it between
 * foreground and background. The engine begins with a plain store, which a save file replaces when
 * there is a folder lock.
 */
#include "desktop/DesktopGame.h"

#include "desktop/Launcher.h"
#include "desktop/OfflineActivity.h"
#include "desktop/Panel.h"
#include "desktop/SaveTrouble.h"
#include "frontend/WebviewManager.h"

namespace kickvolt {

DesktopGame::DesktopGame(const Options& options, std::optional<FolderLock> saves, std::unique_ptr<Audio> player)
    : screen(options.screen), mode(options.mode),
      engine({options.assetFolder, options.language, options.seed}, std::make_unique<Store>(), std::move(player)),
      activity(std::make_shared<OfflineActivity>(saves ? saves->folder() : "")) {
    engine.messageBox = showNotice;
    // Hands the lock over to the store. The activity's folder was read from it in the initialiser
    // list, which had to come before this move.
    if (saves) engine.store = openSaveFile(std::move(*saves), reportSaveTrouble);
    setActivity(activity);
    application.prepare(screen);
    WebviewManager::get_instance().newsHost = options.newsHost;
    engine.director.replaceScene(std::make_shared<Scene>());
    engine.runFrame();
}

std::optional<FolderLock> lockSaves(const Options& options) {
    if (options.dataFolder.empty()) return std::nullopt;
    return FolderLock(options.dataFolder);
}

void DesktopGame::launch() {
    if (mode) {
        launchMode(*mode);
    } else {
        application.launch(screen);
    }
    engine.runFrame();
}

void DesktopGame::enterBackground() {
    // playIn() asks on every pass, so this test lets only a real change through.
    if (!isInForeground()) return;
    engine.input.cancel();
    application.enterBackground();
}

void DesktopGame::enterForeground() {
    if (!isInForeground()) application.enterForeground();
}

} // namespace kickvolt
