/*
 * Keeps the accounts table: it creates and finds accounts, describes them to the game, and handles
 * parental consent. The constructor registers the HTTP routes, whose handlers call the same
 * methods that other parts of the service can call directly. Consent takes two requests:
 * `AskForConsent` issues a code and sends a link, and opening that link redeems its token and sets
 * the flag. Phone numbers are compared in the form that `NormalPhoneNumber` gives, with allowances
 * for national and international spelling.
 */
#include "service/api/Accounts.h"

#include "service/api/Calendar.h"
#include "service/api/Codes.h"
#include "service/api/Profiles.h"
#include "service/api/Tokens.h"
#include "service/storage/MessageOutbox.h"

namespace Zorbel::Service {
namespace {

constexpr auto kConsentPage = R"html(<!doctype html>
<html lang="en"><meta charset="utf-8"><title>Zorbel</title>
<body style="font: 1.2em sans-serif; text-align: center; margin: 20vh 2em">
<h1>Thank you!</h1><p>Your consent is recorded. The parents' area of Zorbel is now open.</p>
</body></html>
)html";

std::optional<Id> IdOf(const std::optional<Json>& row) {
    return row ? std::optional(row->at("id").get<Id>()) : std::nullopt;
}

/// The calling codes of the countries that the game is sold in.
const std::map<std::string, std::string, std::less<>> kCallingCodes{
    {"AU", "61"}, {"CA", "1"},  {"CN", "86"}, {"FR", "33"}, {"GB", "44"},
    {"IN", "91"}, {"NZ", "64"}, {"RU", "7"},  {"US", "1"},
};

/// Without the one leading "0" with which many countries begin a number dialled at home.
std::string_view WithoutTrunkPrefix(std::string_view national) {
    // Takes off one zero at most: "0612345678" becomes "612345678", and "00612" becomes "0612".
    return national.starts_with('0') ? national.substr(1) : national;
}

/// Whether `international` is `national` with a calling code: that of `country`, or any when it is unknown.
bool WithCallingCode(std::string_view international, std::string_view national, const Json& country) {
    // With the country "FR", the national "0612345678" is tried as "+33612345678". Without a
    // country each code in the table gets its turn; a country that the table does not list matches
    // nothing.
    for (const auto& [region, code] : kCallingCodes) {
        if ((country.is_null() || country == region) &&
            international == '+' + code + std::string(WithoutTrunkPrefix(national)))
            return true;
    }
    return false;
}

// Both numbers are expected in normal form. Two national ones may differ by the leading zero, and
// a national and an international one are compared by way of the country's calling code.
bool SameNumber(const std::string& stored, const std::string& typed, const Json& country) {
    if (stored == typed)
        return true;
    if (!stored.starts_with('+') && !typed.starts_with('+'))
        return WithoutTrunkPrefix(stored) == WithoutTrunkPrefix(typed);
    // Only two international numbers can still have the same beginning here, and as they are not
    // equal they are different numbers.
    if (stored.starts_with('+') == typed.starts_with('+'))
        return false;
    return stored.starts_with('+') ? WithCallingCode(stored, typed, country) : WithCallingCode(typed, stored, country);
}

} // namespace

Accounts::Accounts(const Context& context, Router& router, Profiles& profiles, Codes& codes, Tokens& tokens,
                   MessageOutbox& outbox)
    : context_(context), database_(context.database), profiles_(profiles), codes_(codes), tokens_(tokens),
      outbox_(outbox) {
    constexpr auto kAccount = "/v3/accounts/{account}/";
    router.Add(Access::Account, "GET", kAccount, [this](const Call& call) { return Ok(Describe(call.account)); });
    router.Add(Access::Account, "DELETE", kAccount, [this](const Call& call) {
        database_.Run("DELETE FROM accounts WHERE id = ?", {call.account});
        return Ok();
    });
    // The game takes this for a trustworthy present time, and dates its daily reward by it.
    router.Add(Access::Account, "GET", "/v5/accounts/{account}/last_connection/", [this](const Call&) {
        // Takes the service's clock, which the options can replace, so the game's idea of the
        // present moves with it.
        return Ok({{"last_connection", Timestamp(context_.Now())}});
    });
    router.Add(Access::Account, "POST", "/v4/accounts/{account}/coppa_email/", [this](const Call& call) {
        AskForConsent(call.account, call.request.client);
        return Ok();
    });
    // Open to anyone because whoever follows the link from a message has no access token; the
    // token in the path tells which account is meant.
    router.Add(Access::Anyone, "GET", "/consent/{token}", std::bind_front(&Accounts::OpenConsentLink, this));
}

Id Accounts::Create(const Parent& parent) {
    return database_.Insert(
        "INSERT INTO accounts (email, phone_number, parental_email, parental_consent, commercial_opt_in, country, "
        "proven) VALUES (?, ?, ?, ?, ?, ?, ?)",
        {parent.email, parent.phoneNumber, parent.parentalEmail, parent.parentalConsent, parent.commercialOptIn,
         parent.country, parent.proven});
}

std::optional<Id> Accounts::WithEmail(const std::string& email) {
    return IdOf(database_.First("SELECT id FROM accounts WHERE email = ?", {email}));
}

