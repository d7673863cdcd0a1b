/*
 * Plays sounds through installers, banks, manager and engine together, and reads the outcome off
 * the fixture's audio output. The app container lives through a test while scenes come and go in
 * it, so what outlasts a scene can be told from what ends with it. Clips load and sounds end as
 * frames.Step moves time on, which is why the length and place of the steps matter.
 */
#include "core/assets/tests/ContentFixture.h"
#include "core/sound/SoundBanks.h"
#include "core/sound/SoundManager.h"
#include "foundation/localization/Language.h"
#include "foundation/localization/LocalizationInstallers.h"

namespace Zorbel {
namespace {

using namespace std::chrono_literals;
using engine::AudioClipReference;

class SoundTest : public ContentFixture {
protected:
    SoundTest() {
        Vantrel::LanguageInstaller(app);
        BuiltInSoundInstaller(app);
        app.Resolve<ISoundManager>();
    }

    /// Ends the present scene and enters one whose sounds are still loading.
    ISoundManager& EnterScene() {
        scene.emplace(&app);
        SoundInstaller(*scene);
        return scene->Resolve<ISoundManager>();
    }
    ISoundManager& EnterLoadedScene() {
        ISoundManager& sounds = EnterScene();
        frames.Step(100ms);
        return sounds;
    }
    // A sound from sounds/star.ogg beside one from sounds/boing.ogg reads as "star boing".
    QString Heard() const { return audio.Playing().join(' ').remove("sounds/").remove(".ogg"); }

