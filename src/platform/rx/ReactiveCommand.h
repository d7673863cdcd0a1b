#pragma once

#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"

namespace rx {

/// The stream of an action's executions, which another stream may enable and disable.
template <class T = Unit>
class ReactiveCommand : public Observable<T> {
public:
    ReactiveCommand() : ReactiveCommand(Never<bool>()) {}
    explicit ReactiveCommand(const Observable<bool>& canExecute, bool initially = true)
        : canExecute_(canExecute, initially) {
        Observable<T>::operator=(executions_);
    }

    const ReadOnlyReactiveProperty<bool>& CanExecute() const { return canExecute_; }

    /// False, with nothing emitted, while the command is disabled.
    bool Execute(T parameter = T()) {
        if (!canExecute_.Value())
            return false;
        ForceExecute(std::move(parameter));
        return true;
    }
    void ForceExecute(T parameter = T()) { executions_.OnNext(std::move(parameter)); }

private:
    Subject<T> executions_;
    DerivedProperty<bool> canExecute_;
};

} // namespace rx
