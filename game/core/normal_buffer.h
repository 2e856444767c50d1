#pragma once

#include "game/core/base_buffer_manager.h"

namespace game {

// The tray of an ordinary level.
class NormalBuffer : public BaseBufferManager {
public:
    bool AutoTip() override { return BaseBufferManager::AutoTip(); }
};

}  // namespace game
