#pragma once

namespace platform {

class GameObject;

// Where a fade reads and writes an object's alpha: its canvas group, or else its graphic's colour.
class TweenFade {
public:
    static bool canFade(const GameObject& target);
    static float alpha(const GameObject& target);
    static void setAlpha(GameObject& target, float alpha);
};

} // namespace platform
