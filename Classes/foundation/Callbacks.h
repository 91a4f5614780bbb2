#pragma once

#include "foundation/Prelude.h"

#include <cstdint>

/// The activity's answers. Any thread may call them: each is queued, and takes effect on the main thread
/// at the start of the next frame, also while the director is paused.
namespace kickvolt::callbacks {

/// The result of a video that was watched to its end.
inline constexpr int VideoCompleted = 0;
/// What the title screen pays for one.
inline constexpr int VideoReward = 3;
/// The Vexel packs that are sold are numbered from 1 to this.
inline constexpr int SoldPacks = 3;

void completeUnityAd(int result);
/// 1 when a rewarded video is ready.
void canShow(int available);
/// The requested score is ready to be collected.
void callCppCallback();
void PVPMyInfoSend(std::string name, std::int64_t rank);
/// `data` and `data2` are the opponent's packed team and kit numbers.
void PVPEnemyInfoSend(double data, double data2, std::string name, std::int64_t rank);
void CloudLoadEnd();
void InappSuccess(int pack);
void AdMobEnd();

} // namespace kickvolt::callbacks
