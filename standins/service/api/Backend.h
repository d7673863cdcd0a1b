/*
 * Holds every service in one object: requests enter through Handle and reach the services by the
 * router, while the other public operations call the services directly.
 */
#pragma once

#include "service/api/Accounts.h"
#include "service/api/Brushings.h"
#include "service/api/Codes.h"
#include "service/api/GameProgress.h"
#include "service/api/Logins.h"
#include "service/api/Profiles.h"
#include "service/api/Tokens.h"
#include "service/api/Toothbrushes.h"

namespace Zorbel::Service {

/// All endpoints put together, with the operations that span several of them. Safe to call from any thread.
class Backend {
public:
    Backend(Context context, const Credentials& credentials, MessageOutbox& outbox);
    // The services refer to one another and the router's handlers hold this object's address, so a
    // copy would work on the original's members.
    Backend(const Backend&) = delete;

    HttpReply Handle(const HttpRequest& request) { return router_.Handle(request); }
    std::vector<Endpoint> Endpoints() const { return router_.Endpoints(); }

    SeededAccount Seed(const AccountSeed& seed);
    std::string MagicLink(Id account);
    void GiveConsent(Id account);
    std::string AccountData(Id account);

private:
    Id SeedProfile(Id account, const ProfileSeed& seed);
    Json Export(Id account);

    // Members are initialised in this order, so each one stands below those that its constructor
    // is given.
    Context context_;
    Tokens tokens_;
    Codes codes_;
    Router router_;
    ChangeLists changes_;
    Profiles profiles_;
    Toothbrushes toothbrushes_;
    Brushings brushings_;
    GameProgress progress_;
    Accounts accounts_;
    Logins logins_;
};

} // namespace Zorbel::Service