    std::optional<di::Container> scene;
};

TEST_F(SoundTest, AOneShotEndsByItsLengthAndStoppingItSparesItsReplay) {
    ISoundManager& sounds = EnterLoadedScene();
    const rx::Duration length = rx::Seconds(assets.Load(AudioClipReference("sounds/fanfare.ogg"))->Length());
    const auto first = sounds.Play("fanfare").Subscribe();
    EXPECT_FALSE(sounds.Play("fanfare").Subscribe().IsActive());
    EXPECT_FALSE(sounds.Play("unknown").Subscribe().IsActive());
    EXPECT_EQ(Heard(), "fanfare");

    frames.Step(1s);
    sounds.Stop("fanfare");
    EXPECT_EQ(Heard(), "");
    EXPECT_TRUE(first.IsActive());
    sounds.Play("fanfare");
    // Takes the clock to the length plus 0.5 s: past the end of the first play, which began at 0,
    // but before that of the replay, which began at 1 s.
    frames.Step(length - 500ms);
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(Heard(), "fanfare");
    // Takes the clock to the length plus 1.1 s, just past the replay's end.
    frames.Step(600ms);
    EXPECT_EQ(Heard(), "");
}

TEST_F(SoundTest, OfTheSoundsAskedForWhileLoadingOnlyThoseStillWantedPlay) {
    ISoundManager& sounds = EnterScene();
    EXPECT_FALSE(sounds.Play("fanfare").Subscribe().IsActive());
    sounds.Play("star");
    sounds.Stop("star");
    sounds.PlayBackgroundSound("menu");
    // The second tune displaces the first while both are loading, so menu's waiting request is
    // dropped, as star's was by Stop.
    sounds.PlayBackgroundSound("worlds/jungle/tune");
    frames.Step(100ms);
    EXPECT_EQ(Heard(), "fanfare worlds/jungle/tune");
}

TEST_F(SoundTest, MusicGoesOnIntoTheNextSceneWhereAllElseEnds) {
    ISoundManager& sounds = EnterLoadedScene();
    sounds.PlayBackgroundSound("menu");
    frames.Step(60s);
    // Asking for the tune that is already playing must not start it afresh, hence the single start
    // after a minute.
    sounds.PlayBackgroundSound("menu");
    EXPECT_EQ(audio.Started().size(), 1);
    sounds.PlayBackgroundSound({});
    EXPECT_EQ(Heard(), "");
    sounds.PlayBackgroundSound("menu");
    sounds.Play("beam-bubbles-loop", true);
    sounds.Play("fanfare");
    EXPECT_EQ(Heard(), "menu beam-bubbles-loop fanfare");

    EnterLoadedScene().PlayBackgroundSound("menu");
    EXPECT_EQ(Heard(), "menu");
    // One start at the top and one after the silence; the second scene's request added none.
    EXPECT_EQ(audio.Started().filter("menu").size(), 2);
}

TEST_F(SoundTest, MusicObeysItsSwitchAndTheSeason) {
    app.Resolve<Vantrel::AppSeasonToggle>().Season().Set(Vantrel::AppSeason::Halloween);
    EnterLoadedScene().PlayBackgroundSound("menu");
    EXPECT_EQ(Heard(), "menu.halloween");

    // Music that was on when the switch went off ends with the scene, and no other starts.
    app.Resolve<Vantrel::MusicToggle>().ForceAs(Vantrel::ForcedState::Off);
    EXPECT_EQ(Heard(), "menu.halloween");
    EnterLoadedScene().PlayBackgroundSound("menu");
    EXPECT_EQ(Heard(), "");
    SingleSoundManager single(scene->Resolve<ISoundManager>());
    single.Play("star");
    single.Play("fanfare");
    EXPECT_EQ(Heard(), "fanfare");
}

TEST_F(SoundTest, ABankTakesBackWhatItRegisteredEvenBeforeItHasLoaded) {
    ISoundManager& sounds = EnterLoadedScene();
    auto& engine = scene->Resolve<IVexoSoundEngine>();
    auto& season = app.Resolve<Vantrel::AppSeasonToggle>();
    const SoundMap cheer{{"cheer", AudioClipReference("sounds/fanfare.ogg")}};
    {
        const SeasonalSoundBank bank(cheer, {}, season, engine);
        sounds.Play("cheer");
        season.Season().Set(Vantrel::AppSeason::Halloween);
    }
    // By now the bank is gone and its entry with it, so no waiting request is left for the clip to
    // start.
    frames.Step(100ms);
    EXPECT_EQ(Heard(), "");

    const VexoSoundBank again(cheer, engine);
    // Register refuses another clip only once one has loaded; without this step it could accept
    // star.ogg as a second clip.
    frames.Step(100ms);
    EXPECT_THROW(engine.Register({{"cheer", AudioClipReference("sounds/star.ogg")}}), std::invalid_argument);
}

TEST_F(SoundTest, TheNextScenesBankHoldsASoundThatTheLastScenesGivesUp) {
    ISoundManager& sounds = EnterLoadedScene();
    auto& engine = scene->Resolve<IVexoSoundEngine>();
    const SoundMap cheer{{"cheer", AudioClipReference("sounds/fanfare.ogg")}};
    auto last = std::make_unique<VexoSoundBank>(cheer, engine);
    frames.Step(100ms);
    // The count of holders goes from 1 to 2 here and back to 1 when the other bank is reset, so
    // the loaded clip stays.
    const VexoSoundBank next(cheer, engine);
    last.reset();
    sounds.Play("cheer");
    frames.Step(100ms);
    EXPECT_EQ(Heard(), "fanfare");
}

TEST_F(SoundTest, VoicesFollowTheLanguageAndFallBackToEnglish) {
    ISoundManager& sounds = EnterLoadedScene();
    auto& languages = app.Resolve<Vantrel::ICurrentLanguageProvider>();
    const LocalizedAudioClip hello{.FR = AudioClipReference("sounds/star.ogg"),
                                   .EN = AudioClipReference("sounds/boing.ogg")};
    const LocalizedVexoSoundBank bank({{"hello", hello}}, scene->Resolve<IVexoSoundEngine>(), languages);
    for (const auto language : {Vantrel::Language::SPA, Vantrel::Language::FRA}) {
        languages.SetLanguage(language);
        sounds.Play("hello");
        // Must outlast the first clip, because the engine ignores a Play of hello while hello
        // still sounds.
        frames.Step(2s);
    }
    EXPECT_EQ(audio.Started(), (QStringList{"sounds/boing.ogg", "sounds/star.ogg"}));
}

TEST_F(SoundTest, BlueprintsPlayMusicClicksAndAnimationSounds) {
    engine::Node& screen = Show("core/sound/tests/Noisy.qml", SoundInstaller);
    frames.Step(100ms);
    // Invokes the signal itself, the one that ButtonSoundPlayer connects to by name.
    QMetaObject::invokeMethod(&screen, "clicked");
    EXPECT_EQ(Heard(), "menu pop click");
}

} // namespace
} // namespace Zorbel
