/*
 * Decides by queries alone whether an open SQLite database holds the tables in kTables. Check
 * looks up each name in sqlite_master; for a table it finds, TableProblem compares the columns and
 * the key index, then searches the tokens of the stored CREATE statement for the CHECK. The
 * verdict keeps two outcomes apart: rc carries an SQLite error, problem says why a table does not
 * fit. A missing table sets neither and leaves its flag false, so rc and problem must be read
 * before the flags.
 */
#include "platform/store/detail/StoreSchema.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

namespace platform::detail {
namespace {

struct Column {
    const char* name;
    const char* type;
    bool isKey;
};

struct Table {
    const char* name;
    std::vector<Column> columns;
    bool hasTypeCheck;
};

// Check pairs these rows with its flags by position and compares the names with lower(name), so
// the order matters and the names must stay lower case. An empty type means a column declared
// without one, so SQLite stores a value there as it was bound.
const Table kTables[] = {
    {"prefs", {{"key", "TEXT", true}, {"type", "TEXT", false}, {"value", "", false}}, true},
    {"saves", {{"path", "TEXT", true}, {"record", "TEXT", false}}, false},
};

// Sizes are compared first, since std::equal is given no end for b and would read past a shorter
// one.
bool SameWord(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Copies the text, because SQLite's pointer does not outlive the next step or the finalize; NULL
// becomes an empty string.
std::string Text(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text == nullptr ? std::string() : std::string(text);
}

// Splits SQL into words (lower case, quotes taken off names), string literals (kept as written, with
// their quotes) and single symbols, dropping spaces and comments, so that spellings compare equal.
std::vector<std::string> Tokens(std::string_view sql) {
    std::vector<std::string> tokens;
    std::size_t i = 0;
    // Starts on the opening quote and leaves i just past the closing one, or at the end of the
    // text when it is never closed: 'it''s' gives it's. A bracketed name has no doubled form, so
    // the first ] ends it.
    const auto quoted = [&](char close) {
        std::string inside;
        for (++i; i < sql.size(); ++i) {
            if (sql[i] != close) {
                inside += sql[i];
            } else if (i + 1 < sql.size() && sql[i + 1] == close && close != ']') {
                inside += sql[++i]; // a doubled quote stands for itself
            } else {
                ++i;
                break;
            }
        }
        return inside;
    };
    const auto lower = [](std::string word) {
        for (auto& c : word)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return word;
    };
    while (i < sql.size()) {
        const char c = sql[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (sql.substr(i, 2) == "--") {
            i = std::min(sql.find('\n', i), sql.size());
        } else if (sql.substr(i, 2) == "/*") {
            const auto end = sql.find("*/", i + 2);
            i = end == std::string_view::npos ? sql.size() : end + 2;
        } else if (c == '\'') {
            tokens.push_back("'" + quoted('\'') + "'");
        } else if (c == '"' || c == '`') {
            tokens.push_back(lower(quoted(c)));
        } else if (c == '[') {
            tokens.push_back(lower(quoted(']')));
        } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
            const std::size_t start = i;
            while (i < sql.size() && (std::isalnum(static_cast<unsigned char>(sql[i])) || sql[i] == '_'))
                ++i;
            tokens.push_back(lower(std::string(sql.substr(start, i - start))));
        } else {
            tokens.emplace_back(1, c);
            ++i;
        }
    }
    return tokens;
}

// SQLite keeps no parsed form of a CHECK constraint that a query can read, so the statement's tokens
// are searched for it: exactly one check, and it is `type IN` the three type names, in any order.
bool HasOnlyTheTypeCheck(const std::vector<std::string>& tokens, bool wanted) {
    std::vector<std::size_t> checks;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i] == "check") checks.push_back(i);
    }
    if (!wanted) return checks.empty();
    if (checks.size() != 1) return false;
    const std::size_t at = checks[0];
    // The pattern takes 12 tokens, from check at 0 to the outer ) at 11, so this bound keeps t
    // inside the vector. In check(type in('int','float','string')) the names fall at 5, 7 and 9
    // and the commas at 6 and 8.
    if (at + 12 > tokens.size()) return false;
    const auto t = [&](std::size_t k) -> const std::string& { return tokens[at + k]; };
    if (t(1) != "(" || t(2) != "type" || t(3) != "in" || t(4) != "(" || t(6) != "," || t(8) != "," ||
        t(10) != ")" || t(11) != ")")
        return false;
    // Sorting makes the order irrelevant, while a repeated name such as 'int','int','float' still
    // fails. Literals keep their case, so 'INT' fails too.
    std::vector<std::string> names{t(5), t(7), t(9)};
    std::sort(names.begin(), names.end());
    return names == std::vector<std::string>{"'float'", "'int'", "'string'"};
}

