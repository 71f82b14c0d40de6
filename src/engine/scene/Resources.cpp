// Object templates, built on their first use into the world's hidden library.

#include "engine/scene/Resources.h"

#include "engine/scene/World.h"

namespace engine {

// ---- resources ----

void Resources::RegisterTemplate(const std::string& path, std::function<void(Object&)> build) {
    // Registering a path again replaces its builder, but a template already built from the old one
    // stays in templates_ and is still returned.
    templateBuilders_[path] = std::move(build);
}

Object& Resources::Template(const std::string& path) {
    if (auto it = templates_.find(path); it != templates_.end()) return *it->second;
    auto bt = templateBuilders_.find(path);
    if (bt == templateBuilders_.end()) throw Error("missing resource '" + path + "'");
    const auto slash = path.rfind('/');
    ++world_.buildDepth_;
    Object& root = world_.NewObject(slash == std::string::npos ? path : path.substr(slash + 1));
    // Set before the builder runs, because World::Create copies the flag from parent to child as
    // each object is made.
    root.isTemplate_ = true;
    bt->second(root);
    --world_.buildDepth_;
    templates_[path] = &root;
    return root;
}

}  // namespace engine
