#pragma once
/// The player's preferences on disk: one SQLite file in the user's preference folder.
///
/// Values are read once at start and then served from memory. Writes are gathered during the step and
/// `Commit` writes them together in one transaction; a step that changed nothing (setting a value the key
/// already holds counts as no change) starts no transaction at all.
///
/// Durability: the file runs in write-ahead-log mode with synchronous=FULL. Each commit is one append
/// to the log and one flush, which is the cheapest way to make every step durable on a phone's flash,
/// and readers never see half a step. A process killed at any moment loses at most the step it was in.
/// (A rollback journal with synchronous=FULL is as safe but flushes the journal, the database and the
/// folder on every commit.)
///
/// Trouble never stops play:
/// - a file that is not a database, or fails the integrity check, is renamed aside ("prefs.db.damaged-1",
///   the first free number), never overwritten nor deleted, and the game starts from defaults;
/// - a folder that cannot be written, or a disk that fills up, is reported once and the game goes on
///   with its values in memory.
/// Both are told through the report callback, which the application shows on standard error.

#include <functional>
#include <string>

#include "engine/platform/MemoryPreferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PreferenceStore final : public Preferences {
  public:
    using Report = std::function<void(const std::string& message)>;
    static constexpr const char* kFileName = "prefs.db";

    /// Opens or creates the store in `folder` (which must exist). Never throws for a bad file or folder.
    PreferenceStore(const std::string& folder, Report report, const std::string& fileName = kFileName);
    ~PreferenceStore() override;
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    bool HasKey(const std::string& key) const override { return table_.Find(key) != nullptr; }
    int GetInt(const std::string& key, int fallback = 0) const override {
        return table_.GetInt(key, fallback);
    }
    float GetFloat(const std::string& key, float fallback = 0.0f) const override {
        return table_.GetFloat(key, fallback);
    }
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void DeleteKey(const std::string& key) override;
    PrefKind KindOf(const std::string& key) const override { return table_.KindOf(key); }
    void Commit() override;

    const std::string& path() const { return path_; }
    /// False once the file could not be opened or written: values then live in memory only.
    bool persistent() const { return db_ != nullptr; }
    /// Transactions committed to the file since opening.
    int transactionCount() const { return transactions_; }

  private:
    enum class OpenResult { Ready, Damaged, Unwritable };

    OpenResult Open();
    bool Healthy();
    void Load();
    void SetAside();
    void LoadReadOnly();
    void Close();
    void FailWrites(const std::string& what);
    bool Exec(const char* sql);
    void Note(const std::string& key, const PrefValue* value);
    std::string LastError() const;

    std::string folder_;
    std::string path_;
    Report report_;
    PrefTable table_;
    std::map<std::string, PrefValue> pending_;  // kind None: delete the key
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    int transactions_ = 0;
    bool reportedWriteFailure_ = false;
};

}  // namespace engine
