/*
 * Sets up a jaw scene for tests, with real timing and monsters but a scripted child. Bindings puts
 * one ScriptedBrushing behind all the interfaces that the scene asks for, so a test steers the
 * scene by changing `child` and then stepping `frames`. Open shows the scene and fetches the jaw
 * and the sequence runner from it; from then on the runner's prescriptions are copied into `zone`.
 * Until Open has run, `stage`, `jaw` and `runner` are null.
 */
#pragma once

#include "backend/transport/account/InjectionID.h"
#include "brushing/jaw/JawPresenter.h"
#include "brushing/monsters/ISlainMonstersController.h"
#include "brushing/monsters/MonsterBehaviourInstaller.h"
#include "brushing/monsters/ZoneMatch.h"
#include "brushing/pause/IPauseController.h"
#include "core/assets/tests/ContentFixture.h"
#include "core/items/ItemSelectors.h"
#include "core/monster/Monster.h"
#include "core/timing/GameplaySequence.h"
#include "foundation/camera/Detectors.h"
#include "foundation/localization/LocalizationInstallers.h"
#include "playerdata/recording/Zones.h"

namespace Zorbel::Brushing {

/// Stands for the child, its gear and the rules of a brushing.
struct ScriptedBrushing : Vantrel::IBrushDetector,
                          IPauseController,
                          ISlainMonstersController,
                          ITeethCleanlinessController,
                          IJawSelector,
                          IBeamSelector {
    rx::Observable<Vantrel::BrushDetectionResult> DetectionResult() override { return results; }
    // Kept in order of arrival, so that a test can look at what the detector was told.
    void UpdateGameHint(Vantrel::DetectionMouthZone16 hint) override { hints.push_back(hint); }
    Vantrel::BrushDetectorStats Stats() override { return {}; }
    const rx::ReadOnlyReactiveProperty<bool>& IsRunning() const override { return running; }
    const rx::ReadOnlyReactiveProperty<bool>& PausedForSpit() const override { return spitting; }
    // The count and the lookup by zone read the same set, so they cannot disagree.
    int NumberOfSlainMonsters() const override { return static_cast<int>(slain.size()); }
    bool IsMonsterSlainInZone(Vantrel::MouthZone16 zone) const override { return slain.contains(zone); }
    const rx::ReactiveDictionary<Vantrel::MouthZone16, Cleanliness>& CleanlinessByZoneDictionary() const override {
        return cleanliness;
    }
    const rx::ReadOnlyReactiveProperty<const IJawDescriptor*>& SelectedJaw() const override { return jaw; }
    const rx::ReadOnlyReactiveProperty<const IBeamDescriptor*>& SelectedBeam() const override { return beam; }

    // Reports through the stream that DetectionResult hands out, as if the camera had seen the
    // brush in this zone.
    void Brush(Vantrel::MouthZone16 zone, Vantrel::ROI head = {0.5f, 0.75f}) {
        results.OnNext({.zone = Vantrel::ToDetectionZone(zone), .brushheadROI = head});
    }

    rx::Subject<Vantrel::BrushDetectionResult> results;
    std::vector<Vantrel::DetectionMouthZone16> hints;
    // Starts out true, so a test need not set it before the sequence can count as running.
    rx::ReactiveProperty<bool> running{true};
    rx::ReactiveProperty<bool> spitting;
    std::set<Vantrel::MouthZone16> slain;
    rx::ReactiveDictionary<Vantrel::MouthZone16, Cleanliness> cleanliness;
    rx::ReactiveProperty<const IJawDescriptor*> jaw;
    rx::ReactiveProperty<const IBeamDescriptor*> beam;
};

/// The jaw, its monsters, the beam and the glow over a real sequence of three seconds a zone.
class JawStage : public ContentFixture {
protected:
    JawStage() {
        // Gives the dictionary an entry for each zone before a scene reads it.
        for (const auto zone : data::EnumValues<Vantrel::MouthZone16>())
            child.cleanliness.Set(zone, Cleanliness::Dirty);
        child.beam.Set(&Content().DefaultBeam());
        BuiltInSoundInstaller(app);
    }
    // The scene is bound to `child` and its subscription writes to `zone`, so it has to go while
    // these members still exist; they are destroyed only after this body.
    ~JawStage() override { engine::Blueprints::DestroyNow(stage); }

    /// What a brushing's scene binds for its jaw.
    di::Installer Bindings() {
        // The installer captures the fixture itself and must not outlive it. It is no part of
        // Open, so a test can show another scene with the same bindings.
        return [this](di::Container& container) {
            container.BindInstance(child)
                .As<Vantrel::IBrushDetector, IPauseController, ISlainMonstersController, ITeethCleanlinessController,
                    IJawSelector, IBeamSelector>();
            // Shared among the sixteen zones, 48 seconds leave three for each; tests that step by
            // time count on this.
            container.BindValue(48).WithId(Vantrel::Webservices::InjectionID::kBrushingDuration);
            container.Bind<TimerTicker>().As<Ticker>();
            container.Bind<ZoneMatchChecker>().As<IZoneMatchChecker>();
            Vantrel::LanguageInstaller(container);
            SoundInstaller(container);
            MonsterBehaviourInstaller(container);
            JawInstaller(container);
        };
    }

    void Open() {
        stage = &Show("brushing/jaw/tests/JawStage.qml", Bindings());
        jaw = stage->Find<JawPresenter>();
        runner = &stage->Scope().Resolve<IGameplaySequenceRunner>();
        // Tied to the life of the scene, so that it ends together with it.
        runner->Zone().Subscribe(stage->Life(), [this](Vantrel::MouthZone16 prescribed) { zone = prescribed; });
    }
    void OpenAndLoad() {
        Open();
        // The skin arrives some frames after the scene is shown. Half a second lets it come, so
        // that tests which look at pictures find a dressed jaw; call Open alone to catch the time
        // before.
        frames.Step(std::chrono::milliseconds(500));
    }

    // Looks at the first item on the zone's perch only. Null means either an empty perch or a
    // first item that is no monster. Needs an open scene.
    Monster* MonsterOn(Vantrel::MouthZone16 where) const {
        const auto items = jaw->Perch(where).childItems();
        return items.empty() ? nullptr : qobject_cast<Monster*>(items.first());
    }

    ScriptedBrushing child;
    engine::Node* stage = nullptr;
    JawPresenter* jaw = nullptr;
    IGameplaySequenceRunner* runner = nullptr;
    Vantrel::MouthZone16 zone{};
};

} // namespace Zorbel::Brushing
