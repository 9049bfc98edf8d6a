/*
 * Shows the picture that belongs to a clip name. Awake prepares the shared name table, and init
 * looks the name up, adds the picture as a child and removes the whole object after two seconds.
 */
#include "levelplay/Feedback.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

void Feedback::Awake() {
    transform().localScale = {0, 0, 0};
    if (feedbacks_d) return;
    feedbacks_d.emplace();
    for (const auto& path : Feedbacks) {
        // "Praise/Good" is stored under "Good"; a path without a slash is its own key.
        const auto slash = path.rfind('/');
        feedbacks_d->emplace(slash == std::string::npos ? path : path.substr(slash + 1), path); // first wins
    }
}

void Feedback::init(const std::string& fileName) {
    platform::GameObject* picture = nullptr;
    if (feedbacks_d)
        if (auto it = feedbacks_d->find(fileName); it != feedbacks_d->end())
            picture = scene()->Instantiate(it->second, gameObject());
    // An unknown name or a failed instantiation removes the feedback at once, so no empty object
    // is left behind.
    if (!picture) {
        scene()->Destroy(gameObject());
        return;
    }
    Invoke("DestroyFeedback", 2, [this] { scene()->Destroy(gameObject()); });
}
