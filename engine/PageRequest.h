#pragma once

#include "engine/Page.h"

#include <sys/types.h>

namespace engine {

/// One page on its way from the loader, the program built from web/, which lies beside the running one.
///
/// It is a process rather than a thread because what a server sends may crash or stall a layout, and a process
/// can be ended at any moment. The game also starts faster for not linking the network libraries.
class PageRequest {
public:
    /// `window` is the part of the page that can be seen at once, in the page's pixels.
    PageRequest(const std::string& address, const std::string& fontFile, Size window);
    PageRequest(const PageRequest&) = delete;
    PageRequest& operator=(const PageRequest&) = delete;
    /// Gives up on the page without waiting.
    ~PageRequest();

    /// Takes in a frame's worth of what has arrived. Gives the page once it is whole, and an empty one if it
    /// cannot be had. With `wait` it returns only then.
    std::optional<Page> poll(bool wait);

private:
    std::optional<Page> takeLines();

    pid_t loader = 0;
    int output = -1;
    std::string unread;
    Page page;
};

} // namespace engine
