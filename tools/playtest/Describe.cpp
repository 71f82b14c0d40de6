// Naming objects in a script, and what `show` and `tree` print for them.

#include <cstdlib>

#include "Driver.h"
#include "engine/scene/Object.h"

namespace playtest {

namespace {

// Prints a float as the shortest text that reads back, as the game itself writes numbers.
Json Number(float v) {
    return std::strtod(engine::FormatNumber(v).c_str(), nullptr);
}
Json Vector(engine::Vec3 v) {
    return {Number(v.x), Number(v.y), Number(v.z)};
}

// Adds the object itself and then everything below it, parents first.
void Collect(engine::Object& object, std::vector<engine::Object*>& out) {
    out.push_back(&object);
    for (engine::Object* child : object.children()) Collect(*child, out);
}

// Matches whole segments only: Bar/Item fits Top/Bar/Item but not TopBar/Item, where the character
// before the tail is a p and not a slash. The strict size test keeps that index from going below
// zero.
bool EndsWithSegments(const std::string& path, const std::string& tail) {
    if (path == tail) return true;
    return path.size() > tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0 &&
           path[path.size() - tail.size() - 1] == '/';
}

}  // namespace

// An exact path wins even when other paths end in the same text. Otherwise the text must be the
// tail of just one path; none or several is an error, so a script never acts on an arbitrary
// match.
engine::Object& Driver::Find(const std::string& text) {
    if (text.empty()) throw CommandError("name an object: a path, or its last segments");
    if (engine::Object* exact = world().TryFind(text)) return *exact;

    std::vector<engine::Object*> all, matches;
    for (engine::Object* root : world().roots()) Collect(*root, all);
    for (engine::Object* object : all)
        if (EndsWithSegments(object->path(), text)) matches.push_back(object);
    if (matches.size() == 1) return *matches.front();
    if (matches.empty()) throw CommandError("no object '" + text + "'");

    // Caps the paths quoted in the error; with seven matches, five are listed and dots follow.
    constexpr std::size_t kListed = 5;
    std::string list;
    for (std::size_t i = 0; i < matches.size() && i < kListed; ++i)
        list += (i ? ", " : "") + matches[i]->path();
    if (matches.size() > kListed) list += ", ...";
    throw CommandError("'" + text + "' names " + std::to_string(matches.size()) + " objects: " + list);
}

// The describers run last on the same record, so they can add fields or replace those set here.
Json Driver::Describe(const engine::Object& object) const {
    const engine::Transform& t = object.transform();
    Json info = {
        {"path", object.path()},
        {"name", object.name},
        {"tag", object.tag},
        {"active", object.activeSelf()},
        {"position", Vector(t.position())},
        {"rotation", Vector(t.euler())},
        {"localPosition", Vector(t.localPosition())},
        {"scale", Vector(t.localScale())},
    };
    // The widget system adds "text" and "opacity" here for the objects that have them.
    for (const Describer& describe : describers_) describe(object, info);
    return info;
}

// With no locator set, nothing has a place on the screen, and tapping by name fails with its own
// message.
std::optional<engine::Vec2> Driver::Locate(const engine::Object& object) const {
    return locator_ ? locator_(object) : std::nullopt;
}

}  // namespace playtest
