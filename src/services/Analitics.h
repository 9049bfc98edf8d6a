#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

#include <cstdint>
#include <string>

// The member names are what reports carry, so they stay as they are.
enum class AnaliticsCategory { GamePlay = 0, Sel = 1, TracingGame = 2, Profiles = 3 };
enum class AnaliticsAction {
    LevelStart = 0,
    LevelSuccess = 1,
    LevelFail = 2,
    SegmentStart = 3,
    SegmentSuccess = 4,
    SegmentFail = 5,
    SelectMonster = 6,
    Start = 7,
    End = 8,
    Open = 9
};

// Every report of the game goes through here, so screen names and events keep one shape: an event is
// named after its category and carries "action", "label" and "value", in that order.
class Analitics : public platform::Component {
public:
    static inline platform::Ref<Analitics> Instance;
    void Awake() override { Instance = this; }
    void OnDestroy() override;

    static const char* name(AnaliticsCategory category);
    static const char* name(AnaliticsAction action);

    void treckScreen(const std::string& screenName);
    void treckEvent(AnaliticsCategory category, AnaliticsAction action, const std::string& label,
                    std::int64_t value);
    void treckEvent(AnaliticsCategory category, const std::string& action, const std::string& label,
                    std::int64_t value);
};