class Statement {
public:
    Statement(sqlite3* db, const char* sql, const char* bound) {
        rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        if (rc == SQLITE_OK && bound != nullptr) sqlite3_bind_text(statement, 1, bound, -1, SQLITE_TRANSIENT);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement); }

    int rc = SQLITE_OK;
    sqlite3_stmt* statement = nullptr;
};

// Why `table` (which exists as a table) is not ours; empty when it is. `rc` takes an SQLite error.
std::string TableProblem(sqlite3* db, const Table& table, const std::string& sql, int& rc) {
    const std::string notOurs = std::string("its ") + table.name + " table has another schema";
    // Resets rc, which still holds SQLITE_ROW when a loop is left early; the caller would take
    // that for an SQLite error.
    const auto problem = [&](const std::string& detail) {
        rc = SQLITE_OK;
        return notOurs + " (" + detail + ")";
    };
    std::string keyIndex;
    {
        Statement columns(db, "SELECT name, type, \"notnull\", pk FROM pragma_table_info(?1)", table.name);
        if ((rc = columns.rc) != SQLITE_OK) return {};
        std::size_t n = 0;
        while ((rc = sqlite3_step(columns.statement)) == SQLITE_ROW) {
            // Tested before the list is indexed, so a fourth column in prefs is reported and not
            // looked up. n moves on before the comparison, so the number reported counts from 1: a
            // mismatch in the second column gives "column 2".
            if (n == table.columns.size()) return problem("more columns");
            const Column& want = table.columns[n++];
            const bool notNull = sqlite3_column_int(columns.statement, 2) != 0;
            const bool isKey = sqlite3_column_int(columns.statement, 3) != 0;
            if (!SameWord(Text(columns.statement, 0), want.name) ||
                !SameWord(Text(columns.statement, 1), want.type) || !notNull || isKey != want.isKey) {
                return problem("column " + std::to_string(n));
            }
        }
        if (rc != SQLITE_DONE) return {};
        if (n != table.columns.size()) return problem("fewer columns");
    }
    {
        Statement indexes(db, "SELECT name FROM pragma_index_list(?1) WHERE origin = 'pk'", table.name);
        if ((rc = indexes.rc) != SQLITE_OK) return {};
        if ((rc = sqlite3_step(indexes.statement)) == SQLITE_ROW) keyIndex = Text(indexes.statement, 0);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) return {};
    }
    if (keyIndex.empty()) return problem("no key index");
    {
        // A key that ignores case would merge entries that the game keeps apart.
        Statement key(db, "SELECT coll FROM pragma_index_xinfo(?1) WHERE key = 1", keyIndex.c_str());
        // The filter key = 1 leaves out the rowid that the index may also store, since it plays no
        // part in comparing keys.
        if ((rc = key.rc) != SQLITE_OK) return {};
        while ((rc = sqlite3_step(key.statement)) == SQLITE_ROW) {
            if (!SameWord(Text(key.statement, 0), "BINARY")) return problem("its key ignores case");
        }
        if (rc != SQLITE_DONE) return {};
    }
    // The loop above ended with SQLITE_DONE, which is not zero and would read as a failure in
    // Check.
    rc = SQLITE_OK;
    if (!HasOnlyTheTypeCheck(Tokens(sql), table.hasTypeCheck)) return problem("check constraint");
    return {};
}

} // namespace

StoreSchema::Verdict StoreSchema::Check(sqlite3* db) {
    Verdict verdict;
    bool* present[] = {&verdict.hasPrefs, &verdict.hasSaves};
    for (std::size_t i = 0; i < std::size(kTables); ++i) {
        const Table& table = kTables[i];
        // Anything else by the name (a view, an index, a trigger), in any case, is in the way.
        Statement find(db, "SELECT type, sql FROM sqlite_master WHERE lower(name) = ?1", table.name);
        if ((verdict.rc = find.rc) != SQLITE_OK) return verdict;
        // Kept apart from verdict.rc, which TableProblem overwrites while this loop still needs
        // its own step result.
        int rc = SQLITE_OK;
        while ((rc = sqlite3_step(find.statement)) == SQLITE_ROW) {
            if (Text(find.statement, 0) != "table") {
                verdict.problem = std::string("its ") + table.name + " table has another schema";
                return verdict;
            }
            verdict.problem = TableProblem(db, table, Text(find.statement, 1), verdict.rc);
            if (verdict.rc != SQLITE_OK || !verdict.problem.empty()) return verdict;
            *present[i] = true;
        }
        // A search without rows also ends in SQLITE_DONE: the flag stays false, and
        // StoreConnection::Open then creates the table if it can write the file.
        if (rc != SQLITE_DONE) {
            verdict.rc = rc;
            return verdict;
        }
    }
    return verdict;
}

} // namespace platform::detail
