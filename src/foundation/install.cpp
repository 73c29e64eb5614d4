/*
 * Makes the foundation layer known to the engine: its classes go into the registry, and the sound
 * manager becomes a resource template.
 */
#include "foundation/install.h"

#include "engine/data/resources.h"
#include "foundation/diagnostics/debugger.h"
#include "foundation/locale/locale.h"
#include "foundation/notifications/alarm.h"
#include "foundation/notifications/block_alarm.h"
#include "foundation/pools/zt_pool.h"
#include "foundation/sound/sound.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/sound/zt_sound_helper.h"
#include "foundation/storage/shared_data.h"
#include "foundation/time/daily_reward.h"

namespace pinloop {

void InstallFoundation() {
    Registry::Add<Debugger, Locale, Sound, ZTSoundHelper, Alarm, BlockAlarm, ZTPool, SharedData,
                  DailyReward>();
    // The callback equips the object it is given with a `SoundManager` whose clip list holds just
    // "click".
    Resources::AddTemplate(SoundManager::kTemplate, [](SceneObject& object) {
        object.AddComponent<SoundManager>().clips = {"click"};
    });
}

}  // namespace pinloop
