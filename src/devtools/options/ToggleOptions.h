/*
 * Turns stored switches and choices into menu options that show a value and step it forwards or
 * backwards. `Next` and `Previous` write straight to the toggle, and the option keeps no copy of
 * the value, so the toggle must outlive it. The generic options take their titles as template
 * arguments, which leaves the toggle as their sole constructor argument. The aliases at the end
 * pair a toggle type with its texts; a new plain switch or enumerator choice needs just another
 * alias.
 */
#pragma once

#include "devtools/menu/Option.h"
#include "foundation/preferences/Toggles.h"

namespace Zorbel::DevTools {

/// Forces a switch round the cycle default, on, off.
class FeatureToggleOption : public IValueListOption {
public:
    FeatureToggleOption(QString title, QString titleTextId, Vantrel::FeatureToggleOnOff& toggle)
        : title_(std::move(title)), titleTextId_(std::move(titleTextId)), toggle_(toggle) {}

    QString Title() const override { return title_; }
    QString TitleTextId() const override { return titleTextId_; }
    void Next() override { Step(1); }
    // One step back in a cycle of three is two steps forward, so `Step` never needs a negative
    // count. From default, two places on passes "on" and lands on "off", which is the value before
    // default.
    void Previous() override { Step(2); }
    QString ToString() const override;

private:
    void Step(int places);

    QString title_;
    QString titleTextId_;
    Vantrel::FeatureToggleOnOff& toggle_;
};

// `toggle` is bound to the base's `FeatureToggleOnOff&`, so `Toggle` must derive from that type.
// The texts belong to the type, so two options with different titles are different types even for
// the same toggle.
template <class Toggle, di::Id title, di::Id titleTextId = "">
struct OnOffOption : FeatureToggleOption {
    explicit OnOffOption(Toggle& toggle) : FeatureToggleOption(title.text, titleTextId.text, toggle) {}
};

/// Steps round the values of a toggle that holds an enumerator.
template <class Toggle, di::Id title, di::Id titleTextId = "">
class EnumOption : public IValueListOption {
public:
    explicit EnumOption(Toggle& toggle) : toggle_(toggle) {}

    QString Title() const override { return title.text; }
    QString TitleTextId() const override { return titleTextId.text; }
    void Next() override { toggle_.SelectNext(); }
    void Previous() override { toggle_.SelectPrevious(); }
    // Shows the enumerator's own name, so renaming an enumerator changes what the menu displays.
    QString ToString() const override { return data::EnumName(toggle_.Selected().Value()); }
    // The notice carries no value; a listener calls `ToString` again to get the new text.
    rx::Observable<> OnValueChanged() const override { return toggle_.Selected().AsUnit(); }

protected:
    // Protected, not private, because derived options such as `SecondsOption` read the value to
    // word it differently.
    Toggle& toggle_;
};

/// A toggle whose enumerators are numbers of seconds.
template <class Toggle, di::Id title, di::Id titleTextId>
struct SecondsOption : EnumOption<Toggle, title, titleTextId> {
    using EnumOption<Toggle, title, titleTextId>::EnumOption;

    QString ToString() const override {
        // `this->` is required: the base depends on template parameters, so a bare `toggle_` would
        // not be looked up there. The enumerator's number is the text, so one equal to 15 shows as
        // "15 s".
        return QString::number(static_cast<int>(this->toggle_.Selected().Value())) + " s";
    }
};

/// Its first value, `_0`, stands for the default delay.
class BrushAlertThresholdOption
    : public SecondsOption<Vantrel::BrushingAlertThresholdToggle, "Brush alert threshold", "option/alertThreshold"> {
public:
    using SecondsOption::SecondsOption;

    // Replaces the inherited text, which would show an enumerator equal to 0 as "0 s" and hide
    // that it means the default delay.
    QString ToString() const override;
};

/// Chooses the home-screen platform to hand over to, from a short list that does not wrap.
class VitrioToggleOption : public IValueListOption {
public:
    /// Clears a stored package that is not on the list.
    explicit VitrioToggleOption(Vantrel::VitrioToggle& toggle);

