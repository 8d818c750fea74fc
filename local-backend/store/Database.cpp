#include "local-backend/store/Database.h"

#include <sqlite3.h>

#include <array>
#include <set>
#include <stdexcept>

namespace tindrel::localbackend {

namespace {

// The message is the connection's latest error, so this has to run before another SQLite call on
// the same connection replaces it. Being noreturn, it lets Step end without a return value on its
// error path.
[[noreturn]] void Fail(sqlite3* db, std::string_view what) {
    throw std::runtime_error("[Database] " + std::string(what) + ": " + (db != nullptr ? sqlite3_errmsg(db) : "no database"));
}

// One schema step. The table must stay sorted by Version, because Migrate takes the last entry as
// the highest version known. Numbers may skip, as 10 follows 7, but a number must not repeat: it
// is the primary key of schema_migrations.
struct Migration {
    int Version;
    // May hold many statements, since Execute runs the whole text. The bucket arithmetic of step
    // 11, for example, puts a score of 12345 (5 digits, leading 12) in bucket 5 * 100 + 12 = 512
    // of board 0 and bucket 5 of board 2; a score of 7 goes to 107 and 1. The triggers, the
    // indexes and the initial fill repeat that expression and have to agree on it.
    std::string_view Sql;
};

// Each step of the schema, applied in order and recorded in schema_migrations.
// A step once released never changes; a later change is a new step.
constexpr std::array<Migration, 10> Migrations{{
    {1, R"sql(
CREATE TABLE players (
    id INTEGER PRIMARY KEY,
    nick TEXT NOT NULL UNIQUE,
    email TEXT UNIQUE,
    password_salt BLOB,
    password_hash BLOB,
    password_iterations INTEGER NOT NULL DEFAULT 0,
    mail_confirmed INTEGER NOT NULL DEFAULT 0,
    hard INTEGER NOT NULL DEFAULT 0 CHECK (hard >= 0),
    science INTEGER NOT NULL DEFAULT 0 CHECK (science >= 0),
    site_balance INTEGER NOT NULL DEFAULT 0 CHECK (site_balance >= 0),
    hard_spent INTEGER NOT NULL DEFAULT 0,
    membership INTEGER NOT NULL DEFAULT 0,
    multiplier INTEGER NOT NULL DEFAULT 1,
    referral_code INTEGER NOT NULL UNIQUE,
    referrer_id INTEGER REFERENCES players(id),
    score TEXT NOT NULL DEFAULT '0',
    map_level INTEGER NOT NULL DEFAULT 1,
    nick_changes INTEGER NOT NULL DEFAULT 0,
    nick_changed_at INTEGER NOT NULL DEFAULT 0,
    unlinked_at INTEGER NOT NULL DEFAULT 0,
    ad_spins_day TEXT NOT NULL DEFAULT '',
    ad_spins_used INTEGER NOT NULL DEFAULT 0,
    last_spin_at INTEGER NOT NULL DEFAULT 0,
    user_progress TEXT,
    tutorial_progress TEXT,
    created_at INTEGER NOT NULL
);
CREATE TABLE devices (
    device_id TEXT PRIMARY KEY,
    player_id INTEGER NOT NULL REFERENCES players(id),
    linked_before INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE tokens (
    token TEXT PRIMARY KEY,
    device_id TEXT NOT NULL REFERENCES devices(device_id) ON DELETE CASCADE,
    issued_at INTEGER NOT NULL
);
CREATE TABLE cards (
    player_id INTEGER NOT NULL REFERENCES players(id),
    card_id INTEGER NOT NULL,
    level INTEGER NOT NULL DEFAULT 1,
    experience INTEGER NOT NULL DEFAULT 0 CHECK (experience >= 0),
    PRIMARY KEY (player_id, card_id)
);
CREATE TABLE lootboxes (
    player_id INTEGER NOT NULL REFERENCES players(id),
    lootbox_id INTEGER NOT NULL,
    owned INTEGER NOT NULL DEFAULT 0 CHECK (owned >= 0),
    stock INTEGER NOT NULL DEFAULT 0 CHECK (stock >= 0),
    stock_until INTEGER NOT NULL DEFAULT 0,
    opened INTEGER NOT NULL DEFAULT 0,
    last_open_at INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (player_id, lootbox_id)
);
CREATE TABLE completed_tasks (
    player_id INTEGER NOT NULL REFERENCES players(id),
    task_key TEXT NOT NULL,
    day TEXT NOT NULL,
    PRIMARY KEY (player_id, task_key, day)
);
CREATE TABLE completed_achievements (
    player_id INTEGER NOT NULL REFERENCES players(id),
    achievement_key TEXT NOT NULL,
    PRIMARY KEY (player_id, achievement_key)
);
CREATE TABLE refused_offers (
    player_id INTEGER NOT NULL REFERENCES players(id),
    offer_key TEXT NOT NULL,
    PRIMARY KEY (player_id, offer_key)
);
CREATE TABLE completed_exchanges (
    player_id INTEGER NOT NULL REFERENCES players(id),
    exchange_key TEXT NOT NULL,
    day TEXT NOT NULL,
    times INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (player_id, exchange_key, day)
);
CREATE TABLE jackpot (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    pool INTEGER NOT NULL DEFAULT 0,
    win_date INTEGER NOT NULL DEFAULT 0
);
INSERT INTO jackpot (id) VALUES (1);
)sql"},
    // Tournaments that close at the end of their period, with their final boards.
    {2, R"sql(
CREATE TABLE tournaments (
    id INTEGER PRIMARY KEY,
    started_at INTEGER NOT NULL,
    ends_at INTEGER NOT NULL,
    closed_at INTEGER,
    total INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE tournament_results (
    tournament_id INTEGER NOT NULL REFERENCES tournaments(id),
    place INTEGER NOT NULL,
    player_id INTEGER NOT NULL REFERENCES players(id),
    nickname TEXT NOT NULL,
    score INTEGER NOT NULL,
    reward INTEGER NOT NULL CHECK (reward >= 0),
    PRIMARY KEY (tournament_id, place)
);
)sql"},
    // The jackpot's draws and winners; win_date is in server seconds. A jackpot
    // whose draw_state is NULL has not started yet.
    {3, R"sql(
ALTER TABLE jackpot ADD COLUMN draw_state INTEGER;
CREATE TABLE jackpot_winners (
    id INTEGER PRIMARY KEY,
    player_id INTEGER NOT NULL REFERENCES players(id),
    nick TEXT NOT NULL,
    status_id INTEGER NOT NULL,
    reward INTEGER NOT NULL CHECK (reward >= 0),
    won_at INTEGER NOT NULL
);
)sql"},
    // The tokens of devices unlinked from their account, answered "no device id"
    // until the device signs in again.
    {4, R"sql(
CREATE TABLE unlinked_tokens (
    token TEXT PRIMARY KEY,
    device_id TEXT NOT NULL
);
CREATE INDEX unlinked_tokens_by_device ON unlinked_tokens (device_id);
)sql"},
    // App-store purchases, one row per store transaction: a transaction is
    // credited once, however often the store or the client sends it again.
    {5, R"sql(
CREATE TABLE store_purchases (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    transaction_id TEXT NOT NULL UNIQUE,
    player_id INTEGER NOT NULL REFERENCES players(id),
    product_id TEXT NOT NULL,
    reward INTEGER NOT NULL,
    created_at INTEGER NOT NULL
);
)sql"},
    // Survey rewards the providers reported, one row per transaction, so that a
    // report sent again is never credited twice.
    {6, R"sql(
CREATE TABLE survey_rewards (
    transaction_id TEXT PRIMARY KEY,
    player_id INTEGER NOT NULL REFERENCES players(id),
    amount INTEGER NOT NULL CHECK (amount > 0),
    credited_at INTEGER NOT NULL
);
)sql"},
    // A status is numbered as the protocol numbers it, its type plus one, and
    // 0 is none: a player who holds no status holds Standart (2).
    {7, R"sql(
UPDATE players SET membership = 2 WHERE membership = 0;
)sql"},
    // What the platform credits a player for each referred player, listed with
    // the referral list in the order it was credited.
    {10, R"sql(
CREATE TABLE referral_transactions (
    id INTEGER PRIMARY KEY,
    player_id INTEGER NOT NULL REFERENCES players(id),
    referral_id INTEGER NOT NULL REFERENCES players(id),
    amount INTEGER NOT NULL CHECK (amount > 0),
    credited_at INTEGER NOT NULL
);
CREATE INDEX referral_transactions_player ON referral_transactions (player_id, id);
)sql"},
    // The two boards answer from indexes: the top from an ordered index, a
    // player's place from counts kept by triggers plus a walk of the player's
    // own bucket. Boards 0 (score) and 1 (spending) count the players of each
    // bucket, the values of one digit count and the same two leading digits;
    // boards 2 and 3 count the players of each digit count, so that a place
    // sums a few dozen rows at most. Players with nothing earned or spent are unranked.
    {11, R"sql(
CREATE TABLE rank_buckets (
    board INTEGER NOT NULL,
    bucket INTEGER NOT NULL,
    players INTEGER NOT NULL,
    spent INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (board, bucket)
) WITHOUT ROWID;
CREATE INDEX players_by_score ON players (length(score) DESC, score DESC, id) WHERE score <> '0';
CREATE INDEX players_by_hard_spent ON players (hard_spent DESC, id) WHERE hard_spent > 0;
CREATE INDEX players_by_score_bucket ON players ((length(score) * 100 + CAST(substr(score, 1, 2) AS INTEGER)), length(score), score, id) WHERE score <> '0';
CREATE INDEX players_by_spent_bucket ON players ((length(hard_spent) * 100 + CAST(substr(hard_spent, 1, 2) AS INTEGER)), hard_spent, id) WHERE hard_spent > 0;
CREATE TRIGGER players_rank_insert AFTER INSERT ON players BEGIN
    INSERT INTO rank_buckets (board, bucket, players, spent) SELECT 0, (length(NEW.score) * 100 + CAST(substr(NEW.score, 1, 2) AS INTEGER)), 1, 0 WHERE NEW.score <> '0'
        ON CONFLICT (board, bucket) DO UPDATE SET players = players + 1;
    INSERT INTO rank_buckets (board, bucket, players, spent) SELECT 2, length(NEW.score), 1, 0 WHERE NEW.score <> '0'
        ON CONFLICT (board, bucket) DO UPDATE SET players = players + 1;
    INSERT INTO rank_buckets (board, bucket, players, spent) SELECT 1, (length(NEW.hard_spent) * 100 + CAST(substr(NEW.hard_spent, 1, 2) AS INTEGER)), 1, NEW.hard_spent WHERE NEW.hard_spent > 0
        ON CONFLICT (board, bucket) DO UPDATE SET players = players + 1, spent = spent + excluded.spent;
    INSERT INTO rank_buckets (board, bucket, players, spent) SELECT 3, length(NEW.hard_spent), 1, NEW.hard_spent WHERE NEW.hard_spent > 0
        ON CONFLICT (board, bucket) DO UPDATE SET players = players + 1, spent = spent + excluded.spent;
END;
CREATE TRIGGER players_rank_score AFTER UPDATE OF score ON players WHEN OLD.score IS NOT NEW.score BEGIN
    UPDATE rank_buckets SET players = players - 1 WHERE OLD.score <> '0' AND board = 0 AND bucket = (length(OLD.score) * 100 + CAST(substr(OLD.score, 1, 2) AS INTEGER));
    UPDATE rank_buckets SET players = players - 1 WHERE OLD.score <> '0' AND board = 2 AND bucket = length(OLD.score);
    INSERT INTO rank_buckets (board, bucket, players, spent) SELECT 0, (length(NEW.score) * 100 + CAST(substr(NEW.score, 1, 2) AS INTEGER)), 1, 0 WHERE NEW.score <> '0'
        ON CONFLICT (board, bucket) DO UPDATE SET players = players + 1;
    INSERT INTO rank_buckets (board, bucket, players, spent) SELECT 2, length(NEW.score), 1, 0 WHERE NEW.score <> '0'
        ON CONFLICT (board, bucket) DO UPDATE SET players = players + 1;
END;
CREATE TRIGGER players_rank_spent AFTER UPDATE OF hard_spent ON players WHEN OLD.hard_spent IS NOT NEW.hard_spent BEGIN
    UPDATE rank_buckets SET players = players - 1, spent = spent - OLD.hard_spent WHERE OLD.hard_spent > 0 AND board = 1 AND bucket = (length(OLD.hard_spent) * 100 + CAST(substr(OLD.hard_spent, 1, 2) AS INTEGER));
    UPDATE rank_buckets SET players = players - 1, spent = spent - OLD.hard_spent WHERE OLD.hard_spent > 0 AND board = 3 AND bucket = length(OLD.hard_spent);
    INSERT INTO rank_buckets (board, bucket, players, spent) SELECT 1, (length(NEW.hard_spent) * 100 + CAST(substr(NEW.hard_spent, 1, 2) AS INTEGER)), 1, NEW.hard_spent WHERE NEW.hard_spent > 0
        ON CONFLICT (board, bucket) DO UPDATE SET players = players + 1, spent = spent + excluded.spent;
    INSERT INTO rank_buckets (board, bucket, players, spent) SELECT 3, length(NEW.hard_spent), 1, NEW.hard_spent WHERE NEW.hard_spent > 0
        ON CONFLICT (board, bucket) DO UPDATE SET players = players + 1, spent = spent + excluded.spent;
END;
CREATE TRIGGER players_rank_delete AFTER DELETE ON players BEGIN
    UPDATE rank_buckets SET players = players - 1 WHERE OLD.score <> '0' AND board = 0 AND bucket = (length(OLD.score) * 100 + CAST(substr(OLD.score, 1, 2) AS INTEGER));
    UPDATE rank_buckets SET players = players - 1 WHERE OLD.score <> '0' AND board = 2 AND bucket = length(OLD.score);
    UPDATE rank_buckets SET players = players - 1, spent = spent - OLD.hard_spent WHERE OLD.hard_spent > 0 AND board = 1 AND bucket = (length(OLD.hard_spent) * 100 + CAST(substr(OLD.hard_spent, 1, 2) AS INTEGER));
    UPDATE rank_buckets SET players = players - 1, spent = spent - OLD.hard_spent WHERE OLD.hard_spent > 0 AND board = 3 AND bucket = length(OLD.hard_spent);
END;
INSERT INTO rank_buckets (board, bucket, players, spent)
    SELECT 0, (length(score) * 100 + CAST(substr(score, 1, 2) AS INTEGER)), COUNT(*), 0 FROM players WHERE score <> '0' GROUP BY (length(score) * 100 + CAST(substr(score, 1, 2) AS INTEGER));
INSERT INTO rank_buckets (board, bucket, players, spent)
    SELECT 2, length(score), COUNT(*), 0 FROM players WHERE score <> '0' GROUP BY length(score);
INSERT INTO rank_buckets (board, bucket, players, spent)
    SELECT 1, (length(hard_spent) * 100 + CAST(substr(hard_spent, 1, 2) AS INTEGER)), COUNT(*), SUM(hard_spent) FROM players WHERE hard_spent > 0 GROUP BY (length(hard_spent) * 100 + CAST(substr(hard_spent, 1, 2) AS INTEGER));
INSERT INTO rank_buckets (board, bucket, players, spent)
    SELECT 3, length(hard_spent), COUNT(*), SUM(hard_spent) FROM players WHERE hard_spent > 0 GROUP BY length(hard_spent);
)sql"},
    // Log records the clients ship, the newest few thousand kept; a record is
    // the JSON line as it arrived.
    {12, R"sql(
CREATE TABLE log_records (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    received_at INTEGER NOT NULL,
    log_type TEXT NOT NULL,
    message TEXT NOT NULL,
    record TEXT NOT NULL
);
)sql"},
}};

}  // namespace

// Takes an idle compiled statement when there is one, otherwise compiles the text and decides
// whether it may be kept later. If compiling fails the constructor throws with _statement still
// null, so nothing is left to finalize.
Statement::Statement(Database& db, std::string_view sql) : _db(db._db), _owner(db) {
    std::string text(sql);
    auto kept = db._kept.find(text);
    // An entry with an empty list means that all kept copies of this text are in use. A second
    // Statement of the same text, alive at the same time, then gets its own compiled copy, so
    // their rows and bindings never mix.
    if (kept != db._kept.end() && !kept->second.empty()) {
        _statement = kept->second.back();
        kept->second.pop_back();
        --db._keptCount;
        // The pointer stays valid while other texts are added: an unordered_map does not move its
        // elements on a rehash, and entries are never erased from _kept.
        _home = &kept->second;
        return;
    }
    // The length is passed, so the text needs no terminator. Only the first SQL statement in it is
    // compiled and the rest is ignored, because the tail pointer is null; scripts of several
    // statements belong in Execute.
    if (sqlite3_prepare_v2(_db, sql.data(), static_cast<int>(sql.size()), &_statement, nullptr) != SQLITE_OK) {
        Fail(_db, "prepare");
    }
    if (kept != db._kept.end()) {
        // Two limits apply to a new text: the number of idle statements and the number of distinct
        // texts, each below 256. Past either one _home stays null, and the statement works as
        // usual but is finalized at the end instead of kept.
        _home = &kept->second;
    } else if (db._keptCount < Database::MaxKeptStatements && db._kept.size() < Database::MaxKeptStatements) {
        _home = &db._kept[std::move(text)];
    }
}

Statement::~Statement() {
    // The count is checked again because other statements may have been returned since this one
    // was made. At the limit, even a statement that has a home is finalized.
    if (_home != nullptr && _owner._keptCount < Database::MaxKeptStatements) {
        // The reset ends a query whose rows were not all read, so that an idle statement does not
        // hold a read open on the file. A reset alone keeps the bound values; clearing them makes
        // a parameter the next user leaves unbound NULL instead of a value from the previous use.
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
        _home->push_back(_statement);
        ++_owner._keptCount;
        return;
    }
    sqlite3_finalize(_statement);
}

// Returns the statement so that calls can be chained. An index the SQL does not have throws, and
// so does binding after a Step that returned a row, because SQLite accepts bindings only on a
// statement that is not running.
Statement& Statement::Bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(_statement, index, value) != SQLITE_OK) Fail(_db, "bind");
    return *this;
}

Statement& Statement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go away before Step.
    // A view whose data pointer is null binds NULL, while an empty std::string binds ''; the
    // difference matters for columns declared NOT NULL.
    if (sqlite3_bind_text64(_statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) != SQLITE_OK) {
        Fail(_db, "bind");
    }
    return *this;
}

