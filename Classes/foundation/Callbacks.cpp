/*
 * Turns the host's answers into closures posted to the main thread. Shared game state is read and
 * changed only inside those closures, which own copies of their arguments because they run after
 * the call has returned.
 */
#include "foundation/Callbacks.h"

#include "engine/Host.h"
#include "foundation/Activity.h"
#include "foundation/CloudKeyManager.h"
#include "foundation/DataManager.h"
#include "foundation/GameSharing.h"
#include "foundation/PVPManager.h"

namespace kickvolt::callbacks {

void completeUnityAd(int result) {
    if (result != VideoCompleted) return;
    post([] {
        // Read when the closure runs, not when the answer arrives. Any context but the title's,
        // RewardContextNone included, ends the pause instead of paying.
        if (DataManager::get_instance().rewardContext == RewardContextTitle) {
            DataManager::addVexel(VideoReward);
        } else {
            GameSharing::endAdPause();
        }
    });
}

void canShow(int available) {
    post([available] { DataManager::get_instance().adCanShow = available == 1; });
}

void callCppCallback() {
    post([] {
        GameSharing& sharing = GameSharing::getInstance();
        // With no activity, or a call that fails, the score counts as 0.
        sharing.localPlayerScore = callActivity("collectScore", "()I").value_or(0);
        // Cleared before the callback, since clearing it afterwards could wipe the mark of a
        // request made inside it.
        sharing.requestIsBeingProcessed = false;
        // A copy, since the callback may make a new request and so replace itself.
        if (const Callback callback = sharing.requestCallback) callback();
    });
}

void PVPMyInfoSend(std::string name, std::int64_t rank) {
    post([name = std::move(name), rank] { PVPManager::getInstance().receiveMyInfo(name, static_cast<int>(rank)); });
}

void PVPEnemyInfoSend(double data, double data2, std::string name, std::int64_t rank) {
    post([data, data2, name = std::move(name), rank] {
        PVPManager::getInstance().receiveEnemy(data, data2, name, static_cast<int>(rank));
    });
}

void CloudLoadEnd() {
    post([] { CloudKeyManager::getInstance().LoadEnd(); });
}

void InappSuccess(int pack) {
    // Pack 2 adds 80 Vexel. Pack 4 has an entry in the price list but is turned away here.
    if (pack <= SoldPacks) post([pack] { DataManager::addVexel(DataManager::InAppVexel(pack)); });
}

void AdMobEnd() {
    post(GameSharing::endAdPause);
}

} // namespace kickvolt::callbacks
