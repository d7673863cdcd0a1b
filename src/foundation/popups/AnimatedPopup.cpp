/*
 * Shows and hides popups through animator triggers and lets the exit animation decide when a popup
 * is destroyed. The manager instantiates a blueprint, links a question's answers to the config's
 * signals and makes the popup appear. Once the animator leaves a `VantrelPopupEvent` state, the
 * popup around it announces its disappearance, and the manager's subscription destroys it.
 */
#include "foundation/popups/AnimatedPopup.h"

#include "foundation/logging/Logger.h"

namespace Vantrel {

ZORBEL_QML_TYPE(VantrelPopup);
ZORBEL_QML_TYPE(VantrelPopupEvent);
ZORBEL_QML_TYPE(VantrelPopupYesNo);
ZORBEL_QML_TYPE(VantrelPopupYesNoConfig);
ZORBEL_QML_TYPE(VantrelPopupManager);

void VantrelPopup::Show(bool isShown, const QString& trigger) {
    shown.Set(isShown);
    // Without an animator only `shown` changes.
    if (auto* animator = Find<engine::Animator>())
        animator->setTrigger(trigger);
}

VantrelPopupEvent::VantrelPopupEvent() {
    connect(this, &AnimatorState::activeChanged, this, [this] {
        if (active())
            return;
        // The nearest enclosing popup is told and the climb ends there, so an outer popup is
        // unaffected.
        for (QObject* outer = parent(); outer; outer = outer->parent()) {
            if (auto* popup = qobject_cast<VantrelPopup*>(outer))
                return popup->OnDisappearEvent();
        }
    });
}

VantrelPopupYesNo::VantrelPopupYesNo() {
    // The answer is read at the click, so a later `Initialize` takes effect.
    On(&VantrelPopupYesNo::yesClicked, [this] { Give(yes_); });
    On(&VantrelPopupYesNo::noClicked, [this] { Give(no_); });
}

void VantrelPopupYesNo::Initialize(Action yes, Action no, bool autoKillYes, bool autoKillNo) {
    yes_ = {std::move(yes), autoKillYes};
    no_ = {std::move(no), autoKillNo};
}

// `answer` is a copy, so an action may call `Initialize` without changing the answer being given.
void VantrelPopupYesNo::Give(Answer answer) {
    if (answer.action)
        answer.action();
    if (answer.autoKill)
        Disappear();
}

void VantrelPopupManager::InstantiateYesNoPopup(VantrelPopupYesNoConfig* config) {
    if (config)
        engine::Guard([&] { Open(*config); });
}

void VantrelPopupManager::Open(VantrelPopupYesNoConfig& config) {
    engine::Node& node = Instantiate(config.blueprint());
    auto* popup = qobject_cast<VantrelPopup*>(&node);
    if (!popup) {
        logger_->LogError("Error", node.objectName() + " is trying to access a null component of type VantrelPopup");
        return;
    }
    if (auto* question = qobject_cast<VantrelPopupYesNo*>(popup)) {
        // The config may be destroyed while its question is open. The answer then emits nothing,
        // but auto-kill still works.
        const auto emitter = [alive = QPointer(&config)](void (VantrelPopupYesNoConfig::*signal)()) {
            return [alive, signal] {
                if (alive)
                    std::invoke(signal, *alive);
            };
        };
        question->Initialize(emitter(&VantrelPopupYesNoConfig::yesEvent), emitter(&VantrelPopupYesNoConfig::noEvent),
                             config.autoKillYes(), config.autoKillNo());
    }
    popup->OnDisappear().Subscribe(popup->Life(), [popup] { popup->Destroy(); });
    popup->Appear();
}

} // namespace Vantrel
