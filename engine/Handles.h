#pragma once

#include <functional>
#include <memory>

namespace engine {

/// Keeps its object alive. A node that has left the tree is still safe to touch through one.
/// Never capture one in a callback of that node or of its descendants: the cycle would leak.
template <class T> using Shared = std::shared_ptr<T>;

/// For a node that may remove itself.
template <class T> using Weak = std::weak_ptr<T>;

using Callback = std::function<void()>;

} // namespace engine
