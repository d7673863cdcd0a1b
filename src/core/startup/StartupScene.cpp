/*
 * Runs the launch scene: it sets the season, waits for the start-up conditions and then sends the
 * navigation on. `Install` makes the bindings and `Start` resolves the conditions among them, so
 * one more condition bound there is waited for without a change to `Start`.
 */
#include "core/analytics/AnalyticsBindings.h"
#include "core/assets/ContentInstallers.h"
#include "core/scenes/ZorbelNavigation.h"
#include "core/startup/ARWarningScreen.h"
#include "core/startup/AssetDownloadCondition.h"
#include "core/startup/BackendStartedCondition.h"
#include "core/variants/Seasons.h"
#include "platform/engine/time/Clock.h"

namespace Zorbel {

/// Sets the season from today's date. The last range that holds wins.
class SeasonDateChecker {
public:
    SeasonDateChecker(Vantrel::AppSeasonToggle& toggle, const engine::Clock& clock) {
        const QDateTime now = clock.Now();
        const auto startOf = [&](int month, int day) { return QDate(now.date().year(), month, day).startOfDay(); };
        auto current = Vantrel::AppSeason::Normal;
        for (const auto& [season, range] : LoadSeasonalEventMap()) {
            const QDateTime begin = startOf(range.beginningMonth, range.beginningDay);
            // A begin that the current year lacks, such as 29 February outside a leap year, is
            // invalid, and its range is skipped.
            if (begin.isValid() && begin <= now && now <= startOf(range.endMonth, range.endDay))
                current = season;
        }
        // Set even if no range holds, so that whatever season the toggle had before gives way to
        // `Normal`.
        toggle.Season().Set(current);
    }
};

/// The first scene of every launch. It moves on when all its conditions hold.
class ZorbelStartup : public engine::Node {
    Q_OBJECT

    void Install(di::Container& container) override {
        // The constructor does all the work and nothing here asks for the object, so it has to be
        // created eagerly.
        container.Bind<SeasonDateChecker>().Eager();
        DownloadableAssetsInstaller(container);
        container.BindInstance(*Find<ARWarningCondition>()).As<StartupCondition>();
        container.Bind<BackendStartedCondition>().As<StartupCondition>();
        container.Bind<AssetDownloadCondition>().As<StartupCondition>();
        BindAnalytics<StartupAnalyticsEvent>(container, ":/core/startup/analytics.json");
        container.Decorate<ITermsOfUseAndPrivacyPolicyController, StartupTermsOfUseAndPrivacyPolicyDecorator>();
    }

    void Start() override {
        std::vector<rx::Observable<>> satisfied;
        // Each condition becomes a stream that completes at its first `true`. The merged stream
        // completes only when the last of them has, so a single condition that is never satisfied
        // keeps the scene here.
        for (const StartupCondition* condition : Scope().ResolveAll<StartupCondition>())
            satisfied.push_back(condition->IsSatisfied().Where(std::identity()).Take(1).AsUnit());
        rx::Merge(satisfied).SubscribeCompleted(Life(), [this] { scenes_->ForceEvent(ZorbelNavigationEvents::Next); });
    }

    engine::Injected<ZorbelNavigationStateMachine> scenes_{this};
};

ZORBEL_QML_TYPE(ZorbelStartup);

} // namespace Zorbel

#include "StartupScene.moc"
