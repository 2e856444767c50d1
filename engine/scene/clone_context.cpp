/*
 * Keeps a per-thread chain of nested clone contexts, each restoring the previous one when
 * destroyed, and redirects the tracked handles after the copying.
 */
#include "engine/scene/clone_context.h"

namespace engine {

thread_local CloneContext* CloneContext::current_ = nullptr;

CloneContext::CloneContext() : previous_(current_) { current_ = this; }

CloneContext::~CloneContext() { current_ = previous_; }

void CloneContext::RetargetAll() {
    CloneContext* active = current_;
    current_ = nullptr;  // retargeting copies handles itself; don't track those
    for (auto& entry : retargets_) entry.second(*this);
    retargets_.clear();
    current_ = active;
}

}  // namespace engine
