#pragma once
#include "platform/WebRequest.h"

#include <gtest/gtest.h>

// A build for families has no level server (ALIFBA_LEVEL_SERVER=OFF): its web requests all fail at
// once, so the tests of fetching have nothing to test there.
#define SKIP_WITHOUT_LEVEL_SERVER()                                                                          \
    if (!platform::WebRequest::available()) GTEST_SKIP() << "built without the level server"