    QString Title() const override { return "Vit Rio Toggle <size=25>(restart required)</size>"; }
    // Neither neighbour is checked here: at position 0 `Previous` asks for -1, and at the last
    // entry `Next` asks for one past the end. Keeping the position within the list is left to
    // `Select`.
    void Next() override { Select(position_ + 1); }
    void Previous() override { Select(position_ - 1); }
    // With no package stored there is no value, and that absence is itself the default choice.
    QString ToString() const override { return toggle_.Value().value_or("Default (Off)"); }

private:
    void Select(qsizetype position);

    Vantrel::VitrioToggle& toggle_;
    // Signed, so that the -1 which `Previous` can ask for stays below 0 instead of becoming a huge
    // index.
    qsizetype position_ = 0;
};

// clang-format off
using AskDownloadAssetsOption = OnOffOption<Vantrel::AskDownloadAssetsToggle, "Ask user to download assets">;
using BetaTestOption = OnOffOption<Vantrel::BetaTestToggle, "Beta tests">;
using BrushingDebugOption = OnOffOption<Vantrel::BrushingDebugToggle, "Brushing Debug">;
using BrushingStreakOption = OnOffOption<Vantrel::BrushingStreakToggle, "Brushing streaks">;
using CameraResolutionCheckerToggleOption = OnOffOption<Vantrel::CameraResolutionCheckerToggle, "Check camera resolution">;
using DailyRewardOption = OnOffOption<Vantrel::DailyRewardToggle, "Show daily rewards">;
using DownloadOnCellularOption = OnOffOption<Vantrel::DownloadOnCellularToggle, "Allow download on cellular">;
using FirstBrushingOption = OnOffOption<Vantrel::FirstBrushingToggle, "First brushing">;
using LastWorldOption = OnOffOption<Vantrel::LastWorldToggle, "Enable Last World">;
using MissionsOption = OnOffOption<Vantrel::MissionsToggle, "Enable Missions">;
using NewParentalDashboardToggleOption = OnOffOption<Vantrel::NewParentalDashboardToggle, "New Parental Dashboard">;
using NewSignUpToggleOption = OnOffOption<Vantrel::NewSignUpToggle, "New Sign Up">;
using NewTutorialToggleOption = OnOffOption<Vantrel::NewTutorialToggle, "New Tutorial">;
using PositioningTipsOption = OnOffOption<Vantrel::PositioningTipsToggle, "New positioning tips", "option/positioningTips">;
using QuickBrushingOption = OnOffOption<Vantrel::QuickBrushingToggle, "Quick Brushing">;
using ReleaseNoteToggleOption = OnOffOption<Vantrel::ReleaseNoteToggle, "Release Note">;
using RemindersToggleOption = OnOffOption<Vantrel::RemindersToggle, "Reminders">;
using SelectYourGearOption = OnOffOption<Vantrel::SelectYourGearToggle, "Enable Select Your Gear">;
using TimedBrushingOption = OnOffOption<Vantrel::TimedBrushingToggle, "Timed brushing">;
using WSSDKOption = OnOffOption<Vantrel::WSSDKToggle, "Use WSSDK? <size=25>(restart required)</size>">;
using WorldmapMenuOption = OnOffOption<Vantrel::WorldmapMenuToggle, "Enable Worldmap Menu">;

using AppFlavourOption = EnumOption<Vantrel::AppFlavourToggle, "App flavour<size=25>(restart required)</size>">;
using AppSeasonOption = EnumOption<Vantrel::AppSeasonToggle, "App Season<size=25>(restart required)</size>">;
using BrushingTipsDurationOption = SecondsOption<Vantrel::BrushingTipsDurationToggle, "Brushing tips duration", "option/tipsDuration">;
// clang-format on

} // namespace Zorbel::DevTools
