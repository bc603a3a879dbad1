/*
 * Turns sound events from the bus into sounds placed in the world. `Init` reserves the copies for
 * each row of `kEventKinds`, and `Update` finds the row by event name and plays an idle copy from
 * the pool with the same index. The pools must therefore be built in table order.
 */
#include "Korvel/audio/KSoundEventPlayer.h"

#include "Korvel/audio/KAudio.h"
#include "Korvel/messages/KWorldMessages.h"

#include <algorithm>

namespace {

struct EventKind {
    std::string_view event;
    std::string_view file;
    int copies;
    float positionFactor; // below 1 draws the sound in towards the player, so a big blast carries farther
};

// Kinds may share a file: destroyer_exp and flagship_exp together reserve six copies of
// flagship_exp.wav.
constexpr std::array kEventKinds{
    EventKind{"destroyer_exp", "flagship_exp.wav", 4, 0.15f},
    EventKind{"fighter_exp", "fighter_exp.wav", 4, 0.15f},
    EventKind{"flagship_exp", "flagship_exp.wav", 2, 0.05f},
    EventKind{"bonus_exp", "exp2_bonus.wav", 4, 0.5f},
    EventKind{"enemy_beam", "enemy_beam_laser.wav", 20, 1.0f},
    EventKind{"enemy_laser", "enemy_laser.wav", 20, 1.0f},
    EventKind{"laser", "laser.wav", 10, 1.0f},
    EventKind{"beam_laser", "beam_laser.wav", 10, 1.0f},
    EventKind{"enemy_beam_exp", "laser_exp.wav", 30, 1.0f},
    EventKind{"enemy_rocket", "ioncannon.wav", 20, 1.0f},
    EventKind{"enemy_rocket_exp", "rocket_exp.wav", 10, 1.0f},
};

void PlayIdleCopy(const std::vector<CKSound*>& pool, const Vec3& position)
{
    const auto idle = std::ranges::find_if_not(pool, &CKSound::IsPlaying);
    if (idle == pool.end())
        return;
    (*idle)->SetPosition(position, Vec3(0.0f));
    (*idle)->Play();
}

} // namespace

Status CKSoundEventPlayer::Init()
{
    pools.clear();
    for (const EventKind& kind : kEventKinds) {
        std::vector<CKSound*>& pool = pools.emplace_back();
        // A shared request would return the same first copy each time, leaving the pool with one
        // sound listed many times.
        for (int i = 0; i < kind.copies; ++i)
            pool.push_back(audio.GetSound(kind.file, SoundMode::Spatial, SoundUse::Exclusive));
    }
    return Status::Ok;
}

Status CKSoundEventPlayer::Update(float /*dt*/)
{
    // A request without a position plays at the origin. A flagship_exp at (400, 0, 0) is scaled by
    // 0.05 and heard from (20, 0, 0).
    for (const SoundEvent& request : SoundEvent::Posted())
        for (size_t i = 0; i < pools.size(); ++i)
            if (const EventKind& kind = kEventKinds[i]; kind.event == request.event)
                PlayIdleCopy(pools[i], request.position.value_or(Vec3(0.0f)) * kind.positionFactor);
    return Status::Ok;
}
