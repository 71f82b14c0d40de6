#pragma once
/// Preferences that live only as long as the process: for tests, and the playtest tool's default store.

#include <map>
#include <string>

#include "engine/platform/Platform.h"

namespace engine {

/// One stored value. An int fits a double exactly, so one number serves both kinds.
struct PrefValue {
    PrefKind kind = PrefKind::None;
    double number = 0;
    bool operator==(const PrefValue&) const = default;
};

/// The values by key, and the rules for reading them, shared by every store.
class PrefTable {
  public:
    const PrefValue* Find(const std::string& key) const;
    int GetInt(const std::string& key, int fallback) const;
    float GetFloat(const std::string& key, float fallback) const;
    PrefKind KindOf(const std::string& key) const;
    /// Returns false when the key already held exactly this value.
    bool Set(const std::string& key, PrefValue value);
    bool Erase(const std::string& key) { return values_.erase(key) > 0; }
    const std::map<std::string, PrefValue>& values() const { return values_; }

  private:
    std::map<std::string, PrefValue> values_;
};

class MemoryPreferences final : public Preferences {
  public:
    bool HasKey(const std::string& key) const override { return table_.Find(key) != nullptr; }
    int GetInt(const std::string& key, int fallback = 0) const override {
        return table_.GetInt(key, fallback);
    }
    float GetFloat(const std::string& key, float fallback = 0.0f) const override {
        return table_.GetFloat(key, fallback);
    }
    void SetInt(const std::string& key, int value) override {
        table_.Set(key, {PrefKind::Int, double(value)});
    }
    void SetFloat(const std::string& key, float value) override {
        table_.Set(key, {PrefKind::Float, double(value)});
    }
    void DeleteKey(const std::string& key) override { table_.Erase(key); }
    PrefKind KindOf(const std::string& key) const override { return table_.KindOf(key); }
    void Commit() override {}

  private:
    PrefTable table_;
};

}  // namespace engine
