#pragma once
#include "platform/Component.h"

// A spawn point on the playground. Its picture and number help level design and are hidden in play.
class LetterSpawn : public platform::Component {
public:
    int id = 0;
    void Start() override;
};
