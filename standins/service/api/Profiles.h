#pragma once

#include "service/api/ChangeLists.h"

namespace Zorbel::Service {

/// The children of an account and their pictures. An account never loses its last profile; the oldest is the owner's.
class Profiles {
public:
    Profiles(const Context& context, Router& router, ChangeLists& changes);

    /// Takes "first_name" and the optional "birthday" and "brushing_goal_time".
    Id Create(Id account, const Fields& fields);
    void SetPicture(Id profile, const std::string& image);

    /// The account's profiles in their wire form, the owner's first.
    Json OfAccount(Id account);

private:
    /// The optional "birthday", refused when no child or parent could have been born on it.
    Json Birthday(const Fields& fields) const;
    Json Describe(Id profile);
    HttpReply Edit(const Call& call);
    HttpReply Delete(const Call& call);
    HttpReply Picture(const Call& call);

    const Context& context_;
    Database& database_;
    ChangeLists& changes_;
};

} // namespace Zorbel::Service
