#pragma once

#include "Korvel/core/KStatus.h"

#include <map>
#include <string>

class CKSound;

// Anything that takes part in the frame: managers, screens, cameras, ships, shots. Its owner calls `Init`
// once and then `Update` once a frame. The application owns the topmost entities; all others are owned and
// updated by whatever made them.
class CKLoopEntity {
public:
    CKLoopEntity() = default;
    CKLoopEntity(const CKLoopEntity&) = delete;
    CKLoopEntity& operator=(const CKLoopEntity&) = delete;
    virtual ~CKLoopEntity() = default;

    virtual Status Init() { return Status::Ok; }

    // `dt` is the frame time in game seconds.
    virtual Status Update(float /*dt*/) { return Status::Ok; }

    // Sounds borrowed from the sound manager, by the part they play here ("engine", "click").
    std::map<std::string, CKSound*, std::less<>> names;
};
