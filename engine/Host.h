#pragma once

#include "engine/Handles.h"

#include <string>
#include <string_view>

namespace engine {

/// The device's language as a two-letter code, such as "ko".
const std::string& deviceLanguage();

/// Seconds since the epoch.
double wallClock();

/// Tells the player something in the host's message box.
void showMessage(std::string_view title, std::string_view text);

/// Runs `callback` on the main thread at the start of the next frame, also while the director is paused.
/// The only part of the engine that another thread may call.
void post(Callback callback);

/// The file of an asset. If there is none, that is logged once and the result is empty.
std::string findAsset(std::string_view path);

} // namespace engine
