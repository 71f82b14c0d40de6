/*
 * Edits the object tree and answers questions about it. A change to activity, order, parent or
 * components marks the scene as changed, which keeps the answers cached by `Component::LiveAt`
 * from going stale. Where the world must also hear of the change, that call comes after the mark,
 * so its handlers see the new state. Path and name searches walk down the children; activity and
 * ancestry walk up the parents.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace engine {

namespace detail {
// `Ref`'s constructor in the header reaches the world through this, as only a forward declaration
// of `World` is at hand there.
const LiveSlots* LiveSlotsOf(const World& world) {
    return &world.liveSlots();
}
void ThrowDestroyed(const std::string& what) {
    throw Error("use of " + what);
}
void ThrowGone(const std::string& name) {
    ThrowDestroyed("destroyed object '" + name + "'");
}
void ThrowNeverSet(const std::string& name) {
    ThrowDestroyed("a reference that was never set" + (name.empty() ? "" : " (" + name + ")"));
}
}  // namespace detail

Object::Object(World& world, ObjectId id, std::string n) : world_(world), id_(id), name(std::move(n)) {}

Object::~Object() = default;

std::string Object::path() const {
    return parent_ ? parent_->path() + "/" + name : name;
}

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void Object::SetActive(bool on) {
    if (activeSelf_ == on) return;
    // Read before the flag flips. Under an inactive parent it is false both before and after, and
    // the world is still told.
    const bool wasActive = activeInHierarchy();
    activeSelf_ = on;
    world_.MarkSceneChanged();
    world_.OnActivationChanged(*this, wasActive);
}

void Object::SetSiblingIndex(std::size_t index) {
    auto& list = parent_ ? parent_->children_ : world_.roots_;
    world_.MarkSceneChanged();
    list.erase(std::find(list.begin(), list.end(), this));
    // The index counts places after the removal: moving A to 1 in A, B, C gives B, A, C, and 9 is
    // cut to 2, the end.
    index = std::min(index, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), this);
}

bool Object::IsDescendantOf(const Object& ancestor) const {
    for (const Object* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

void Object::Detach(Object* child) {
    children_.erase(std::find(children_.begin(), children_.end(), child));
}

void Object::SetParent(Object* newParent, bool keepWorldPose) {
    if (newParent == parent_) return;
    // Tested before anything is touched, so a throw leaves the tree whole. A loop of parents would
    // keep the upward walks from ending.
    if (newParent == this || (newParent && newParent->IsDescendantOf(*this)))
        throw Error("cannot make '" + path() + "' a child of its own descendant");
    const bool wasActive = activeInHierarchy();
    // The world pose must be read while the old parent is still linked.
    const Vec3 worldPos = transform_.position();
    const Quat worldRot = transform_.rotation();
    const Vec3 worldScale = transform_.lossyScale();

    if (parent_) {
        parent_->Detach(this);
    } else {
        world_.roots_.erase(std::find(world_.roots_.begin(), world_.roots_.end(), this));
    }
    parent_ = newParent;
    transform_.BranchMoved();
    world_.MarkSceneChanged();
    if (parent_) {
        parent_->children_.push_back(this);
        scene_ = parent_->scene_;
    } else {
        world_.roots_.push_back(this);
    }

    if (keepWorldPose) {
        transform_.SetPosition(worldPos);
        transform_.SetRotation(worldRot);
        // Keep the size as seen, where the new parent's scale allows it; under a flattened axis the
        // stored value stays, so that the object reappears as it was when the parent grows again.
        const Vec3 parentScale = parent_ ? parent_->transform_.lossyScale() : Vec3{1};
        Vec3 s = transform_.localScale();
        // Seen at 6 under a parent of scale 4, an axis stores 1.5.
        for (int i = 0; i < 3; ++i)
            if (parentScale[i] != 0.0f) s[i] = worldScale[i] / parentScale[i];
        transform_.SetLocalScale(s);
    }
    if (wasActive != activeInHierarchy()) world_.OnActivationChanged(*this, wasActive);
}

namespace {
std::string_view NextSegment(std::string_view& path) {
    const auto slash = path.find('/');
    std::string_view seg = path.substr(0, slash);
    // "A/B/C" yields "A" and leaves "B/C"; a last segment leaves an empty path, which ends the
    // search in `FindBelow`.
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    return seg;
}

Object* FindBelow(Object& from, std::string_view path) {
    if (path.empty()) return &from;
    std::string_view rest = path;
    const std::string_view seg = NextSegment(rest);
    // A namesake without the rest of the path does not end the search: its later siblings are
    // tried too.
    for (Object* c : from.children())
        if (c->name == seg && !c->destroyed())
            if (Object* hit = FindBelow(*c, rest)) return hit;
    return nullptr;
}
}  // namespace

Object* Object::TryFind(std::string_view relativePath) {
    return FindBelow(*this, relativePath);
}

Object& Object::Find(std::string_view relativePath) {
    if (Object* o = TryFind(relativePath)) return *o;
    throw Error("no object '" + std::string(relativePath) + "' under '" + path() + "'");
}

Object* Object::FindInTree(std::string_view childName) {
    if (activeSelf_ && name == childName) return this;
    for (Object* c : children_)
        if (Object* hit = c->FindInTree(childName)) return hit;
    return nullptr;
}

Component& Object::Attach(std::unique_ptr<Component> c) {
    // Set before the world is told, since `live`, `world` and `transform` all go through it.
    c->object_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    world_.MarkSceneChanged();
    world_.OnComponentAttached(ref);
    return ref;
}

// ---- Component members that need the object ----

Transform& Component::transform() const {
    return object_->transform();
}
World& Component::world() const {
    return object_->world();
}

bool Component::live() const {
    return LiveAt(object_->world().sceneVersion());
}

void Component::KeepActive(std::uint64_t sceneVersion) const {
    // `enabled_` stays out of the kept answer because `LiveAt` tests it first on each call.
    keptActive_ = object_->activeInHierarchy() && !object_->destroyed();
    keptActiveVersion_ = sceneVersion;
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    object_->world().MarkSceneChanged();
    object_->world().OnComponentEnabledChanged(*this);
}

}  // namespace engine
