/*
 * Asks the scene once, on start, whether the user is authorised, and otherwise leaves the click
 * unconnected.
 */
#include "devtools/menu/SecretMenuButtonTrigger.h"

#include "devtools/menu/SecretMenuGate.h"

namespace Zorbel::DevTools {

void SecretMenuButtonTrigger::Start() {
    authorized.Set(IsUserAuthorized(*Scope().Make<SecretMenuGate>()));
    if (authorized())
        On(&SecretMenuButtonTrigger::clicked, [this] { ToggleSecretMenu(); });
}

} // namespace Zorbel::DevTools
