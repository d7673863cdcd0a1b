/*
 * Joins the services and adds what spans several of them: the export of an account's data and the
 * seeding of accounts. A logged-in caller asks for the data, a code goes out as a link to the
 * account's address, and opening that link redeems the code and gives the export. Seeding goes
 * through the services' own Create and Store calls, so seeded values pass the same checks there as
 * uploaded ones. Export and SeedProfile open no transaction themselves; Seed and AccountData call
 * them inside theirs.
 */
#include "service/api/Backend.h"

#include "service/api/Calendar.h"
#include "service/storage/MessageOutbox.h"

namespace Zorbel::Service {
namespace {

// What a test sets off directly, rather than over HTTP, comes from a client of its own.
constexpr auto kTests = "tests";

// A seed marks an absent text by leaving it empty, while Parent wants null for it.
Json TextOrNull(const std::string& text) {
    return text.empty() ? Json() : Json(text);
}

} // namespace

Backend::Backend(Context context, const Credentials& credentials, MessageOutbox& outbox)
    : context_(std::move(context)), tokens_(context_), codes_(context_), router_(context_, credentials, tokens_),
      changes_(context_, router_), profiles_(context_, router_, changes_), toothbrushes_(context_, router_),
      brushings_(context_, router_, changes_), progress_(context_, router_, changes_),
      accounts_(context_, router_, profiles_, codes_, tokens_, outbox),
      logins_(router_, accounts_, profiles_, tokens_, codes_, outbox) {
    // The handler keeps a reference to the outbox, so the outbox must live as long as this object.
    router_.Add(Access::Account, "GET", "/v2/accounts/get_my_data/", [this, &outbox](const Call& call) {
        // The code's subject is the account id, which is how the link leads back to the account
        // without a login.
        const auto code = codes_.Issue(Codes::Purpose::Data, call.account, call.request.client);
        codes_.Send(outbox, {"data", accounts_.Address(call.account), "", context_.url() + "/data/" + code.token},
                    call.request.client);
        return Ok();
    });
    // Open to anyone, because the token in the path stands in for a login. Redeeming deletes the
    // code, so a second visit is refused.
    router_.Add(Access::Anyone, "GET", "/data/{token}", [this](const Call& call) {
        return Ok(Export(codes_.RedeemToken(Codes::Purpose::Data, call.path.Text("token"))));
    });
}

Json Backend::Export(Id account) {
    Json data = accounts_.Describe(account);
    // Taken by reference, so that the additions land in the reply itself.
    for (Json& profile : data["profiles"]) {
        const Id id = profile["id"];
        profile.update({{"toothbrushes", toothbrushes_.OfProfile(id)},
                        {"brushings", brushings_.OfProfile(id)},
                        {"progress", progress_.OfProfile(id)}});
    }
    return data;
}

SeededAccount Backend::Seed(const AccountSeed& seed) {
    SeededAccount seeded;
    context_.database.Transact([&] {
        // The third text is the parental email, which is the same as the account's own. The
        // members left out keep their defaults: no commercial opt-in, no country, and an address
        // that counts as proven.
        seeded.id = accounts_.Create(
            {TextOrNull(seed.email), TextOrNull(seed.phoneNumber), TextOrNull(seed.email), seed.parentalConsent});
        for (const ProfileSeed& profile : seed.profiles)
            seeded.profileIds.push_back(SeedProfile(seeded.id, profile));
        const Json login = logins_.LogIn(seeded.id);
        seeded.accessToken = login["access_token"];
        seeded.refreshToken = login["refresh_token"];
        seeded.loginReply = login.dump();
        seeded.magicLink = logins_.LoginMessage(seeded.id, kTests).link;
    });
    return seeded;
}

Id Backend::SeedProfile(Id account, const ProfileSeed& seed) {
    const Id profile = profiles_.Create(
        account,
        Fields({{"first_name", seed.name}, {"birthday", seed.birthday}, {"brushing_goal_time", seed.goalSeconds}}));
    if (!seed.picture.empty())
        profiles_.SetPicture(profile, seed.picture);
    // Counts down so that the oldest is stored first and ids rise with time: 3 brushings lie 180,
    // 120 and 60 seconds back. The differing times matter, since Store would take equal ones for a
    // single brushing sent again.
    for (int brushing = seed.brushings; brushing > 0; --brushing)
        brushings_.Store(account, profile,
                         Fields({{"datetime", Timestamp(context_.Now() - 60 * brushing)},
                                 {"duration", 120},
                                 {"goal_duration", 120},
                                 {"game", "zb"},
                                 {"coverage", 100}}));
    if (!seed.progress.empty())
        progress_.Store(
            account, profile,
            Fields({{"data", Json::parse(seed.progress)}, {"data_version", 0}, {"last_modified", context_.Now()}}));
    return profile;
}

std::string Backend::MagicLink(Id account) {
    std::string link;
    context_.database.Transact([&] { link = logins_.LoginMessage(account, kTests).link; });
    return link;
}

void Backend::GiveConsent(Id account) {
    context_.database.Transact([&] { accounts_.GiveConsent(account); });
}

std::string Backend::AccountData(Id account) {
    std::string data;
    // One transaction around the whole export, which takes many queries.
    context_.database.Transact([&] { data = Export(account).dump(); });
    return data;
}

} // namespace Zorbel::Service
