#include "content/hub/Hub.h"

namespace content {

void PlaceComponents(engine::World&) {}

}  // namespace content
