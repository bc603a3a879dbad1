/*
 * Registers the three pieces of music as MP3 files and each entry of `Sounds()` as a WAV file.
 */
#include "tools/bake/Books.h"
#include "tools/bake/sound/Encode.h"
#include "tools/bake/sound/Music.h"
#include "tools/bake/sound/Sounds.h"

namespace bake {

void AddSoundRecipes(Oven& oven)
{
    using namespace sound;
    oven.Add("Music/main.mp3", [] { return Mp3File(BattleMusic()); });
    oven.Add("Music/mainmenu2.mp3", [] { return Mp3File(MenuMusic()); });
    oven.Add("Music/mainmenu.mp3", [] { return Mp3File(ClosingMusic()); });
    // The captured reference outlives the loop, because the span views a static array.
    for (const Sound& sound : Sounds())
        oven.Add(std::string("Sounds/") + sound.name + ".wav",
                 [&sound] { return WaveFile({sound.Render()}); });
}

} // namespace bake
