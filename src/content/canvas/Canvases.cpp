#include "content/hub/Hub.h"

namespace content {

void BuildCanvases(engine::World&) {}

}  // namespace content