Statement& Statement::BindBlob(int index, const std::vector<unsigned char>& bytes) {
    // The bytes are copied here as well. An empty vector may have a null data pointer, which
    // SQLite binds as NULL; Blob reads NULL back as an empty vector, so the round trip still
    // holds.
    if (sqlite3_bind_blob64(_statement, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT) != SQLITE_OK) {
        Fail(_db, "bind");
    }
    return *this;
}

Statement& Statement::BindNull(int index) {
    if (sqlite3_bind_null(_statement, index) != SQLITE_OK) Fail(_db, "bind");
    return *this;
}

// Stop at the first false: SQLite resets a finished statement by itself, so one more Step would
// run it again with the same bindings, and an INSERT would insert twice.
bool Statement::Step() {
    int result = sqlite3_step(_statement);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    Fail(_db, "step");
}

void Statement::Run() {
    // Loops to the end rather than stepping once, so that a statement which does yield rows is
    // also carried through to completion; the rows are dropped.
    while (Step()) {
    }
}

// Columns count from 0, unlike the parameters of Bind. NULL reads as 0, so a column where the two
// differ, such as closed_at of tournaments, needs IsNull.
std::int64_t Statement::Int(int column) const { return sqlite3_column_int64(_statement, column); }

std::string Statement::Text(int column) const {
    // The text is fetched before its size on purpose: sqlite3_column_text may convert the value to
    // UTF-8, and sqlite3_column_bytes then gives the length of the converted form. The pointer
    // lasts only until the next step or conversion, hence the copy. NULL becomes an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    return text != nullptr ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_statement, column)))
                           : std::string();
}

