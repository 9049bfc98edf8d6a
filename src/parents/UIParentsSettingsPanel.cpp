/*
 * Draws the settings' choices without keeping a copy of them. Refresh asks each line's chosen
 * function what is in force, and Choose runs the line's choose function and then refreshes, so the
 * rings show what the setting reports and not what was tapped.
 */
#include "parents/UIParentsSettingsPanel.h"

#include "platform/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "screens/UIController.h"
#include "services/Analitics.h"

void UIParentsSettingsPanel::OnEnable() {
    if (auto* analitics = Analitics::Instance.get()) analitics->treckScreen("Parents Settings");
    Refresh();
}

void UIParentsSettingsPanel::Choose(size_t line, int choice) {
    // A line or choice outside the lists is ignored, negative ones included.
    if (line >= lines.size() || choice < 0 || choice >= int(lines[line].choices.size())) return;
    if (lines[line].choose) lines[line].choose(choice);
    Refresh();
}

void UIParentsSettingsPanel::Refresh() {
    // Lines and rows are paired by index; surplus entries in the longer list are skipped.
    for (size_t l = 0; l < lines.size() && l < rows.size(); ++l) {
        // A line that leads to a page has no choice in force: its button stays whole and unringed.
        const bool leads = !lines[l].chosen;
        const int chosen = leads ? -1 : lines[l].chosen();
        const Row& row = rows[l];
        for (size_t c = 0; c < row.choices.size(); ++c) {
            const bool on = int(c) == chosen;
            if (platform::GameObject* choice = row.choices[c].get()) {
                auto* group = choice->GetComponent<platform::CanvasGroup>();
                if (!group) group = choice->AddComponent<platform::CanvasGroup>();
                group->alpha = on || leads ? 1.f : kFadedAlpha;
            }
            // A row may have fewer rings than choices.
            if (c < row.rings.size())
                if (platform::GameObject* ring = row.rings[c].get()) ring->SetActive(on);
        }
    }
}

void UIParentsSettingsPanel::OnBackClick() {
    if (auto* flow = UIController::Instance.get()) flow->ShowPanel(flow->ParentsReportPanel.get());
}
