/*
 * Wires up the monsters' part of a brushing scene. The runner is built by a factory that reads the
 * sequences, draws one and stretches it over the profile's brushing duration. The other two
 * bindings get that runner through its interface.
 */
#include "brushing/monsters/MonsterBehaviourInstaller.h"

#include "backend/transport/account/InjectionID.h"
#include "brushing/monsters/MonsterBehaviour.h"
#include "brushing/monsters/ZoneMatch.h"
#include "brushing/pause/IPauseController.h"
#include "core/timing/GameplaySequence.h"
#include "foundation/camera/Detectors.h"
#include "foundation/preferences/Toggles.h"
#include "platform/data/Json.h"
#include "platform/engine/time/Random.h"

namespace Zorbel::Brushing {

void MonsterBehaviourInstaller(di::Container& container) {
    container
        .BindFactory<GameplaySequenceRunner>([](di::Container& c) {
            const auto sequences =
                data::FromJson<GameplaySequenceList>(data::ReadJsonFile(":/brushing/monsters/sequences.json"));
            return c.Make<GameplaySequenceRunner>(c.Resolve<engine::Random>().Pick(sequences),
                                                  c.Resolve<int>(Vantrel::Webservices::InjectionID::kBrushingDuration));
        })
        .As<IGameplaySequenceRunner>();
    container.Bind<MonsterBehaviour>();
    // The updater works only through the subscription made in its constructor, so it has to exist
    // without anyone asking for it.
    container.Bind<BrushDetectorHintUpdater>().Eager();
}

} // namespace Zorbel::Brushing
