#pragma once
// Stand-in for the positive feedback pop-up.
#include "platform/Component.h"

#include <string>

class Feedback : public platform::Component {
public:
    std::string fileName;
    void init(const std::string& name) { fileName = name; }
};
