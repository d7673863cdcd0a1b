#pragma once

#include "service/api/Router.h"

namespace Zorbel::Service {

class Codes;
class MessageOutbox;
class Profiles;
class Tokens;

/// Who an account belongs to. Absent texts are null.
struct Parent {
    Json email{};
    Json phoneNumber{};
    Json parentalEmail{};
    bool parentalConsent = false;
    bool commercialOptIn = false;
    Json country{}; ///< Two letters, as the device names its region: its calling code may go with a national number.
    bool proven = true; ///< Whether whoever made the account has shown that the address is theirs.
};

/// A phone number as it is compared and stored: its digits, after a "+" when they begin with a calling code.
std::string NormalPhoneNumber(std::string_view typed);

/// The parents' accounts and their consent.
class Accounts {
public:
    Accounts(const Context& context, Router& router, Profiles& profiles, Codes& codes, Tokens& tokens,
             MessageOutbox& outbox);

    /// The caller gives the new account its first profile.
    Id Create(const Parent& parent);
    std::optional<Id> WithEmail(const std::string& email);
    /// The account of a number in its normal form. It finds one stored as earlier versions stored numbers, as typed
    /// and without a calling code, and stores that one in the normal form; it finds a number typed with or without
    /// the calling code of the account's country, or of any country for an account that has none. The number stays
    /// as it was typed at sign-up: the game compares it with its own.
    std::optional<Id> WithPhoneNumber(const std::string& phoneNumber);
    /// The number that the account was made with, in its normal form: where its SMS codes go.
    std::string PhoneNumber(Id account);

    /// The wire form, without tokens. Refuses an account that was deleted.
    Json Describe(Id account);
    /// Where messages for the parent go.
    std::string Address(Id account);

    void AskForConsent(Id account, const std::string& client);
    void GiveConsent(Id account);
    /// A login by a code sent to the account's address shows that the address is the caller's. The first such proof
    /// ends every login before it, and a parent's address and consent given before it elsewhere than at the account's
    /// address, with the links sent there: the account is the address's owner's from then on.
    void Prove(Id account);

private:
    Json Row(Id account);
    HttpReply OpenConsentLink(const Call& call);

    const Context& context_;
    Database& database_;
    Profiles& profiles_;
    Codes& codes_;
    Tokens& tokens_;
    MessageOutbox& outbox_;
};

} // namespace Zorbel::Service
