#pragma once

#include "platform/engine/animation/Animator.h"

namespace Vantrel {

class ILogger;

/// A popup shown and hidden by the triggers "Appear" and "Disappear" of the animator inside it.
class VantrelPopup : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(bool, shown)

public:
    void Appear() { Show(true, "Appear"); }
    void Disappear() { Show(false, "Disappear"); }

    rx::Observable<> OnDisappear() const { return disappeared_; }
    Q_INVOKABLE void OnDisappearEvent() { disappeared_.OnNext(); }

private:
    void Show(bool isShown, const QString& trigger);

    rx::Subject<> disappeared_;
};

/// An animator state that tells the popup around it, on being left, that it has disappeared.
class VantrelPopupEvent : public engine::AnimatorState {
    Q_OBJECT

public:
    VantrelPopupEvent();
};

/// An animated question. The blueprint's buttons emit the two signals.
class VantrelPopupYesNo : public VantrelPopup {
    Q_OBJECT

public:
    using Action = std::function<void()>;

    VantrelPopupYesNo();
    /// Replaces the earlier answers. With auto-kill, an answer also makes the popup disappear.
    void Initialize(Action yes, Action no, bool autoKillYes, bool autoKillNo);

Q_SIGNALS:
    void yesClicked();
    void noClicked();

private:
    struct Answer {
        Action action;
        bool autoKill = false;
    };

    void Give(Answer answer);

    Answer yes_;
    Answer no_;
};

/// A question as a blueprint describes it, with the handlers of its answers.
class VantrelPopupYesNoConfig : public QObject {
    Q_OBJECT
    ZORBEL_PROPERTY(bool, autoKillYes, true)
    ZORBEL_PROPERTY(bool, autoKillNo, true)
    ZORBEL_PROPERTY(QString, blueprint)

Q_SIGNALS:
    void yesEvent();
    void noEvent();
};

/// Opens animated questions inside itself, and destroys each once it has disappeared.
class VantrelPopupManager : public engine::Node {
    Q_OBJECT

public:
    Q_INVOKABLE void InstantiateYesNoPopup(Vantrel::VantrelPopupYesNoConfig* config);

private:
    void Open(VantrelPopupYesNoConfig& config);

    engine::Injected<ILogger> logger_{this};
};

} // namespace Vantrel
