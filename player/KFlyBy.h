#pragma once

#include "game/world/KStarField.h"

class CKCamera;
class CKFighter;
class CKSkyBox;

// The scene behind the menus. The camera rides above the first of eight fighters, which hold their fire,
// while stones and clouds stream past and things blow up in the distance.
class CKFlyBy {
public:
    CKFlyBy(CKCamera& camera, CKSkyBox& skyBox);
    ~CKFlyBy();

    Status Init();
    Status Update(float dt);

private:
    Status ScatterStones();
    Status LaunchFighters();
    void FollowLeader(float dt);

    CKCamera& camera;
    CKSkyBox& skyBox;
    CKStarField starField;
    std::vector<std::unique_ptr<CKFighter>> menuFighters;
    Vec3 flyDirection;
};
