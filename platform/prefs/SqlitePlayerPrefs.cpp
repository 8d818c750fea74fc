/*
 * Keeps preferences in a map on the main thread and writes changes to a SQLite table on a writer
 * thread. Open checks and loads the file; one that proves bad is renamed and replaced. Store,
 * SetStringLater and the deletes change the map and note what changed, HandOver packs that into a
 * Batch, RunWriter commits it in one transaction, and CollectSaves reports the outcome on the main
 * thread. The mutex guards what the threads exchange: waiting and failed batches, outcomes, ids
 * and the stop flag. A null _db means memory only.
 */
#include "platform/prefs/SqlitePlayerPrefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/DataDirectory.h"

namespace tindrel::prefs {

namespace fs = std::filesystem;
using core::Log;

namespace {

constexpr std::string_view Tag = "SqlitePlayerPrefs";
// Long enough to ride out a checkpoint of another connection, short enough
// that a second running copy of the game does not stall a frame for long.
constexpr int BusyTimeoutMilliseconds = 500;
constexpr mode_t FolderMode = 0700;
constexpr mode_t FileMode = 0600;

// Kind numbers in the file: the PrefValue alternative index.
constexpr int64_t StringKind = 0;
constexpr int64_t IntKind = 1;
constexpr int64_t FloatKind = 2;

// Files SQLite keeps beside the database. The shared-memory index is derived
// from the log and may be dropped; the other two hold data.
constexpr const char* WalSuffix = "-wal";
constexpr const char* JournalSuffix = "-journal";
constexpr const char* ShmSuffix = "-shm";

// Appends to the whole name instead of replacing an extension, as SQLite does: the log of a.db is
// a.db-wal.
fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    return fs::path(path.native() + std::string(suffix));
}

bool Exists(const fs::path& path) {
    // lstat looks at the name itself, so a link whose target is gone still counts as taken.
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// Call it right after the failing call, before something else changes errno.
std::string Errno(std::string_view what, const fs::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

// Makes a created or renamed name durable, which syncing the file alone does not promise. An empty
// path stands for the current folder, and a folder that can't be opened is passed over.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Creates each missing folder owner-only (exactly, whatever the umask).
// Folders that exist are left as they are: they may be shared ones.
bool EnsureFolder(const fs::path& folder, std::string& error) {
    fs::path partial;
    // Grows the path part by part: for /a/b it looks at /, /a and /a/b. An empty folder has no
    // parts and succeeds.
    for (const auto& part : folder) {
        partial /= part;
        struct stat info {};
        if (::stat(partial.c_str(), &info) == 0) {
            if (!S_ISDIR(info.st_mode)) {
                error = partial.string() + " is not a folder";
                return false;
            }
            continue;
        }
        if (errno != ENOENT) {
            error = Errno("Can't look at", partial);
            return false;
        }
        if (::mkdir(partial.c_str(), FolderMode) != 0) {
            // Another process may have made the folder since the stat; its mode is then left
            // alone.
            if (errno != EEXIST) {
                error = Errno("Can't create", partial);
                return false;
            }
            continue;
        }
        if (::chmod(partial.c_str(), FolderMode) != 0) {
            error = Errno("Can't restrict", partial);
            return false;
        }
    }
    return true;
}

// SQLite gives its side files the database file's mode, so the database file
// is created owner-only here before SQLite sees it, and tightened if it was not.
// Only a regular file will do: a symbolic link is not followed (its target may
// be any file of the user's) and a FIFO neither blocks the open nor is used.
bool EnsureOwnerOnlyFile(const fs::path& path, std::string& error) {
    bool created = true;
    // O_EXCL tells a file made here from one that was already there, because a new one also needs
    // its folder synced below.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, FileMode);
    if (fd < 0) {
        if (errno != EEXIST) {
            error = Errno("Can't create", path);
            return false;
        }
        created = false;
        fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            error = errno == ELOOP ? path.string() + " is a symbolic link" : Errno("Can't open", path);
            return false;
        }
    }
    struct stat info {};
    // Type and mode come from the open descriptor, so they describe the very file that fchmod
    // changes, whatever happens to the name meanwhile.
    bool ok = ::fstat(fd, &info) == 0;
    if (!ok) {
        error = Errno("Can't look at", path);
    } else if (!S_ISREG(info.st_mode)) {
        error = path.string() + " is not a regular file";
        ok = false;
    } else if ((info.st_mode & 07777) != FileMode && ::fchmod(fd, FileMode) != 0) {
        error = Errno("Can't restrict", path);
        ok = false;
    }
    if (ok && created) {
        ::fsync(fd);
    }
    ::close(fd);
    if (ok && created) {
        SyncFolder(path.parent_path());
    }
    return ok;
}

// SQLite opens its side files through links, so one that is not a regular
// file makes the store unusable. Side files left by a crash of an older build
// may be wider than owner-only.
bool CheckSideFiles(const fs::path& path, std::string& error) {
    for (const char* suffix : {WalSuffix, JournalSuffix, ShmSuffix}) {
        fs::path side = WithSuffix(path, suffix);
        struct stat info {};
        if (::lstat(side.c_str(), &info) != 0) continue;
        if (!S_ISREG(info.st_mode)) {
            error = side.string() + " is not a regular file";
            return false;
        }
        if ((info.st_mode & 07777) != FileMode && ::chmod(side.c_str(), FileMode) != 0) {
            // A mode that can't be narrowed is logged and the open goes on, unlike a wrong file
            // type above.
            Log::Warning(Tag, Errno("Can't restrict", side));
        }
    }
    return true;
}

// Only these say the file itself is bad; anything else (busy, no access, I/O)
// may pass, so the file is kept where it is.
bool IsBadFileCode(int rc) {
    // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
    // 0xff is 11, SQLITE_CORRUPT.
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

// Owns one prepared statement. It must be gone before Close, as sqlite3_close refuses a connection
// with live statements. If preparing fails the handle stays null, which finalize accepts, so
// callers look at PrepareResult before they step. Parameters count from 1, columns from 0.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { _rc = sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr); }
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    int PrepareResult() const { return _rc; }
    sqlite3_stmt* Get() const { return _statement; }

    int Step() { return sqlite3_step(_statement); }
    void Reset() {
        // The reset's result is dropped because it repeats the error of the Step before it.
        // Clearing sets the parameters back to NULL, so no value carries over to the next row.
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }
    int BindText(int index, std::string_view text) {
        // SQLITE_TRANSIENT has SQLite copy the text, so the caller's buffer need not outlive the
        // call.
        return sqlite3_bind_text64(_statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    int BindInt(int index, int64_t value) { return sqlite3_bind_int64(_statement, index, value); }

private:
    sqlite3_stmt* _statement = nullptr;
    int _rc = SQLITE_OK;
};

std::string ColumnText(sqlite3_stmt* statement, int column) {
    // The text is asked for before its size: that call may convert the value, and the byte count
    // then belongs to the converted text. Using the size also keeps zero bytes inside the text.
    const auto* text = sqlite3_column_text(statement, column);
    int size = sqlite3_column_bytes(statement, column);
    return text != nullptr ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size)) : std::string();
}

// A row as written by Save; anything else is not trusted.
bool ReadRow(sqlite3_stmt* row, std::string& key, PrefValue& value) {
    // Types are read before values, since a column's type is undefined once SQLite has converted
    // it. A refused row may leave key already filled, so the outputs count only when the result is
    // true.
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT || sqlite3_column_type(row, 1) != SQLITE_INTEGER) {
        return false;
    }
    key = ColumnText(row, 0);
    int64_t kind = sqlite3_column_int64(row, 1);
    int valueType = sqlite3_column_type(row, 2);
    if (kind == StringKind && valueType == SQLITE_TEXT) {
        value = ColumnText(row, 2);
        return true;
    }
    if (valueType != SQLITE_INTEGER) {
        return false;
    }
    int64_t number = sqlite3_column_int64(row, 2);
    // Checked before the cast: 2147483648 fits the column but not int32_t, so that row is refused
    // instead of wrapping round.
    if (kind == IntKind && number >= std::numeric_limits<int32_t>::min() &&
        number <= std::numeric_limits<int32_t>::max()) {
        value = static_cast<int32_t>(number);
        return true;
    }
    // 1.0f is stored as 1065353216 (0x3F800000). Negative floats have the top bit set and so lie
    // above the int32_t range: -0.0f is 2147483648.
    if (kind == FloatKind && number >= 0 && number <= std::numeric_limits<uint32_t>::max()) {
        value = std::bit_cast<float>(static_cast<uint32_t>(number));
        return true;
    }
    return false;
}

// Floats are kept as their bit pattern: SQLite would turn NaN into NULL and
// may write integral reals as integers, losing the sign of -0.0.
int64_t StoredNumber(const PrefValue& value) {
    // The value must hold a number; for a text std::get below would throw.
    if (const auto* number = std::get_if<int32_t>(&value)) {
        return *number;
    }
    // Going through uint32_t widens without a sign, so the result lies in the range ReadRow
    // accepts.
    return std::bit_cast<uint32_t>(std::get<float>(value));
}


}  // namespace