std::vector<unsigned char> Statement::Blob(int column) const {
    // SQLite returns a null pointer for a zero-length blob as well as for NULL, so both come back
    // as an empty vector.
    const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(_statement, column));
    int size = sqlite3_column_bytes(_statement, column);
    return bytes != nullptr ? std::vector<unsigned char>(bytes, bytes + size) : std::vector<unsigned char>();
}

// Ask this before reading the same column with Int, Text or Blob: once one of them has converted
// the value, SQLite no longer defines the type it reports.
bool Statement::IsNull(int column) const { return sqlite3_column_type(_statement, column) == SQLITE_NULL; }

Database::Database(const std::filesystem::path& path) {
    // NOMUTEX turns off SQLite's own locking of the connection, which leaves the mutex behind
    // Lock() as the only thing that keeps two threads apart.
    if (sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle, which carries the error and has to be
        // closed. The message is copied first because it belongs to that handle; without a handle,
        // closing null does nothing.
        std::string message = _db != nullptr ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        throw std::runtime_error("[Database] Can't open " + path.string() + ": " + message);
    }
    sqlite3_busy_timeout(_db, 2000);
    Execute("PRAGMA journal_mode=WAL");
    // With WAL, FULL syncs the log at each commit, so a committed change survives a power loss;
    // NORMAL could lose the latest commits.
    Execute("PRAGMA synchronous=FULL");
    // SQLite leaves foreign keys off by default and the setting belongs to the connection, so it
    // is made at each open. The REFERENCES clauses and the cascade from devices to tokens depend
    // on it. It has no effect inside a transaction, so it must come before Migrate.
    Execute("PRAGMA foreign_keys=ON");
    Migrate();
}

