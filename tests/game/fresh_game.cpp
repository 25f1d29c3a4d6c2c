#include "game/presentation/ambience/light_configuration.h"
#include "support/test_environment.h"

namespace morvaine::test {
namespace {

// The environment puts the shader globals and keywords back before every test; the sea's lights,
// which mirror what they wrote there, go back with them.
const ResetBeforeEachTest freshLights{[] { LightConfiguration::ResetLights(); }};

}  // namespace
}  // namespace morvaine::test