fs::path SqlitePlayerPrefs::DefaultPath() {
    fs::path folder = core::UserDataDirectory();
    // The empty path makes the constructor settle for memory only.
    if (folder.empty()) return {};
    return folder / FileName;
}

SqlitePlayerPrefs::SqlitePlayerPrefs() : SqlitePlayerPrefs(DefaultPath()) {}

SqlitePlayerPrefs::SqlitePlayerPrefs(fs::path path) : _path(std::move(path)) {
    if (_path.empty()) {
        Log::Error(Tag, "No home folder for the preferences file; preferences are kept in memory only");
        return;
    }
    OpenResult result = Open();
    // The connection is closed and rows read before the fault are dropped, then the files are
    // renamed. Open runs once more on the freed name; a second bad result ends in memory only.
    if (result == OpenResult::BadFile) {
        Close();
        _values.clear();
        result = MoveBadFileAside() ? Open() : OpenResult::Unavailable;
    }
    if (result != OpenResult::Opened) {
        // Open leaves its connection in place when it fails. Closing it here sets _db to null,
        // which Save and SaveAsync take as the sign that there is no file.
        Close();
        _values.clear();
        Log::Error(Tag, "Preferences are kept in memory only and will not be saved");
    }
}

SqlitePlayerPrefs::~SqlitePlayerPrefs() {
    // Whoever asked to hear of a save may be gone by now.
    _callbacks.clear();
    // Save waits for the writer, so the last changes are tried before the thread is stopped. The
    // writer uses the connection until it is joined, so StopWriter has to come before Close.
    if (_db != nullptr && !Save()) {
        Log::Error(Tag, "Unsaved preferences were lost at close");
    }
    StopWriter();
    Close();
}

