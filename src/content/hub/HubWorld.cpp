#include "content/hub/Hub.h"

namespace content {

void BuildHubWorld(engine::World&) {}

}  // namespace content
