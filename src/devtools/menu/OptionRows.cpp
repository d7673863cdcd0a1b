/*
 * Turns the options bound in a container into rows of the secret menu and keeps their text
 * current. The list presenter picks a blueprint by the option's type and binds that one option in
 * the row's own container, where the row's presenter finds it. Title and value are set only in the
 * virtual Refresh(), which reads the option again on creation, when visibility or language
 * changes, and after a step.
 */
#include "devtools/options/GlobalOptions.h"
#include "foundation/localization/Language.h"
#include "platform/engine/nodes/Node.h"

#include <QRegularExpression>

namespace Zorbel::DevTools {
namespace {

/// Styled text in which nothing but the size tags is markup.
QString Styled(const QString& title) {
    // Matches the tags in their escaped form, as toHtmlEscaped() runs first. "Counter
    // <size=25>(small)</size>" keeps its words, with "(small)" in font size 2; the number itself
    // is dropped.
    static const QRegularExpression remark("&lt;size=\\d+&gt;(.*?)&lt;/size&gt;");
    return title.toHtmlEscaped().replace(remark, " <font size=\"2\">\\1</font>");
}

/// A value in the player's language: "On", "Off", "Default (...)" and "10 s" have words in each; names stay.
QString Translated(const QString& value, const Vantrel::ICurrentLanguageProvider& languages) {
    static const QRegularExpression byDefault("^Default \\((.+)\\)$");
    static const QRegularExpression seconds("^(\\d+) s$");
    if (value == "On" || value == "Off")
        return languages.GetTranslation("option/" + value.toLower());
    // "Default (10 s)" yields "10 s", which the inner call translates before it is put into the
    // text for the default.
    if (const auto match = byDefault.match(value); match.hasMatch())
        return languages.Translate("option/default", {Translated(match.captured(1), languages)});
    if (const auto match = seconds.match(value); match.hasMatch())
        return languages.Translate("option/seconds", {match.captured(1)});
    return value;
}

/// Steps again and again, ever faster, while a button is held.
class HoldToRepeat {
public:
    // Starts afresh, so the first repeat again takes a wait of more than 0.5, however fast the
    // last hold had become.
    void Press(std::function<void()> step) { *this = HoldToRepeat(std::move(step)); }
    void Release() { step_ = nullptr; }

    void Tick(float deltaTime) {
        if (!step_ || (sinceLastStep_ += deltaTime) <= interval_)
            return;
        sinceLastStep_ = 0;
        // The waits shrink from 0.5 to 0.45, 0.4 and so on, and after about ten steps stay at
        // 0.025. A tick makes one step at most, so slow frames limit the pace.
        interval_ = std::max(interval_ - 0.05f, 0.025f);
        step_();
    }

    explicit HoldToRepeat(std::function<void()> step = {}) : step_(std::move(step)) {}

private:
    std::function<void()> step_;
    float sinceLastStep_ = 0;
    float interval_ = 0.5f;
};

} // namespace

/// A row. Its title is read anew whenever the menu is shown.
class TextOptionPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QString, title)
    /// The title's first words, for the names of the row's controls.
    ZORBEL_PROPERTY(QString, key)

protected:
    void Created() override {
        // Taken from the untranslated title and set only once, so the controls keep their names in
        // any language: "Counter <size=25>(small)</size>" gives "Counter", and "Debug mode" gives
        // "Debugmode".
        static const QRegularExpression rest("[<?:].*|\\W");
        key.Set(option_->Title().remove(rest));
        Refresh();
        On(&QQuickItem::visibleChanged, [this] { Refresh(); });
        // The current language comes first on subscribing, and Refresh() has just shown it.
        languages_->CurrentLanguage().Skip(1).Subscribe(Life(), [this](Vantrel::Language) { Refresh(); });
    }
    virtual void Refresh() {
        const QString textId = option_->TitleTextId();
        title.Set(textId.isEmpty() ? Styled(option_->Title()) : languages_->GetTranslation(textId).toHtmlEscaped());
    }

    engine::Injected<IOption> option_{this};
    engine::Injected<Vantrel::ICurrentLanguageProvider> languages_{this};
};

class ActionOptionPresenter : public TextOptionPresenter {
    Q_OBJECT

Q_SIGNALS:
    void clicked();

private:
    void Start() override {
        // The cast throws for any other kind of option; OptionListPresenter gives this row only to
        // an IActionOption.
        On(&ActionOptionPresenter::clicked, [this] { dynamic_cast<IActionOption&>(*option_).Perform(); });
    }
};

class ValueListOptionPresenter : public TextOptionPresenter {
    Q_OBJECT
    ZORBEL_PROPERTY(QString, value)

Q_SIGNALS:
    void clicked(bool forwards);
    void held(bool forwards, bool down);

private:
    void Start() override {
        Option().OnValueChanged().Subscribe(Life(), [this] { Refresh(); });
        On(&ValueListOptionPresenter::clicked, [this](bool forwards) { Step(forwards); });
        On(&ValueListOptionPresenter::held, [this](bool forwards, bool down) {
            down ? repeat_.Press([=, this] { Step(forwards); }) : repeat_.Release();
        });
        EachFrame([this](float deltaTime) { repeat_.Tick(deltaTime); });
    }

    // The base class calls this too, so a new language translates the value along with the title.
    void Refresh() override {
        TextOptionPresenter::Refresh();
        value.Set(Translated(Option().ToString(), *languages_));
    }

    void Step(bool forwards) {
        forwards ? Option().Next() : Option().Previous();
        Refresh();
    }

    IValueListOption& Option() const { return dynamic_cast<IValueListOption&>(*option_); }

    HoldToRepeat repeat_;
};

/// Makes a row under `rows` for every option that its container offers.
class OptionListPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QQuickItem*, rows)
    ZORBEL_PROPERTY(bool, showGlobalOptions, true)

    static constexpr char kGlobal[] = "Global";

    void Install(di::Container& container) override {
        // The id keeps these out of the plain ResolveAll(), so that they can come last or be left
        // out.
        container.Bind<LanguageOption>().As<IOption>().WithId(kGlobal);
        container.Bind<DebugLoggerOption>().As<IOption>().WithId(kGlobal);
        container.Bind<BuildInformationOption>().As<IOption>().WithId(kGlobal);
    }

    void Created() override {
        AddRows(Scope().ResolveAll<IOption>());
        if (showGlobalOptions())
            AddRows(Scope().ResolveAll<IOption>(kGlobal));
    }

    void AddRows(const std::vector<IOption*>& options) {
        for (IOption* option : options) {
            // The value list is asked for first, so an option that was both kinds would get the
            // two buttons.
            const char* blueprint = dynamic_cast<IValueListOption*>(option) ? "devtools/menu/ValueListOptionRow.qml"
                                    : dynamic_cast<IActionOption*>(option)  ? "devtools/menu/ActionOptionRow.qml"
                                                                            : "devtools/menu/TextOptionRow.qml";
            Instantiate(blueprint, rows(), [option](di::Container& row) { row.BindInstance(*option); });
        }
    }
};

ZORBEL_QML_TYPE(TextOptionPresenter);
ZORBEL_QML_TYPE(ActionOptionPresenter);
ZORBEL_QML_TYPE(ValueListOptionPresenter);
ZORBEL_QML_TYPE(OptionListPresenter);

} // namespace Zorbel::DevTools

#include "OptionRows.moc"
