/*
 * Tests the tables, the choice and saving of language and country, and labels on a running stage.
 * The `Locale` tests build managers by hand over a fake device and preferences in memory, so that
 * a second manager on the same preferences acts as a restart. The `Labels` tests load one
 * blueprint, find its items by name, and check text, size and bindings as the language or a stream
 * changes.
 */
#include "foundation/localization/LocaleManagers.h"
#include "foundation/localization/LocalizationTable.h"
#include "foundation/localization/LocalizedTextItem.h"
#include "foundation/localization/tests/LocalizedStage.h"
#include "foundation/text/TextBindings.h"
#include "platform/rx/Subject.h"

#include <QTemporaryDir>

namespace Vantrel {
namespace {

class Locale : public testing::Test {
protected:
    // The rows hold one of each kind of gap: a column that names no language, and a row that ends
    // before its English cell. The mixed case of the header shows that language names match in
    // either case.
    Locale() { texts.ImportRows({{"Table", "fra", "Klingon", "ENG"}, {"yes", "oui", "HIja", "yes"}, {"no", "non"}}); }

    LanguageManager StartLanguages() { return {system, config, texts, voices, prefs}; }
    QString Saved(const char* key) const { return prefs.GetString(key, {}); }

    FakeDevice device;
    InMemoryPrefs prefs;
    LocalizationConfig config;
    LocalizationTextTable texts;
    LocalizationAudioTable voices;
    // Members are built in the order of declaration, so this stays below the config, preferences
    // and device that it takes, and above `system`, which takes it.
    CountryManager countries{config, prefs, device};
    SystemLocaleInfoProvider system{countries, device};
};

TEST_F(Locale, AMissNamesWhatIsMissing) {
    EXPECT_EQ(texts.Get("yes", Language::ENG), "yes");
    // Neither the id nor the language exists here, and the id is the one reported.
    EXPECT_EQ(texts.Get("maybe", Language::RUS), "INVALID_ID");
    EXPECT_EQ(texts.Get("yes", Language::RUS), "INVALID_LANG");
    EXPECT_EQ(texts.Get("no", Language::ENG), "INVALID TRAD");
}

TEST_F(Locale, StartsInTheSavedLanguageElseTheDevicesElseTheDefault) {
    // A saved name counts only if it matches exactly: "eng" is passed over for the device's
    // French, and so is "SPA". With nothing saved and a Russian device, the default remains.
    const std::tuple<QString, QLocale::Language, Language> cases[] = {{"ENG", QLocale::French, Language::ENG},
                                                                      {"eng", QLocale::French, Language::FRA},
                                                                      {"SPA", QLocale::French, Language::FRA},
                                                                      {"", QLocale::Russian, Language::ENG}};
    for (const auto& [saved, spoken, expected] : cases) {
        prefs.SetString("preferredLanguage", saved);
        device.locale = QLocale(spoken);
        EXPECT_EQ(StartLanguages().CurrentLanguage().Value(), expected) << saved.toStdString();
        // Starting writes nothing back, so even a saved name that was passed over stays as it was.
        EXPECT_EQ(Saved("preferredLanguage"), saved);
    }
}

TEST_F(Locale, SavesOnlyAChangeOfLanguageAndStepsAroundNone) {
    LanguageManager languages = StartLanguages();
    // The fake device speaks English, so this is the current language already and nothing is
    // saved.
    languages.SetLanguage(Language::ENG);
    EXPECT_EQ(Saved("preferredLanguage"), "");
    languages.SetPreviousLanguage();
    // The steps back go from English by way of French to Russian, around the end of the list and
    // past `NONE`. The step forward below crosses the same gap to French.
    languages.SetPreviousLanguage();
    EXPECT_EQ(Saved("preferredLanguage"), "RUS");
    languages.SetNextLanguage();
    EXPECT_EQ(languages.CurrentLabel(), "FR");
}

TEST_F(Locale, TheCountryIsTheSavedOneElseTheDevicesElseTheDefault) {
    EXPECT_EQ(system.GetSystemRegionEnum(), Region::US);
    // `countries` was built before this and stays at US; only a manager built afterwards starts in
    // NZ. That is why changing to "US" below saves nothing.
    device.region = "NZ";
    EXPECT_EQ(CountryManager(config, prefs, device).CurrentCountry().Value(), "NZ");
    countries.ChangeCountry("US");
    EXPECT_EQ(Saved("preferredCountry"), "");
    // Codes are compared by case, so "us" is a change and is saved, yet it matches no supported
    // region. The next manager takes it ahead of the device's NZ.
    countries.ChangeCountry("us");
    EXPECT_EQ(system.GetSystemRegionEnum(), Region::UNSUPPORTED);
    EXPECT_EQ(CountryManager(config, prefs, device).CurrentCountry().Value(), "us");
}

TEST(LocalizationTables, AVoicedTextHasAClipAndEnglishStandsInForAMissingLanguage) {
    const QTemporaryDir folder;
    QFile file(folder.filePath("texts.json"));
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write(R"({"go": {"en": "Go", "fr": "Va", "voice": true}, "mute": {"en": "Hush"}})");
    // Closing writes out what is buffered, so that `Load` finds the whole text.
    file.close();
    const auto voices = LocalizationTables::Load(folder.path()).voices;
    EXPECT_EQ(voices.Get("go", Language::FRA).id, "voices/fr/go.ogg");
    // No entry has a Russian text, so the voices have no Russian column and the English clip is
    // used. "mute" has a text but no voice flag, so not even English has a clip for it.
    EXPECT_EQ(voices.Get("go", Language::RUS).id, "voices/en/go.ogg");
    EXPECT_FALSE(voices.Get("mute", Language::ENG).IsSet());
}

class Labels : public LocalizedStage {
protected:
    // The name must belong to an item in Labels.qml, as the result is dereferenced at once.
    LocalizedTextItem& Label(const char* name) { return *screen.findChild<LocalizedTextItem*>(name); }

