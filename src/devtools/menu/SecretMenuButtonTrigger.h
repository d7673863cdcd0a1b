#pragma once

#include "devtools/menu/Option.h"
#include "platform/engine/nodes/Node.h"

namespace Zorbel::DevTools {

class SecretMenuGate;

/// The base of a scene's hidden button. Whether it works is decided once, when it starts; nothing shows that it does.
class SecretMenuButtonTrigger : public engine::Node, public ISecretMenuTrigger {
    Q_OBJECT
    ZORBEL_PROPERTY(bool, authorized)

Q_SIGNALS:
    void clicked();

protected:
    virtual bool IsUserAuthorized(const SecretMenuGate& gate) const = 0;

private:
    void Start() override;
};

} // namespace Zorbel::DevTools
