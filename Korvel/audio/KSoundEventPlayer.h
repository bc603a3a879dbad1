#pragma once

#include "Korvel/core/KLoopEntity.h"

#include <vector>

// Plays the one-shot sounds of battle, which their causes ask for on the bus. Each kind of event has a fixed
// pool of copies; a request that finds them all playing is dropped, which caps the din.
class CKSoundEventPlayer : public CKLoopEntity {
public:
    Status Init() override;
    Status Update(float dt) override;

private:
    std::vector<std::vector<CKSound*>> pools; // one for each kind of event
};