// Checks the folder and files, then opens, verifies and loads. BadFile means the content is at
// fault, which a rename and a new file can cure; Unavailable covers the rest. After a failure _db
// and _values may be partly filled, and the constructor clears them.
SqlitePlayerPrefs::OpenResult SqlitePlayerPrefs::Open() {
    std::string error;
    if (!EnsureFolder(_path.parent_path(), error) || !CheckSideFiles(_path, error) ||
        !EnsureOwnerOnlyFile(_path, error)) {
        Log::Error(Tag, error);
        return OpenResult::Unavailable;
    }

    // No-follow again: the file may have changed since it was checked. SQLite's
    // no-follow refuses a link anywhere in the path, and the folders are the
    // user's to link, so it is given the folder's resolved path.
    std::error_code resolveError;
    const fs::path folder = fs::canonical(_path.has_parent_path() ? _path.parent_path() : fs::path("."), resolveError);
    if (resolveError) {
        Log::Error(Tag, "Can't resolve the folder of " + _path.string() + ": " + resolveError.message());
        return OpenResult::Unavailable;
    }
    // The file name stays unresolved, so a link in place of the file itself is still refused by
    // the open.
    const fs::path resolved = folder / _path.filename();
    // No SQLITE_OPEN_CREATE: the file exists by now, and SQLite takes a file of zero bytes as an
    // empty database.
    int rc = sqlite3_open_v2(resolved.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
    auto failed = [&](std::string_view step, int code, bool badFile) {
        std::string reason = _db != nullptr ? sqlite3_errmsg(_db) : sqlite3_errstr(code);
        if (badFile) {
            Log::Warning(Tag, _path.string() + " is not a readable preferences file (" + std::string(step) + ": " +
                                  reason + ")");
            return OpenResult::BadFile;
        }
        Log::Error(Tag, "Can't use " + _path.string() + " (" + std::string(step) + ": " + reason + ")");
        return OpenResult::Unavailable;
    };
    if (rc != SQLITE_OK) {
        return failed("open", rc, false);
    }
    sqlite3_extended_result_codes(_db, 1);
    sqlite3_busy_timeout(_db, BusyTimeoutMilliseconds);
    // Until the file is known to be ours, closing must not fold its log into it:
    // a bad file is moved aside exactly as it was found, log and all.
    sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    {
        // SQLite first reads the file here, so a file that is not a database shows up now and not
        // at the open. The block ends the statement, and the read it holds, before the journal
        // mode is changed below.
        Statement check(_db, "PRAGMA quick_check");
        rc = check.PrepareResult();
        if (rc != SQLITE_OK) {
            return failed("check", rc, IsBadFileCode(rc));
        }
        rc = check.Step();
        if (rc != SQLITE_ROW) {
            return failed("check", rc, IsBadFileCode(rc));
        }
        // A sound file gives the single row "ok"; otherwise the rows describe the damage, and the
        // first is enough to decide.
        if (ColumnText(check.Get(), 0) != "ok") {
            Log::Warning(Tag, _path.string() + " is not a readable preferences file (integrity check failed)");
            return OpenResult::BadFile;
        }
    }
    // Decide whether the file is ours before anything is written to it, so a
    // file that is moved aside keeps its bytes.
    bool empty = false;
    {
        Statement count(_db, "SELECT count(*) FROM sqlite_schema");
        // A failed prepare reports its own code; stepping the null statement would hide it behind
        // SQLITE_MISUSE.
        rc = count.PrepareResult() == SQLITE_OK ? count.Step() : count.PrepareResult();
        if (rc != SQLITE_ROW) {
            return failed("read", rc, IsBadFileCode(rc));
        }
        empty = sqlite3_column_int64(count.Get(), 0) == 0;
    }
    if (!empty) {
        Statement select(_db, "SELECT key, kind, value FROM prefs");
        rc = select.PrepareResult();
        if (rc != SQLITE_OK) {
            // Tables, but not ours: some other program's database.
            return failed("read", rc, IsBadFileCode(rc) || (rc & 0xff) == SQLITE_ERROR);
        }
        int skipped = 0;
        while ((rc = select.Step()) == SQLITE_ROW) {
            std::string key;
            PrefValue value;
            if (ReadRow(select.Get(), key, value)) {
                // Goes straight into the map and not through Store, so loaded rows are not marked
                // as changed and the next save does not write them back.
                _values.insert_or_assign(std::move(key), std::move(value));
            } else {
                ++skipped;
            }
        }
        // The loop also ends on an error, so a partial read must not pass for a complete one.
        if (rc != SQLITE_DONE) {
            return failed("read", rc, IsBadFileCode(rc));
        }
        if (skipped > 0) {
            Log::Warning(Tag, "Ignored " + std::to_string(skipped) + " unreadable entries in " + _path.string());
        }
    }

    {
        // A commit is durable once it is in the log and the log is synced; the
        // old state stays readable until then, whenever the process dies.
        Statement journal(_db, "PRAGMA journal_mode = WAL");
        rc = journal.PrepareResult() == SQLITE_OK ? journal.Step() : journal.PrepareResult();
        if (rc != SQLITE_ROW) {
            return failed("journal mode", rc, false);
        }
        // SQLite answers with the mode now in force, so a refusal shows in the text and not in the
        // result code.
        if (ColumnText(journal.Get(), 0) != "wal") {
            Log::Warning(Tag, "Write-ahead log refused; using the rollback journal");
        }
    }
    // With a write-ahead log, NORMAL would leave commits unsynced until a checkpoint, and a save
    // reported as stored could be lost with the power. The setting belongs to the connection, so
    // it is made at each open.
    rc = sqlite3_exec(_db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        return failed("synchronous", rc, false);
    }
    // The file is accepted now, so closing may again fold the log into it.
    sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    if (empty) {
        rc = sqlite3_exec(_db,
                          "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL)",
                          nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            return failed("create", rc, false);
        }
    }
    return OpenResult::Opened;
}

bool SqlitePlayerPrefs::MoveBadFileAside() {
    fs::path backup;
    // Tries .bad, then .bad.1 and so on up to .bad.999, and gives up after those 1000 names.
    for (int attempt = 0;; ++attempt) {
        if (attempt == 1000) {
            Log::Error(Tag, "No free backup name beside " + _path.string());
            return false;
        }
        std::string suffix = attempt == 0 ? ".bad" : ".bad." + std::to_string(attempt);
        backup = WithSuffix(_path, suffix);
        // rename replaces an existing target, so a name is free only when its logs are free too;
        // otherwise an earlier backup could lose data.
        if (!Exists(backup) && !Exists(WithSuffix(backup, WalSuffix)) && !Exists(WithSuffix(backup, JournalSuffix))) {
            break;
        }
    }
    if (::rename(_path.c_str(), backup.c_str()) != 0) {
        Log::Error(Tag, Errno("Can't move aside", _path));
        return false;
    }
    // The logs belong to the bad file: beside a new file SQLite would replay them into it.
    for (const char* suffix : {WalSuffix, JournalSuffix}) {
        // The suffix goes behind the backup's name, a.db-wal becoming a.db.bad-wal, so SQLite
        // finds the log again if the backup is opened.
        fs::path side = WithSuffix(_path, suffix);
        if (Exists(side) && ::rename(side.c_str(), WithSuffix(backup, suffix).c_str()) != 0) {
            Log::Error(Tag, Errno("Can't move aside", side));
            return false;
        }
    }
    ::unlink(WithSuffix(_path, ShmSuffix).c_str());
    SyncFolder(_path.parent_path());
    Log::Warning(Tag, "Moved the unreadable preferences to " + backup.string() + "; starting with none");
    return true;
}

// The writer must be joined or not yet started, and no Statement may be alive.
void SqlitePlayerPrefs::Close() {
    if (_db != nullptr) {
        sqlite3_close(_db);
        _db = nullptr;
    }
}

// Called from Find on the main thread and from Commit on the writer. call_once lets whichever
// comes first run the encoder while the other waits, and both then read the same finished text.
const std::string& SqlitePlayerPrefs::LaterText::Get() {
    std::call_once(_once, [this] {
        _text = _encode();
        // Frees what the encoder captured once its text exists.
        _encode = nullptr;
    });
    return _text;
}

void SqlitePlayerPrefs::SetStringLater(std::string_view key, Encoder encode) {
    // Store comes first because it drops a pending encoder for the key; the other way round it
    // would drop the new one. The empty text holds the key's place until Find puts the encoded
    // text there.
    Store(key, PrefValue(std::string()));
    _later.insert_or_assign(std::string(key), std::make_shared<LaterText>(std::move(encode)));
}

void SqlitePlayerPrefs::Store(std::string_view key, PrefValue value) {
    // The new value replaces an encoder still pending for the key. A batch already handed over
    // keeps its own share of that encoder.
    if (auto later = _later.find(key); later != _later.end()) _later.erase(later);
    auto it = _values.find(key);
    if (it != _values.end()) {
        it->second = std::move(value);
    } else {
        it = _values.emplace(std::string(key), std::move(value)).first;
    }
    // Only the key is noted. HandOver looks up the value, so ten writes of one key between saves
    // become one row.
    _dirty.insert(it->first);
}

const PrefValue* SqlitePlayerPrefs::Find(std::string_view key) const {
    auto it = _values.find(key);
    if (it == _values.end()) return nullptr;
    // The first read settles the text: it is made now, or waited for if the writer is making it,
    // then copied into the map. The caller is held up for that long, HasKey included.
    if (auto later = _later.find(key); later != _later.end()) {
        it->second = later->second->Get();
        _later.erase(later);
    }
    return &it->second;
}

void SqlitePlayerPrefs::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    if (it == _values.end()) {
        return;
    }
    // Noted before the erase, which destroys the key that it->first refers to. HandOver turns a
    // changed key without a value into a delete.
    _dirty.insert(it->first);
    _values.erase(it);
    if (auto later = _later.find(key); later != _later.end()) _later.erase(later);
}

