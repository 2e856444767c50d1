#pragma once

// Internal: which pairs of bodies the broadphase keeps.

#include <btBulletDynamicsCommon.h>

namespace engine {

// The layer collision matrix (every pair collides until told otherwise).
bool LayersCollide(int a, int b);
void SetLayersCollide(int a, int b, bool collide);

// Keeps a pair when the layers collide and something can come of it: one of
// the two moves under physics, or a trigger meets a kinematic body.
class LayerFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

}  // namespace engine
