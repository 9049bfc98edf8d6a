/*
 * Turns screen views and game events into calls on the platform's analytics client. Categories and
 * actions become text through the `name` overloads, and both `treckEvent` forms end in the one
 * that takes the action as text, so events are put together in one place.
 */
#include "services/Analitics.h"

#include "platform/AnalyticsClient.h"

// Clears `Instance` only if it still points here, so destroying an older component does not drop a
// newer one.
void Analitics::OnDestroy() {
    if (Instance.get() == this) Instance.reset();
}

const char* Analitics::name(AnaliticsCategory category) {
    switch (category) {
    case AnaliticsCategory::GamePlay:
        return "GamePlay";
    case AnaliticsCategory::Sel:
        return "Sel";
    case AnaliticsCategory::TracingGame:
        return "TracingGame";
    case AnaliticsCategory::Profiles:
        return "Profiles";
    }
    // Reached only by a value outside the enum. With no `default` in the switch, compilers can
    // warn when a new member has no case.
    return "";
}

const char* Analitics::name(AnaliticsAction action) {
    switch (action) {
    case AnaliticsAction::LevelStart:
        return "LevelStart";
    case AnaliticsAction::LevelSuccess:
        return "LevelSuccess";
    case AnaliticsAction::LevelFail:
        return "LevelFail";
    case AnaliticsAction::SegmentStart:
        return "SegmentStart";
    case AnaliticsAction::SegmentSuccess:
        return "SegmentSuccess";
    case AnaliticsAction::SegmentFail:
        return "SegmentFail";
    case AnaliticsAction::SelectMonster:
        return "SelectMonster";
    case AnaliticsAction::Start:
        return "Start";
    case AnaliticsAction::End:
        return "End";
    case AnaliticsAction::Open:
        return "Open";
    }
    return "";
}

void Analitics::treckScreen(const std::string& screenName) {
    platform::AnalyticsClient::instance().setScreen(screenName);
}

void Analitics::treckEvent(AnaliticsCategory category, AnaliticsAction action, const std::string& label,
                           std::int64_t value) {
    // `name` returns text, so this picks the other overload and does not call itself.
    treckEvent(category, name(action), label, value);
}

// The free-form action lets callers add details, as the monster selection does with name and
// stage.
void Analitics::treckEvent(AnaliticsCategory category, const std::string& action, const std::string& label,
                           std::int64_t value) {
    platform::AnalyticsClient::instance().logEvent(name(category),
                                                   {{"action", action}, {"label", label}, {"value", value}});
}
