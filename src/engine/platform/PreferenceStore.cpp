#include "engine/platform/PreferenceStore.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdio>

namespace engine {

namespace {

// Another copy of the game holding the file must not freeze this one's step for long.
constexpr int kBusyTimeoutMs = 100;

bool Exists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

}  // namespace

PreferenceStore::PreferenceStore(const std::string& folder, Report report, const std::string& fileName)
    : folder_(folder), report_(std::move(report)) {
    if (folder_.empty()) {
        FailWrites("there is no preference folder");
        return;
    }
    path_ = folder_ + "/" + fileName;
    OpenResult result = Open();
    if (result == OpenResult::Damaged) {
        SetAside();
        if (!Exists(path_)) result = Open();
        if (result == OpenResult::Damaged) {
            Close();
            FailWrites("a damaged file is in the way");
            return;
        }
    }
    if (result == OpenResult::Unwritable) {
        const std::string why = LastError();
        Close();
        LoadReadOnly();
        FailWrites(why);
    }
}

PreferenceStore::~PreferenceStore() {
    Commit();
    Close();
}

// ---- opening ----

PreferenceStore::OpenResult PreferenceStore::Open() {
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK)
        return OpenResult::Unwritable;
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    sqlite3_commit_hook(
        db_, [](void* self) { return ++static_cast<PreferenceStore*>(self)->transactions_, 0; }, this);
    if (!Healthy()) return OpenResult::Damaged;

    // journal_mode answers with the mode it ended in: anything but "wal" means the folder is not ours to
    // write.
    sqlite3_stmt* mode = nullptr;
    bool wal = false;
    if (sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &mode, nullptr) == SQLITE_OK &&
        sqlite3_step(mode) == SQLITE_ROW)
        wal = std::string(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0))) == "wal";
    sqlite3_finalize(mode);
    if (!wal || !Exec("PRAGMA synchronous=FULL") ||
        !Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)"))
        return OpenResult::Unwritable;

    // The value column has no declared type, so integers and reals keep the kind they were stored with.
    if (sqlite3_prepare_v2(db_,
                           "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                           "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                           -1, &upsert_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &erase_, nullptr) != SQLITE_OK)
        return OpenResult::Damaged;  // a table of that name with other columns: not our file
    Load();
    transactions_ = 0;  // setting the file up is not a step's commit
    return OpenResult::Ready;
}

// A file that is not a database shows itself at the first read; a torn one fails the check.
bool PreferenceStore::Healthy() {
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &check, nullptr) != SQLITE_OK) {
        sqlite3_finalize(check);
        return false;
    }
    const bool ok = sqlite3_step(check) == SQLITE_ROW &&
                    std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    return ok;
}

void PreferenceStore::Load() {
    sqlite3_stmt* all = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &all, nullptr) != SQLITE_OK) return;
    while (sqlite3_step(all) == SQLITE_ROW) {
        const std::string key(reinterpret_cast<const char*>(sqlite3_column_text(all, 0)));
        switch (sqlite3_column_type(all, 1)) {
            case SQLITE_INTEGER:
                table_.Set(key, {PrefKind::Int, static_cast<double>(sqlite3_column_int(all, 1))});
                break;
            case SQLITE_FLOAT:
                table_.Set(key, {PrefKind::Float, sqlite3_column_double(all, 1)});
                break;
            default:
                break;  // nothing this game writes
        }
    }
    sqlite3_finalize(all);
}

// Keeps the damaged file (and its log) under the first free name, for whoever wants to look at it.
void PreferenceStore::SetAside() {
    Close();
    std::string aside;
    for (int n = 1; aside.empty() || Exists(aside); ++n) aside = path_ + ".damaged-" + std::to_string(n);
    if (std::rename(path_.c_str(), aside.c_str()) != 0) return;
    for (const char* suffix : {"-wal", "-journal"})
        if (Exists(path_ + suffix)) std::rename((path_ + suffix).c_str(), (aside + suffix).c_str());
    std::remove((path_ + "-shm").c_str());  // only an index of the log, rebuilt from it
    if (report_)
        report_("The preference file " + path_ + " was damaged: it is kept as " + aside +
                " and the game starts with default settings.");
}

// The folder cannot be written, but a file already there may still be read.
void PreferenceStore::LoadReadOnly() {
    if (!Exists(path_)) return;
    const std::string uri = "file:" + path_ + "?mode=ro&immutable=1";
    if (sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
        Healthy())
        Load();
    Close();
}

void PreferenceStore::Close() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    upsert_ = erase_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

// ---- writing ----

void PreferenceStore::Note(const std::string& key, const PrefValue* value) {
    if (value) {
        if (!table_.Set(key, *value)) return;
        pending_[key] = *value;
    } else {
        if (!table_.Erase(key)) return;
        pending_[key] = PrefValue{};
    }
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    const PrefValue v{PrefKind::Int, static_cast<double>(value)};
    Note(key, &v);
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
    const PrefValue v{PrefKind::Float, static_cast<double>(value)};
    Note(key, &v);
}

void PreferenceStore::DeleteKey(const std::string& key) {
    Note(key, nullptr);
}

void PreferenceStore::Commit() {
    if (pending_.empty()) return;
    if (!db_) {
        pending_.clear();  // memory only: the table already holds the values
        return;
    }
    bool ok = Exec("BEGIN IMMEDIATE");
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
        const auto& [key, value] = *it;
        sqlite3_stmt* statement = value.kind == PrefKind::None ? erase_ : upsert_;
        sqlite3_reset(statement);
        sqlite3_bind_text(statement, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (value.kind == PrefKind::Int) sqlite3_bind_int(statement, 2, static_cast<int>(value.number));
        if (value.kind == PrefKind::Float) sqlite3_bind_double(statement, 2, value.number);
        ok = sqlite3_step(statement) == SQLITE_DONE;
    }
    if (ok) ok = Exec("COMMIT");
    pending_.clear();
    if (ok) return;
    const std::string why = LastError();
    Exec("ROLLBACK");
    Close();
    FailWrites(why);
}

void PreferenceStore::FailWrites(const std::string& what) {
    if (reportedWriteFailure_ || !report_) return;
    reportedWriteFailure_ = true;
    const std::string where = path_.empty() ? std::string() : " to " + path_;
    report_("Preferences cannot be saved" + where + " (" + what +
            "): play goes on, but changes are kept only until the game closes.");
}

bool PreferenceStore::Exec(const char* sql) {
    return db_ && sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string PreferenceStore::LastError() const {
    return db_ ? sqlite3_errmsg(db_) : "cannot open the file";
}

}  // namespace engine