void SqlitePlayerPrefs::DeleteAll() {
    _values.clear();
    _later.clear();
    // Earlier changes no longer matter, since _cleared makes the commit empty the table first.
    // Keys set from now on are noted afresh and written after that.
    _dirty.clear();
    _cleared = true;
}

// Lays a newer batch over this one. If the newer one clears the table, the older entries go;
// otherwise its entries win key by key and Cleared stays as it was. The id is left to the caller.
void SqlitePlayerPrefs::Batch::Merge(Batch later) {
    if (later.Cleared) {
        Cleared = true;
        Entries = std::move(later.Entries);
        return;
    }
    for (auto& [key, value] : later.Entries) Entries.insert_or_assign(key, std::move(value));
}

bool SqlitePlayerPrefs::RefuseInMemory() {
    // The flag keeps this to one log line however often a save is tried.
    if (!_failing) Log::Error(Tag, "Nothing saved: preferences are kept in memory only");
    _failing = true;
    return false;
}

bool SqlitePlayerPrefs::Save() {
    if (_db == nullptr) return RefuseInMemory();
    bool settled = false;
    {
        std::lock_guard lock(_mutex);
        // Nothing is waiting, being written or left over from a failure. After handing over id 3,
        // _nextId is 4, so the writer is done once _endedId is 3.
        settled = !_retry && _endedId + 1 == _nextId;
    }
    if (settled && !_cleared && _dirty.empty()) {
        CollectSaves();
        return true;
    }
    // With nothing new this still matters while a batch is unfinished: the empty handover ends
    // after it and takes over its writes if it fails, so waiting for this id covers both.
    const std::uint64_t id = HandOver();
    bool stored = false;
    {
        std::unique_lock lock(_mutex);
        _ended.wait(lock, [&] { return _endedId >= id; });
        // CollectSaves empties this list on this same thread, so the outcome waited for is still
        // here and has to be read before the call below.
        auto outcome = std::find_if(_outcomes.begin(), _outcomes.end(),
                                    [id](const Outcome& ended) { return ended.Id == id; });
        stored = outcome != _outcomes.end() && outcome->Stored;
    }
    CollectSaves();
    return stored;
}

