#pragma once

#include "service/api/Router.h"

namespace Zorbel::Service {

/// The one toothbrush of each profile, and the day on which its head was first used.
class Toothbrushes {
public:
    Toothbrushes(const Context& context, Router& router);

    /// An array of no or one toothbrush, in its wire form.
    Json OfProfile(Id profile);

private:
    HttpReply SetModel(const Call& call);
    HttpReply SetHead(const Call& call);
    HttpReply Head(const Call& call);

    Database& database_;
};

} // namespace Zorbel::Service
