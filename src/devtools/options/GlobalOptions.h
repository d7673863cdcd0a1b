/*
 * Lets menu rows step through the languages, switch the on-screen console and show the build. The
 * options keep no value of their own: they hold references and ask on each call, so what they
 * refer to must outlive them.
 */
#pragma once

#include "core/diagnostics/BuildInformation.h"
#include "devtools/menu/Option.h"
#include "foundation/console/DebugCanvasView.h"
#include "foundation/localization/Language.h"
#include "foundation/text/Format.h"

// The three options at the end of every secret menu.

namespace Zorbel::DevTools {

class LanguageOption : public IValueListOption {
public:
    explicit LanguageOption(Vantrel::ICurrentLanguageProvider& language) : language_(language) {}

    QString Title() const override { return "Language"; }
    void Next() override { language_.SetNextLanguage(); }
    void Previous() override { language_.SetPreviousLanguage(); }
    QString ToString() const override { return data::EnumName(language_.CurrentLanguage().Value()); }
    // Sends a change made outside the menu too, so the row does not go stale.
    rx::Observable<> OnValueChanged() const override { return language_.CurrentLanguage().AsUnit(); }

private:
    Vantrel::ICurrentLanguageProvider& language_;
};

/// Switches the on-screen console.
class DebugLoggerOption : public IValueListOption {
public:
    explicit DebugLoggerOption(Vantrel::DebugCanvasView& console) : console_(console) {}

    QString Title() const override { return "Debug mode"; }
    void Next() override { console_.SetActive(!console_.IsActive()); }
    // With two states, a step back is the same as a step on.
    void Previous() override { Next(); }
    // These exact words are the ones that the rows translate.
    QString ToString() const override { return console_.IsActive() ? "On" : "Off"; }

private:
    Vantrel::DebugCanvasView& console_;
};

class BuildInformationOption : public IOption {
public:
    explicit BuildInformationOption(IBuildInformation& build) : build_(build) {}

    // Version 1.2 and build 34 give "Version 1.2_34".
    QString Title() const override {
        return Vantrel::Format("Version {0}_{1}", {build_.Version(), QString::number(build_.BuildNumber())});
    }

private:
    IBuildInformation& build_;
};

} // namespace Zorbel::DevTools