void SqlitePlayerPrefs::SaveAsync(SavedCallback onSaved) {
    if (_db == nullptr) {
        RefuseInMemory();
        if (onSaved) onSaved(false);
        return;
    }
    CollectSaves();
    const std::uint64_t id = HandOver();
    // Adding the callback after the handover can't miss the outcome, as callbacks run from
    // CollectSaves on this thread.
    if (onSaved) _callbacks.emplace_back(id, std::move(onSaved));
}

void SqlitePlayerPrefs::CollectSaves() {
    // A callback may save again and come back here. Returning at once leaves new outcomes for the
    // next call, so callbacks are not nested.
    if (_collecting) return;
    std::vector<Outcome> ended;
    {
        std::lock_guard lock(_mutex);
        // The list is taken under the lock and worked through without it, because a callback that
        // saves needs the same mutex.
        ended.swap(_outcomes);
    }
    _collecting = true;
    for (const Outcome& outcome : ended) {
        if (!outcome.Stored && !_failing) {
            Log::Error(Tag, outcome.Error);
        } else if (outcome.Stored && _failing) {
            Log::Info(Tag, "Saved " + _path.string() + " again");
        }
        _failing = !outcome.Stored;
        // Ids in the queue do not decrease, and several calls may share one batch: with 4, 4 and 5
        // queued, outcome 4 runs the first two.
        while (!_callbacks.empty() && _callbacks.front().first <= outcome.Id) {
            // Taken off the queue before it runs, as the callback may add to the queue.
            SavedCallback callback = std::move(_callbacks.front().second);
            _callbacks.pop_front();
            try {
                callback(outcome.Stored);
            } catch (const std::exception& error) {
                Log::Error(Tag, std::string("A save's listener failed: ") + error.what());
            }
        }
    }
    _collecting = false;
}

