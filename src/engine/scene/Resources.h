#pragma once
/// Resources by path ("Objects/RedReflectionMirror", "Particles/Teleport", "Sprites/Star").
///
/// Resource paths are their own name space, apart from scene paths. Object templates are built on first
/// use into a hidden library: they get no life cycle, are never drawn and are never found by scene paths;
/// clone them with `World::Clone`. Other resources (sprites, clips, meshes) are shared and outlive the
/// objects that show them.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/Error.h"

namespace engine {

class Object;
class World;

class Resources {
  public:
    explicit Resources(World& world) : world_(world) {}

    /// Registers how to build the template at `path`; the builder creates one object tree under the
    /// root it is given.
    void RegisterTemplate(const std::string& path, std::function<void(Object& root)> build);
    /// The template at `path`, built on first use. Throws an `Error` naming the path when unknown.
    Object& Template(const std::string& path);
    bool HasTemplate(const std::string& path) const { return templateBuilders_.contains(path); }

    /// Shared resources of any type.
    template <class T>
    void Register(const std::string& path, std::function<std::shared_ptr<T>()> load) {
        loaders_[{typeid(T), path}] = [load] { return std::static_pointer_cast<void>(load()); };
    }
    template <class T>
    void Put(const std::string& path, std::shared_ptr<T> value) {
        cache_[{typeid(T), path}] = std::move(value);
    }
    template <class T>
    std::shared_ptr<T> Get(const std::string& path) {
        const Key key{typeid(T), path};
        if (auto it = cache_.find(key); it != cache_.end()) return std::static_pointer_cast<T>(it->second);
        auto lt = loaders_.find(key);
        if (lt == loaders_.end()) throw Error("missing resource '" + path + "'");
        auto value = lt->second();
        cache_[key] = value;
        return std::static_pointer_cast<T>(value);
    }
    template <class T>
    bool Has(const std::string& path) const {
        const Key key{typeid(T), path};
        return cache_.contains(key) || loaders_.contains(key);
    }

  private:
    struct Key {
        std::type_index type;
        std::string path;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<std::string>()(k.path) ^ k.type.hash_code();
        }
    };
    World& world_;
    std::unordered_map<std::string, std::function<void(Object&)>> templateBuilders_;
    std::unordered_map<std::string, Object*> templates_;
    std::unordered_map<Key, std::function<std::shared_ptr<void>()>, KeyHash> loaders_;
    std::unordered_map<Key, std::shared_ptr<void>, KeyHash> cache_;
};

}  // namespace engine