    engine::Node& screen = Show<engine::Node>("foundation/localization/tests/Labels.qml");
};

TEST_F(Labels, FollowTheLanguageAndTheirValues) {
    auto& label = Label("free");
    EXPECT_EQ(label.text().toStdString(), "Hello, <b>Zoé</b>: 1000000!");
    Speak(Language::FRA);
    label.SetReplacements({"Zoé", 2});
    label.upperCase.Set(true);
    // The opening quote stays because the French text has no closing one, and only a pair is
    // stripped.
    EXPECT_EQ(label.text().toStdString(), "\"SALUT, ZOÉ : 2 !");
}

TEST_F(Labels, StayInsideTheSizeTheyAreGivenAndTakeTheRest) {
    // Both heights are taken in English, before the loop, as the measure for the longer or taller
    // texts.
    const qreal oneLine = Label("column").height();
    const qreal freeHeight = Label("free").height();
    for (const Language language : {Language::RUS, Language::CHI}) {
        Speak(language);
        Step();
        EXPECT_LE(Label("boxed").property("contentWidth").toReal(), 400);
        EXPECT_LE(Label("boxed").property("contentHeight").toReal(), 120);
        // The label in the column has to wrap to more than two lines, while the free one stays on
        // a single line and grows in width instead.
        EXPECT_GT(Label("column").height(), 2 * oneLine);
        EXPECT_LT(Label("free").height(), 1.5 * freeHeight);
        EXPECT_NEAR(Label("free").width(), Label("free").property("contentWidth").toReal(), 2);
        EXPECT_FALSE(Label("oneLine").label()->property("truncated").toBool());
    }
    Speak(Language::ENG);
    Step();
    EXPECT_EQ(Label("column").height(), oneLine);
}

TEST_F(Labels, ShowAStreamOfNumbersUntilTheBindingIsDisposed) {
    QObject& label = *screen.findChild<QObject*>("plain");
    rx::Subject<int> counts;
    auto binding = SubscribeToGlyphon(counts, label);
    // A subject holds no value to replay, so the blueprint's text stays until the first `OnNext`.
    EXPECT_EQ(label.property("text").toString().toStdString(), "from the blueprint 0");
    for (const auto& [count, shown] : {std::pair{0, "0"}, {42, "42"}, {-3, "-3"}}) {
        counts.OnNext(count);
        // Changes what the blueprint's own binding reads. Were that binding still alive, it would
        // write over the number from the stream.
        label.setProperty("source", count + 1);
        EXPECT_EQ(label.property("text").toString().toStdString(), shown)
            << "the stream, not the blueprint's binding, has the label";
    }
    binding.Dispose();
    counts.OnNext(7);
    EXPECT_EQ(label.property("text").toString().toStdString(), "-3");
}

TEST_F(Labels, CanFollowAnInputFieldAndEachFollowerHearsItsTextFirst) {
    QObject& input = *screen.findChild<QObject*>("input");
    auto& label = Label("boxed");
    // Without an id the label leaves its text to others; with one, the next refresh would
    // overwrite the stream's value.
    label.SetId({});
    const auto length = [](const QString& text) { return text.size(); };
    auto binding = SubscribeToGlyphon(OnValueChangedAsObservable<QString>(input).Select(length), label);
    // The subscriber gets the current text at once: the field starts with one character, hence
    // "1".
    EXPECT_EQ(label.text(), "1");
    input.setProperty("text", "ab");
    EXPECT_EQ(label.text(), "2");

    QStringList heard;
    auto second = OnValueChangedAsObservable<QString>(input).Subscribe([&](const QString& text) { heard << text; });
    // A late follower hears the current text, not the "1"-character one before it.
    EXPECT_EQ(heard, QStringList{"ab"});
    binding.Dispose();
    input.setProperty("text", "abc");
    EXPECT_EQ(label.text(), "2");
    // Disposing of one follower leaves the other connected.
    EXPECT_EQ(heard, QStringList({"ab", "abc"}));
    second.Dispose();
    input.setProperty("text", "abcd");
    EXPECT_EQ(heard.size(), 2);
}

} // namespace
} // namespace Vantrel