// Packs the changes since the last handover into a batch and returns the id whose outcome will
// cover them. It does not wait for the disk.
std::uint64_t SqlitePlayerPrefs::HandOver() {
    Batch batch;
    batch.Cleared = _cleared;
    for (const auto& key : _dirty) {
        Entry entry;
        // Looked up before Find, which would run the encoder on this thread. The entry stays in
        // _later too, so a read before the commit gets the same text.
        if (auto later = _later.find(key); later != _later.end()) {
            entry.Later = later->second;
        } else if (const PrefValue* value = Find(key)) {
            entry.Value = *value;
        }
        batch.Entries.emplace(key, std::move(entry));
    }
    _dirty.clear();
    _cleared = false;
    if (!_writer.joinable()) _writer = std::thread([this] { RunWriter(); });

    std::lock_guard lock(_mutex);
    // The writer has not taken this batch yet, so the new writes join it under its id and one
    // transaction serves both saves.
    if (_waiting) {
        _waiting->Merge(std::move(batch));
        return _waiting->Id;
    }
    // A failed batch is older than the new writes, so it forms the base and they are merged over
    // it.
    Batch next = _retry ? std::move(*_retry) : Batch{};
    _retry.reset();
    next.Merge(std::move(batch));
    next.Id = _nextId++;
    _waiting = std::move(next);
    _wake.notify_one();
    return _waiting->Id;
}

