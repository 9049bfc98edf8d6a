/*
 * Fills a row with buttons for randomly drawn collected monsters and empties it again on closing.
 * The button's object name carries the monster's name, and `SelectFriend` reads the choice back
 * from it.
 */
#include "screens/UIEvolveMonsterController.h"

#include "monsters/Monster.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "progress/UserInfo.h"

#include <memory>

using platform::GameObject;

void UIEvolveMonsterController::OnEnable() {
    GameObject* prefab = FriendButtonPrefab.get();
    auto* info = UserInfo::Instance.get();
    if (!prefab || !info || !scene()) return;
    std::vector<std::shared_ptr<Monster>> remaining = info->CollectedFriends();
    std::vector<std::shared_ptr<Monster>> chosen;
    // Drawn without putting back, so no monster shows twice and a small collection simply runs out.
    for (int i = 0; i < NumOfMonstersToShow && !remaining.empty(); ++i) {
        // The upper bound has to be exclusive, as the result is used as an index. With 5 friends
        // and a limit of 3 the draws are from 5, 4 and 3; with 2 friends the loop ends after two.
        const int at = platform::Random::Range(0, static_cast<int>(remaining.size()));
        chosen.push_back(remaining[static_cast<size_t>(at)]);
        remaining.erase(remaining.begin() + at);
    }
    for (const auto& monster : chosen) {
        GameObject* button = scene()->Instantiate(*prefab, prefab->parent());
        if (!button) continue;
        button->name = monster->name;
        button->transform.localScale = prefab->transform.localScale;
        // The copy comes from a switched-off template, so it must be switched on.
        button->SetActive(true);
        mAddedButtons.push_back(button);
    }
}

void UIEvolveMonsterController::OnDisable() {
    for (auto& button : mAddedButtons)
        if (GameObject* b = button.get(); b && scene()) scene()->Destroy(b);
    mAddedButtons.clear();
}

void UIEvolveMonsterController::SelectFriend(GameObject* buttonSender) {
    if (buttonSender) mSelectedFriendName = buttonSender->name;
}
