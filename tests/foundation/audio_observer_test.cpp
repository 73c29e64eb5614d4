/*
 * Checks that a registered audio source plays at its own volume times a shared rate, and is muted
 * when the switch for its kind goes off. One test sets the rate and both switches in turn, so each
 * expectation builds on the calls before it.
 */
#include "foundation/sound/audio_observer.h"

#include "support/game_test.h"

namespace pinloop {
namespace {

using AudioObserverTest = GameTest;

AudioSource& AddObserved(float volume, bool sfx) {
    const auto build = [=](SceneObject& object) {
        auto& source = object.AddComponent<AudioSource>();
        source.volume = volume;
        AudioObserverExt::RegisterAudioObserver(source).sfx = sfx;
    };
    return *SceneObject::Build("Source", nullptr, build).GetComponent<AudioSource>();
}

TEST_F(AudioObserverTest, SourcesFollowTheRateAndTheSwitchOfTheirKind) {
    AudioSource& effect = AddObserved(0.8f, true);
    AudioSource& music = AddObserved(0.6f, false);
    SceneObject::Create("Silent").AddComponent<AudioObserver>();
    AudioObserver::SetVolume(0.5f);
    EXPECT_FLOAT_EQ(effect.volume, 0.4f);
    // The clone is made while the volume stands at 0.4 and must keep it; applying the rate a
    // second time would give 0.2.
    EXPECT_FLOAT_EQ(effect.object().Clone().GetComponent<AudioSource>()->volume, 0.4f);

    // This direct write lasts only until the next real change, which works from the registered 0.6
    // again: 0.6 * 0.5 = 0.3 below.
    music.volume = 1;
    AudioObserver::SetVolume(0.5f);
    EXPECT_EQ(music.volume, 1) << "the same rate tells nobody";

    AudioObserver::SetSFX(false);
    EXPECT_TRUE(effect.mute && effect.volume == 0);
    EXPECT_FLOAT_EQ(music.volume, 0.3f);
    EXPECT_TRUE(AddObserved(1, true).mute);

    AudioObserver::SetSFX(true);
    AudioObserver::SetBGM(false);
    EXPECT_FLOAT_EQ(effect.volume, 0.4f);
    EXPECT_TRUE(music.mute && !effect.mute);
}

}  // namespace
}  // namespace pinloop
