/*
 * Checks two sound facades, ZTSoundHelper and the older Sound, by what was heard, what still runs
 * and what was logged or saved. Tests start clips by name and let time pass, because fades and the
 * ends of clips need it. They then look at the names gathered in sounds, or ask the audio sources
 * themselves through Running. Both facades keep the music switch under the same preference key.
 */
#include "foundation/sound/sound.h"

#include "engine/data/resources.h"
#include "engine/scene/engine_scenes.h"
#include "foundation/install.h"
#include "foundation/sound/sound_common.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/sound/zt_sound.h"
#include "foundation/sound/zt_sound_helper.h"
#include "support/game_test.h"

namespace pinloop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kMusic = "intro_bgm";
constexpr const char* kOtherMusic = "clear_bgm";

class SoundTest : public GameTest {
protected:
    static AudioSource& Player(const std::string& name) { return *Object(name).GetComponent<AudioSource>(); }

    // Those that run in silence count too.
    static std::vector<std::string> Running() {
        std::vector<std::string> clips;
        for (const AudioSource* player : World::FindComponents<AudioSource>()) {
            if (player->isPlaying()) clips.push_back(player->clip->name);
        }
        return clips;
    }

    void StartMusic() {
        ZTSoundHelper::PlayBGM(kMusic);
        // Gives the music time to get under way, so that what follows meets a running player and
        // not a pending start.
        Advance(1);
    }
};

TEST_F(SoundTest, TheSettingsListEveryClipThatIsBuilt) {
    // The comparison fails both for a clip missing from the settings and for a listed clip that
    // does not exist.
    EXPECT_THAT(ZTSound::Instance().audioClips,
                testing::UnorderedElementsAreArray(Resources::List("sounds")));
}

TEST_F(SoundTest, AClipIsReadWhenItFirstPlays) {
    const auto holders = [] { return Resources::LoadSound(kMusic).use_count(); };
    ZTSound::Instance().Initialize();
    // A clip that Initialize had loaded and kept would survive this and raise the count below.
    Resources::UnloadUnused();
    // The cache's and this one.
    EXPECT_EQ(holders(), 2);
    StartMusic();
    EXPECT_GT(holders(), 2);
}

TEST_F(SoundTest, EffectsOverlapUpToTheirLimitAndReuseFinishedPlayers) {
    ZTSoundHelper::SetMaxChannelForClip("gain", 3);
    for (int i = 0; i < 4; ++i) ZTSoundHelper::Play("gain");
    EXPECT_EQ(Running().size(), 3u);
    EXPECT_EQ(Logged("ChannelCount(3) for clip[gain] exceeded"), 1);

    Advance(1);
    // A limit of 0 means no limit. The first three players have ended and are used again, so four
    // plays need only one new child.
    ZTSoundHelper::SetMaxChannelForClip("gain", 0);
    for (int i = 0; i < 4; ++i) ZTSoundHelper::Play("gain");
    EXPECT_EQ(Object("+ZTSound").children().size(), 4u);

    Advance(1);
    // The same wait was enough for the first three to end, yet the clip counts as playing until it
    // is stopped.
    EXPECT_TRUE(ZTSoundHelper::IsPlaying("gain"));
    ZTSoundHelper::Stop("gain");
    EXPECT_FALSE(ZTSoundHelper::IsPlaying("gain"));
}

TEST_F(SoundTest, AnUnknownClipIsLoggedAndLeavesTheMusicAlone) {
    StartMusic();
    ZTSoundHelper::Play("nothing");
    ZTSoundHelper::PlayBGM("nothing");
    Advance(2);
    // Each facade call logs the failed lookup once, and PlayBGM adds its own message. It must give
    // up before it fades the current music, which therefore still runs.
    EXPECT_EQ(Logged("found_audio_clip_-_nothing"), 2);
    EXPECT_EQ(Logged("ZTSound.PlayBGM fail : clip not found nothing"), 1);
    EXPECT_THAT(Running(), ElementsAre(kMusic));
}

TEST_F(SoundTest, SettingsAreSavedAtOnceAndSilenceTheirKind) {
    ZTSoundHelper::SetEnableSFX(false);
    ZTSoundHelper::SetVolumeMaster(0.25f);
    // A stored 2 does not count as switched on: the music stays silent after the restart until
    // SetEnableBGM(true).
    Prefs::SetInt("Sound.enableBGM", 2);
    ZTSoundHelper::SetVolumeBGM(0.5f);
    // The crash skips the orderly shutdown, so the setters must have saved their values already.
    CrashAndRestart();

    ZTSoundHelper::Play("click");
    Sound::Play("click");
    StartMusic();
    EXPECT_THAT(sounds, IsEmpty());
    EXPECT_EQ(Audio::MasterVolume(), 0.25f);

    ZTSoundHelper::SetEnableBGM(true);
    StartMusic();
    ZTSoundHelper::SetVolumeSFX(0.1f);
    // The music volume comes from before the crash and is not touched by the change to the
    // effects.
    EXPECT_EQ(ZTSound::Instance().VolumeOfBGM(), 0.5f);
}

TEST_F(SoundTest, OtherMusicFadesOutThenPausesThenTheNewOneStarts) {
    StartMusic();
    // The change runs in stages. At 0.25 the old music is fading, at 0.7 it is silent but nothing
    // new has started, at 0.9 the new clip has begun, and at 1.4 the old player has stopped.
    ZTSoundHelper::PlayBGM(kOtherMusic);
    Advance(0.25f);
    EXPECT_THAT(Player("intro_bgm_0").volume, testing::AllOf(testing::Gt(0), testing::Lt(0.9f)));
    Advance(0.45f);
    EXPECT_EQ(Player("intro_bgm_0").volume, 0);
    EXPECT_THAT(sounds, ElementsAre(kMusic));
    Advance(0.2f);
    EXPECT_THAT(sounds, ElementsAre(kMusic, kOtherMusic));
    Advance(0.5f);
    EXPECT_THAT(Running(), ElementsAre(kOtherMusic));
}