Database::~Database() {
    // The idle statements go first, because sqlite3_close refuses to close a connection that still
    // has unfinalized statements.
    for (auto& [text, statements] : _kept) {
        for (sqlite3_stmt* statement : statements) sqlite3_finalize(statement);
    }
    sqlite3_close(_db);
}

void Database::Execute(std::string_view sql) {
    std::string text(sql);
    char* error = nullptr;
    // sqlite3_exec expects a terminated string, which a string_view does not promise, hence the
    // copy in text. The error text is allocated by SQLite and must be released with sqlite3_free
    // once copied.
    if (sqlite3_exec(_db, text.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error != nullptr ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("[Database] " + message);
    }
}

// Belongs to the connection, not to a statement, so read it under the same Lock() as the INSERT.
// After a new player it is still the player's id: rows the rank triggers insert do not change it
// once they have finished.
std::int64_t Database::LastInsertId() const { return sqlite3_last_insert_rowid(_db); }
// Counts the rows of the latest INSERT, UPDATE or DELETE without those its triggers touched. An
// UPDATE whose WHERE matched nothing gives 0, but a SELECT in between leaves the old count
// standing.
std::int64_t Database::Changes() const { return sqlite3_changes64(_db); }

int Database::SchemaVersion() {
    // MAX over an empty table is NULL, which COALESCE turns into 0 for a new file.
    Statement query = Prepare("SELECT COALESCE(MAX(version), 0) FROM schema_migrations");
    return query.Step() ? static_cast<int>(query.Int(0)) : 0;
}

// Every step the file lacks runs, not only those past its highest: steps are
// numbered as they were planned, so a later number can land before an earlier one.
void Database::Migrate() {
    Execute("CREATE TABLE IF NOT EXISTS schema_migrations (version INTEGER PRIMARY KEY, applied_at INTEGER NOT NULL)");
    int current = SchemaVersion();
    // Steps are at most 12 here, so a file that records 13 is refused before any step runs on a
    // schema this code does not know.
    if (current > Migrations.back().Version) {
        throw std::runtime_error("[Database] The file has schema version " + std::to_string(current) +
                                 ", newer than this server knows");
    }
    std::set<std::int64_t> applied;
    {
        Statement recorded = Prepare("SELECT version FROM schema_migrations");
        while (recorded.Step()) applied.insert(recorded.Int(0));
    }
    for (const Migration& step : Migrations) {
        // For example, a file that has 1 to 7 and 11 gets 10 and then 12. A step must therefore
        // not rely on a higher-numbered one being absent.
        if (applied.count(step.Version) != 0) continue;
        // SQLite can roll back schema changes, so the step and its record are committed together.
        // A failure in between leaves neither, and the next start tries the step again; steps
        // committed earlier in the loop stay.
        Transaction transaction(*this);
        Execute(step.Sql);
        Statement record = Prepare("INSERT INTO schema_migrations (version, applied_at) VALUES (?1, strftime('%s','now'))");
        record.Bind(1, static_cast<std::int64_t>(step.Version)).Run();
        transaction.Commit();
    }
}

// IMMEDIATE takes the write lock at once, so a wait or a busy failure comes here and not halfway
// through the work. SQLite does not nest BEGIN: a second Transaction on the same connection
// throws, and as its constructor did not finish, its destructor does not roll back the outer one.
Transaction::Transaction(Database& db) : _db(db) { _db.Execute("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
    if (!_done) {
        // This often runs while an exception unwinds, where a second one would end the process.
        // ROLLBACK can also fail harmlessly, when SQLite has already rolled back by itself after
        // an error such as a full disk.
        try {
            _db.Execute("ROLLBACK");
        } catch (...) {
            // Nothing more can be done for a connection that refuses a rollback.
        }
    }
}

void Transaction::Commit() {
    _db.Execute("COMMIT");
    // Set only after COMMIT succeeded: if it throws, _done is still false and the destructor rolls
    // back. Work done after Commit in the same scope is outside the transaction.
    _done = true;
}

}  // namespace tindrel::localbackend
