#pragma once
#include "parents/ParentsSettings.h"
#include "platform/Component.h"
#include "platform/Ref.h"

#include <vector>

namespace platform {
class GameObject;
}

// The grown-ups' settings page, behind the gate beside the parents' report: one line per setting, each
// a picture and its choices; the choice in force stands out with a ring and the others are faded. A tap
// on a choice stores it at once.
class UIParentsSettingsPanel : public platform::Component {
public:
    static constexpr float kFadedAlpha = 0.4f;

    // The drawn parts of one line: each choice's button and the ring shown round the one in force.
    struct Row {
        std::vector<platform::Ref<platform::GameObject>> choices;
        std::vector<platform::Ref<platform::GameObject>> rings;
    };

    // Set by the scene, line for line.
    std::vector<SettingLine> lines;
    std::vector<Row> rows;

    void OnEnable() override;
    // A tap on choice `choice` of line `line`.
    void Choose(size_t line, int choice);
    // Marks the choice in force on every line.
    void Refresh();
    // Back to the parents' report.
    void OnBackClick();
};