void SqlitePlayerPrefs::RunWriter() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stop || _waiting.has_value(); });
        // A batch that waits at the stop is still committed; the thread ends when none is left.
        if (!_waiting) return;
        Batch batch = std::move(*_waiting);
        _waiting.reset();
        // Unlocked during the commit, so the main thread can go on handing over writes while the
        // disk is slow.
        lock.unlock();
        Outcome outcome = Commit(batch);
        lock.lock();
        if (!outcome.Stored) {
            // Newer writes win over the failed ones they are merged with.
            if (_waiting) {
                // If batch 3 with a=1, b=2 failed while 4 with a=5 waited, the result is a=5, b=2
                // under id 4, the id that callers of the later save wait for.
                const std::uint64_t laterId = _waiting->Id;
                batch.Merge(std::move(*_waiting));
                batch.Id = laterId;
                _waiting = std::move(batch);
            } else {
                _retry = std::move(batch);
            }
        }
        // Taken from the outcome, which keeps the committed batch's own id even when the merge
        // above gave batch a later one.
        _endedId = outcome.Id;
        _outcomes.push_back(std::move(outcome));
        _ended.notify_all();
    }
}

// Writes one batch in one transaction, so the file holds either the whole batch or none of it.
// Runs on the writer without the lock; from the first handover until StopWriter has joined it, the
// connection is this thread's alone.
SqlitePlayerPrefs::Outcome SqlitePlayerPrefs::Commit(const Batch& batch) {
    Outcome outcome;
    outcome.Id = batch.Id;
    // An empty batch exists to give a save an id to wait for, so it succeeds without a
    // transaction.
    if (!batch.Cleared && batch.Entries.empty()) {
        outcome.Stored = true;
        return outcome;
    }

    std::string failedStep;
    // Keeps the name of the first failing step and answers false from then on, which ends the loop
    // and skips the commit.
    auto check = [&](int rc, const char* step) {
        if (rc != SQLITE_OK && rc != SQLITE_DONE && failedStep.empty()) {
            failedStep = step;
        }
        return failedStep.empty();
    };

    // IMMEDIATE takes the write lock at once, so another writer shows up as a failed begin and not
    // halfway through the batch.
    if (check(sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), "begin")) {
        if (batch.Cleared) {
            check(sqlite3_exec(_db, "DELETE FROM prefs", nullptr, nullptr, nullptr), "clear");
        }
        Statement upsert(_db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
        Statement remove(_db, "DELETE FROM prefs WHERE key = ?1");
        check(upsert.PrepareResult(), "prepare");
        check(remove.PrepareResult(), "prepare");
        for (auto it = batch.Entries.begin(); it != batch.Entries.end() && failedStep.empty(); ++it) {
            const auto& [key, entry] = *it;
            const auto& value = entry.Value;
            // Neither a value nor an encoder means the key was deleted.
            if (!value && !entry.Later) {
                check(remove.BindText(1, key), "bind");
                check(remove.Step(), "delete");
                remove.Reset();
                continue;
            }
            check(upsert.BindText(1, key), "bind");
            if (entry.Later) {
                check(upsert.BindInt(2, StringKind), "bind");
                check(upsert.BindText(3, entry.Later->Get()), "bind");
            } else {
                // The alternative index is the kind number: 0 for text, 1 for int32_t, 2 for
                // float.
                check(upsert.BindInt(2, static_cast<int64_t>(value->index())), "bind");
                if (const auto* text = std::get_if<std::string>(&*value)) {
                    check(upsert.BindText(3, *text), "bind");
                } else {
                    check(upsert.BindInt(3, StoredNumber(*value)), "bind");
                }
            }
            check(upsert.Step(), "write");
            upsert.Reset();
        }
    }
    if (failedStep.empty()) {
        check(sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr), "commit");
    }
    if (!failedStep.empty()) {
        // The message is read before ROLLBACK, which would replace it.
        outcome.Error = "Can't save " + _path.string() + " (" + failedStep + ": " + sqlite3_errmsg(_db) + ")";
        // Autocommit is 0 while a transaction is open. A failed begin never opened one, and SQLite
        // ends it by itself on some errors, such as a full disk.
        if (sqlite3_get_autocommit(_db) == 0) {
            sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        return outcome;
    }
    outcome.Stored = true;
    return outcome;
}

void SqlitePlayerPrefs::StopWriter() {
    {
        std::lock_guard lock(_mutex);
        // Set under the lock, so the writer can't miss it between testing its condition and going
        // to sleep.
        _stop = true;
    }
    _wake.notify_all();
    // The thread starts with the first handover, so there may be none to join.
    if (_writer.joinable()) _writer.join();
}

}  // namespace tindrel::prefs
