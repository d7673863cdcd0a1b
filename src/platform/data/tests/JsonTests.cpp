#include "platform/data/Json.h"

#include <gmock/gmock.h>

namespace {

DATA_ENUM(Fruit, Apple, Pear = 10, Plum, Rotten = -1, );

struct Basket {
    QString owner = "nobody";
    std::vector<Fruit> fruit;
    std::optional<qint64> id;
    DATA_FIELDS(owner, fruit, id)
};

TEST(Enum, KnowsNamesAcrossExplicitValues) {
    EXPECT_EQ(data::EnumName(Fruit::Plum), "Plum");
    EXPECT_EQ(data::EnumName(Fruit{5}), "5");
    EXPECT_EQ(data::EnumFromName<Fruit>(u"Rotten"), Fruit::Rotten);
    EXPECT_EQ(data::EnumFromName<Fruit>(u"plum"), std::nullopt);
    EXPECT_THAT(data::EnumValues<Fruit>(), testing::ElementsAre(Fruit::Apple, Fruit::Pear, Fruit::Plum, Fruit::Rotten));
}

TEST(Json, ARecordKeepsItsOrderNullsAndDefaults) {
    const auto basket = data::Deserialize<Basket>(R"({"extra": 1, "fruit": ["Pear", 11], "owner": null})");
    EXPECT_EQ(data::Serialize(basket), R"({"owner":"nobody","fruit":["Pear","Plum"],"id":null})");
}

TEST(Json, BadTextIsAnErrorThatDoesNotQuoteIt) {
    for (const QByteArray& text :
         {QByteArray(R"({"owner": "secret)"), QByteArray(R"({"id": "secret"})"), QByteArray(R"({"id": 1e300})"),
          QByteArray("[]"), QByteArray(), QByteArray(100'000, '[')}) {
        EXPECT_THAT([&] { data::Deserialize<Basket>(text); },
                    testing::ThrowsMessage<data::JsonError>(testing::Not(testing::HasSubstr("secret"))));
    }
}

} // namespace
