/*
 * Reads the length and seed of the soak tests from the environment, and gives them a search for
 * secrets in a log and a way to spoil data. Mutate() lists the values of a parsed document through
 * CollectValues() and overwrites one; other input is damaged as plain bytes.
 */
#include "soak/Soak.h"

#include "platform/data/Json.h"

#include <gtest/gtest.h>

namespace Zorbel::Testing {
namespace {

// Lists a container before its contents, so the root can be drawn too: {"a": [1, 2]} gives four
// pointers. They point into `json` and hold until its structure changes.
void CollectValues(data::Json& json, std::vector<data::Json*>& values) {
    values.push_back(&json);
    if (json.is_structured()) {
        for (data::Json& inner : json)
            CollectValues(inner, values);
    }
}

} // namespace

int SoakLength(int brief, int full) {
    const int thousandths = qEnvironmentVariableIntValue("ZORBEL_SOAK_LENGTH");
    // Rounds up, so a small share still runs: 5 thousandths of 300 give 2. An unset or unreadable
    // variable counts as 0 and selects `brief`.
    return thousandths > 0 ? std::max(1, (full * thousandths + 999) / 1000) : brief;
}

quint32 SoakSeed() {
    return std::max(1, qEnvironmentVariableIntValue("ZORBEL_SOAK_SEED"));
}

void ExpectNoSecrets(const QString& log, const Service::LocalService& service, const QString& dataFolder) {
    std::set<std::string> secrets;
    for (auto& request : service.Requests())
        secrets.insert({request.headers["x-access-token"], request.headers["x-client-sig"]});
    for (const auto& message : service.Outbox())
        secrets.insert({message.code, message.link.substr(message.link.find_last_of("/=") + 1)});
    const data::Json settings = data::ReadJsonFile(dataFolder + "/settings.json");
    for (const char* key : {"backend.clientSecret", "backend.keyPiece1", "backend.keyPiece2"})
        secrets.insert(settings.value(key, ""));
    // Missing settings come in as an empty string, which every text contains.
    secrets.erase("");

    const QByteArray text = log.toUtf8();
    // An empty log would pass the search without proving anything.
    ASSERT_FALSE(text.isEmpty());
    for (const std::string& secret : secrets)
        EXPECT_FALSE(text.contains(secret.c_str())) << "the log holds " << secret;
}

QByteArray Mutate(QByteArray bytes, engine::Random& random) {
    static const auto kOddities = data::Json::parse(R"([null, true, 0, -1, 2147483647, 9223372036854775807, 1e300, 0.5,
        "", "../..", "{0}{", "9999-99-99T99:99:99+9999", "<b>", [], [null], [[]], {}, {"a": null}])");

    // With exceptions off, input that is not JSON comes back as discarded.
    auto json = data::Json::parse(bytes.toStdString(), nullptr, false);
    if (!json.is_discarded() && random.Range(0, 4) > 0) {
        std::vector<data::Json*> values;
        CollectValues(json, values);
        *random.Pick(values) = random.Pick(kOddities);
        return data::Dump(json);
    }
    const int place = random.Range(0, static_cast<int>(bytes.size()));
    // Cuts the bytes short or replaces one: "abcdef" at place 2 becomes "ab", or "ab", a random
    // byte and "def".
    return random.Range(0, 2) ? bytes.left(place) : bytes.replace(place, 1, QByteArray(1, char(random.Range(0, 256))));
}

} // namespace Zorbel::Testing