TEST_F(SoundTest, MusicThatAlreadyPlaysKeepsPlaying) {
    StartMusic();
    // Asking again for the running clip must neither restart it nor leave its volume lowered by a
    // fade.
    ZTSoundHelper::PlayBGM(kMusic);
    Advance(2);
    EXPECT_THAT(sounds, ElementsAre(kMusic));
    EXPECT_THAT(Running(), ElementsAre(kMusic));
    EXPECT_EQ(ZTSound::Instance().VolumeOfBGM(), 1);
}

TEST_F(SoundTest, AnInterruptedFadeNeitherDoublesNorStrandsMusic) {
    StartMusic();
    ZTSoundHelper::StopBGM();
    Advance(0.2f);
    // The music is asked for again while it fades out. Exactly one player may remain, and its
    // volume must climb back to 1.
    StartMusic();
    EXPECT_THAT(Running(), ElementsAre(kMusic));
    EXPECT_EQ(ZTSound::Instance().VolumeOfBGM(), 1);

    ZTSoundHelper::PlayBGM(kOtherMusic);
    Advance(0.2f);
    // The switch goes off in the middle of a change of music. The wait is longer than the whole
    // change, so a start that was still pending would show up in Running.
    ZTSoundHelper::SetEnableBGM(false);
    Advance(2);
    EXPECT_THAT(Running(), IsEmpty());
    EXPECT_FALSE(ZTSound::Instance().IsPlayingBGM(0));
}

TEST_F(SoundTest, NoMusicStartsOverAnotherApplications) {
    struct Radio final : DeviceMusic {
        bool IsMusicPlaying() override { return true; }
    };
    // The device must report the foreign music before ours is asked to start.
    Provide<DeviceMusic, Radio>();
    StartMusic();
    EXPECT_THAT(sounds, IsEmpty());
}

TEST_F(SoundTest, TheOlderFacadeClicksThroughItsTemplate) {
    InstallFoundation();
    Resources::Instantiate(SoundManager::kTemplate);
    for (int i = 0; i < 4; ++i) {
        Sound::Play("click");
        EXPECT_TRUE(Sound::IsPlaySound("click"));
        Advance(0.2f);
    }
    // Four clicks with fewer players than that means a player was used again once its click had
    // ended.
    EXPECT_EQ(Object("+SoundManager").children().size(), 3u);
    // This clip is not among those of the template, and the call must only log that.
    Sound::Play("gain");
    EXPECT_EQ(Logged("Can't found audio clip - gain"), 1);
}

TEST_F(SoundTest, TheOlderFacadeStillClicksAfterTheSceneThatMadeItIsReloaded) {
    InstallFoundation();
    // The manager outlives its scene, so the second load has to find it and not build another.
    EngineScenes::Register("Main", [] {
        if (!World::FindComponent<SoundManager>())
            Resources::Instantiate(SoundManager::kTemplate)->KeepAcrossScenes();
    });
    // Long enough for the clicks before to end, so that their players are free again.
    const auto loadMainAndClickTwice = [this] {
        EngineScenes::Load("Main");
        Advance(1);
        ASSERT_TRUE(EngineScenes::IsLoaded("Main"));
        Sound::Play("click");
        Sound::Play("click");
    };
    loadMainAndClickTwice();
    loadMainAndClickTwice();
    EXPECT_THAT(sounds, ElementsAre("click", "click", "click", "click"));

    const SceneObject& manager = SoundManager::Instance().object();
    const std::vector<AudioSource*> players = World::FindComponents<AudioSource>();
    // The music channel, then player 1, which effects never reuse, and players 2 and 3: one is reused.
    EXPECT_EQ(players.size(), 4u);
    // A player outside the manager would be lost with the next scene change and leave the facade
    // with a dead source.
    for (const AudioSource* player : players) EXPECT_TRUE(player->object().IsInside(manager));
}

TEST_F(SoundTest, TheOlderFacadeFadesItsMusicInOverAndOut) {
    SceneObject::Build("Sounds", nullptr, [](SceneObject& object) {
        object.AddComponent<SoundManager>().clips = {kMusic, kOtherMusic};
    });
    const auto play = [this](const char* clip) {
        Sound::PlayBGM(clip, 0.8f, 0, true, true);
        Advance(1.5f);
    };
    play(kMusic);
    // The repeated request adds nothing to sounds, which ends up with two entries for three calls.
    play(kMusic);
    play(kOtherMusic);
    EXPECT_THAT(sounds, ElementsAre(kMusic, kOtherMusic));

    Sound::StopBGM();
    Advance(0.2f);
    // The clip is asked for again before its fade has ended and must return to the full 0.8.
    play(kOtherMusic);
    EXPECT_FLOAT_EQ(Player("SoundPlayer").volume, 0.8f);

    Sound::SetEnableBGM(false);
    Advance(0.6f);
    EXPECT_THAT(Running(), IsEmpty());
    // The default of 1 makes the check fail if the switch was not stored.
    EXPECT_EQ(Prefs::GetInt("Sound.enableBGM", 1), 0);
}

}  // namespace
}  // namespace pinloop
