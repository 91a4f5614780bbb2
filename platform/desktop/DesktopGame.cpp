#include "desktop/DesktopGame.h"

#include "desktop/Launcher.h"
#include "desktop/OfflineActivity.h"
#include "desktop/Panel.h"
#include "desktop/SaveTrouble.h"
#include "frontend/WebviewManager.h"

namespace kickvolt {

DesktopGame::DesktopGame(const Options& options, std::unique_ptr<Audio> player, std::optional<FolderLock> saves)
    : screen(options.screen), mode(options.mode),
      engine({options.assetFolder, options.language, options.seed}, std::make_unique<Store>(), std::move(player)),
      activity(std::make_shared<OfflineActivity>(options.dataFolder)) {
    engine.messageBox = showNotice;
    if (!options.dataFolder.empty()) {
        engine.store = openSaveFile(saves ? std::move(*saves) : FolderLock(options.dataFolder), reportSaveTrouble);
    }
    setActivity(activity);
    application.prepare(screen);
    WebviewManager::get_instance().newsHost = options.newsHost;
    engine.director.replaceScene(std::make_shared<Scene>());
    engine.runFrame();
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
    if (!isInForeground()) return;
    engine.input.cancel();
    application.enterBackground();
}

void DesktopGame::enterForeground() {
    if (!isInForeground()) application.enterForeground();
}

} // namespace kickvolt
