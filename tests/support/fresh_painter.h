#pragma once

// Included by one file of each test program that links the painter: before every test the painter
// is as a program that has not yet opened it finds it.

#include "painter/core/painter_system.h"
#include "support/test_environment.h"

namespace morvaine::test {

inline const ResetBeforeEachTest freshPainter{[] { PainterSystem::applicationIsQuitting = false; }};

}  // namespace morvaine::test
