#include "core/scenes/SceneNavigationInstaller.h"

namespace Zorbel {

void SceneNavigationInstaller(di::Container& container, SceneNavigationMap scenes) {
    const Condition no = [] { return false; };
    container.BindValue(SceneNavigationConditions{no, no, no, no, Not(no), Not(no)});
    container.Bind<SceneStateGraph>().As<ZorbelSceneMachine::StateGraph>();
    container.Bind<ZorbelSceneMachine>().As<ZorbelNavigationStateMachine>();
    container.BindValue(std::move(scenes));
    container.Bind<SceneNavigationPresenter>().As<ILoadingListener>().Eager();
}

} // namespace Zorbel