// Expects a number already in normal form. The exact match is tried first; failing that, all
// accounts with a number are gone through, and the first that `SameNumber` accepts wins.
std::optional<Id> Accounts::WithPhoneNumber(const std::string& phoneNumber) {
    if (const auto exact = IdOf(database_.First("SELECT id FROM accounts WHERE phone_number = ?", {phoneNumber})))
        return exact;
    for (const Json& row :
         database_.Run("SELECT id, phone_number, country FROM accounts WHERE phone_number NOT NULL")) {
        const auto& asStored = row["phone_number"].get_ref<const std::string&>();
        const std::string stored = NormalPhoneNumber(asStored);
        if (!SameNumber(stored, phoneNumber, row["country"]))
            continue;
        // Stores the normal form, so that the exact query can find it next time. A stored "06 12
        // 34 56 78" becomes "0612345678"; the calling code is not added, even if the caller gave
        // one.
        if (stored != asStored)
            database_.Run("UPDATE accounts SET phone_number = ? WHERE id = ?", {stored, row["id"]});
        return row["id"].get<Id>();
    }
    return std::nullopt;
}

// Only for an account that has a phone number, as a null cannot be converted to a string.
std::string Accounts::PhoneNumber(Id account) {
    return NormalPhoneNumber(Row(account)["phone_number"].get<std::string>());
}

// Keeps the digits and settles how an international number begins: "+33 6 12" and "0033 6 12" both
// become "+33612", while "06 12" becomes "0612". Input without any digit or plus gives an empty
// string.
std::string NormalPhoneNumber(std::string_view typed) {
    std::string digits;
    std::ranges::copy_if(typed, std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    // Looks past spaces and punctuation, so that "(+33) 6 12" counts as international too.
    if (const auto first = typed.find_first_not_of(" -.()"); first != std::string_view::npos && typed[first] == '+')
        return '+' + digits;
    return digits.starts_with("00") ? '+' + digits.substr(2) : digits;
}

// Adds an "address" column to the stored ones: the parental e-mail if there is one, else the
// account's e-mail, else its phone number. It throws when the account is gone, so callers can use
// the row without testing it.
Json Accounts::Row(Id account) {
    auto row = database_.First(
        "SELECT *, coalesce(parental_email, email, phone_number) AS address FROM accounts WHERE id = ?", {account});
    if (!row)
        throw Refusal(404, ErrorId::NoAccountRegistered, "This account no longer exists");
    return std::move(*row);
}

Json Accounts::Describe(Id account) {
    const Json row = Row(account);
    const Json profiles = profiles_.OfAccount(account);
    return {
        {"id", account},
        {"email", row["email"]},
        {"phone_number", row["phone_number"]},
        {"owner_profile_id", profiles.at(0)["id"]},
        {"commercial_opt_in", row["commercial_opt_in"] == 1},
        {"deleted_account", false},
        {"parental_consent", row["parental_consent"] == 1},
        {"parental_email", row["parental_email"]},
        {"profiles", profiles},
    };
}

std::string Accounts::Address(Id account) {
    return Row(account)["address"];
}

void Accounts::AskForConsent(Id account, const std::string& client) {
    if (Row(account)["parental_consent"] == 1)
        throw Refusal(400, ErrorId::AccountAlreadyHasParentalConsent, "Consent was given already");
    // The code comes first because the link in the message is built from its token.
    const auto code = codes_.Issue(Codes::Purpose::Consent, account, client);
    codes_.Send(outbox_, {"consent", Address(account), "", context_.url() + "/consent/" + code.token}, client);
}

void Accounts::GiveConsent(Id account) {
    // The returned id shows whether a row was there at all. Consent that was given before is
    // simply set again and is no error.
    if (!database_.First("UPDATE accounts SET parental_consent = 1 WHERE id = ? RETURNING id", {account}))
        throw Refusal::NotFound("account");
}

// Takes effect once per account. A parental e-mail other than the account's own, letter case
// aside, is erased and its consent withdrawn. If none is set, the consent is compared by the
// account's e-mail and stands; with neither address, the comparison yields null and the consent
// becomes 0.
void Accounts::Prove(Id account) {
    // Values before the update: a consent asked of the account's own address stands, as whoever gave it reads its mail.
    const auto proven = database_.First(
        "UPDATE accounts SET proven = 1, "
        "parental_email = iif(parental_email = email COLLATE NOCASE, parental_email, NULL), "
        "parental_consent = iif(ifnull(parental_email, email) = email COLLATE NOCASE, parental_consent, 0) "
        "WHERE id = ? AND proven = 0 RETURNING id",
        {account});
    // No row means that the account was proven already or does not exist. Leaving here keeps a
    // later call from ending the logins made since.
    if (!proven)
        return;
    tokens_.EndLogins(account);
    codes_.Withdraw(account);
}

HttpReply Accounts::OpenConsentLink(const Call& call) {
    // Redeeming yields the account that the token was issued for, so the page is returned only
    // after the consent has been recorded.
    GiveConsent(codes_.RedeemToken(Codes::Purpose::Consent, call.path.Text("token")));
    return {.body = kConsentPage, .contentType = "text/html"};
}

} // namespace Zorbel::Service
