// Every function registered on a TALIX connection (Oracle's built-ins and the
// stored routines) called through SQL with a fixed series of arguments of every
// kind and count: NULL, integers up to their extremes, doubles up to infinity,
// empty, long, accented, four-byte and broken text, blobs, invalid dates. Each
// call must end in a value (NULL included) or the engine's error; a crash, an
// out-of-memory or a C++ exception's text is a finding. The sanitizer build
// runs it too, where an over-read or an overflow stops the program.
#include "database/TalixDatabase.h"

#include <sqlite3.h>

#include <QString>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::string_view_literals;

namespace {

// The fixed seed gives the same series of arguments on each run, so a finding can be repeated. One
// generator serves all the functions in turn, so a function added, or one more draw, changes the
// arguments of those after it.
constexpr unsigned kSeed = 20261215;
// The test asks for more than 60 functions, so at least 61 * 120 = 7320 calls are made, above the
// 7000 it checks at the end. Lower this number and that bound must come down too.
constexpr int kCallsPerFunction = 120;
// Small enough that "as long as the engine allows" costs nothing here.
constexpr int kLengthLimit = 1 << 20;

struct Null {};
struct Text {
    std::string bytes;
};
struct Blob {
    std::string bytes;
};
using Argument = std::variant<Null, sqlite3_int64, double, Text, Blob>;

struct Registered {
    std::string name;
    int argumentCount;  // -1: any
};

// A name registered for two argument counts gives two entries, and each is tried by itself. The
// ordering by name and count keeps the generator's draws tied to the same functions from run to
// run.
std::vector<Registered> registeredFunctions(sqlite3 *db)
{
    std::vector<Registered> found;
    sqlite3_stmt *list = nullptr;
    sqlite3_prepare_v2(db, "SELECT name, narg FROM pragma_function_list WHERE builtin = 0 ORDER BY name, narg", -1,
                       &list, nullptr);
    while (sqlite3_step(list) == SQLITE_ROW)
        found.push_back({reinterpret_cast<const char *>(sqlite3_column_text(list, 0)), sqlite3_column_int(list, 1)});
    sqlite3_finalize(list);
    return found;
}

class Arguments {
public:
    Argument next()
    {
        // NULL, integer and real each come up one time in five. Text takes case 3 and two thirds
        // of the default, a third of the draws in all, which leaves one in fifteen for blobs.
        switch (pick(5)) {
        case 0: return Null{};
        case 1: return integer();
        case 2: return real();
        case 3: return Text{text()};
        default: return pick(3) == 0 ? Argument(Blob{blob()}) : Argument(Text{text()});
        }
    }

    // A number from 0 to count - 1, so it can index an array of that size. The count must be at
    // least 1: zero would ask the distribution for a range that ends before it starts.
    int pick(size_t count) { return std::uniform_int_distribution<int>(0, static_cast<int>(count) - 1)(m_random); }

private:
    sqlite3_int64 integer()
    {
        static const sqlite3_int64 edges[] = {0, 1, -1, 2, 3, 12, 31, 100, 1000, 65, 0xFFFF, 0x10FFFF, 46371,
                                              std::numeric_limits<int>::max(), std::numeric_limits<int>::min(),
                                              std::numeric_limits<sqlite3_int64>::max(),
                                              std::numeric_limits<sqlite3_int64>::min(), 1000000000, 4000000000};
        // One draw in three is random. The distribution's default range starts at 0, so negative
        // integers come from the edges alone.
        if (pick(3) == 0)
            return std::uniform_int_distribution<sqlite3_int64>()(m_random);
        return edges[pick(std::size(edges))];
    }

    double real()
    {
        constexpr double inf = std::numeric_limits<double>::infinity();
        static const double edges[] = {0.5, -2.5, 2.675, 46371.75, 1e300, -1e300, inf, -inf, 1e-300, -0.0, 1e15, 9e18,
                                       2958465.99, -2415020.5, 1e10, -1e10, std::numeric_limits<double>::quiet_NaN()};
        if (pick(3) == 0)
            return std::uniform_real_distribution<double>(-1e6, 1e6)(m_random);
        return edges[pick(std::size(edges))];
    }

    std::string text()
    {
        // The sample with a zero byte inside needs its sv suffix: from a plain literal the view
        // would end at that byte and hold only "a".
        static const std::string_view samples[] = {
            "", " ", "a", "abc", "ação", "日本語", "😀", "12,5", "-0,001", "1e999", "nan", "inf", "31/02/2026",
            "15/03/2026 14:05:09", "00/00/0000", "01/01/0001", "DD/MM/YYYY", "DD/MM/YYYY HH24:MI:SS", "FM99G999G990D00",
            "9G999", "MONTH", "DAY", "Q", "MM", "YYYY", "HH", "D", "J", "NLS_DATE_LANGUAGE=ENGLISH", "%", "'", "\"",
            "TALIX_FIN.SQ_INSTRUCAO_TITULO", "sq_nada", "\xff\xfe", "a\0b"sv, "\xc3", "\xed\xa0\x80"};
        if (pick(4) > 0)
            return std::string(samples[pick(std::size(samples))]);
        // Long text: repeated units (what a search or a pad repeats), or characters of every width.
        const int length = pick(2) == 0 ? pick(64) + 1 : 1000 * (pick(50) + 1);
        static const char *const units[] = {"a", "ab", "ã", "😀", "a\xc3"};
        std::string out;
        if (pick(2) == 0) {
            const char *unit = units[pick(std::size(units))];
            while (static_cast<int>(out.size()) < length)
                out += unit;
        } else {
            static const char32_t characters[] = {U'a', U'Z', U'0', U' ', U',', U'.', U'/', U'ç', U'Ã', U'€', U'日', U'😀'};
            QString s;
            while (s.size() < length)
                s += QString::fromUcs4(&characters[pick(std::size(characters))], 1);
            out = s.toStdString();
        }
        return out;
    }

    std::string blob()
    {
        std::string bytes(static_cast<size_t>(pick(3) == 0 ? 0 : pick(40)), '\0');
        for (char &b : bytes)
            b = static_cast<char>(pick(256));
        return bytes;
    }

    std::mt19937_64 m_random{kSeed};
};

void bind(sqlite3_stmt *statement, int index, const Argument &argument)
{
    struct Binder {
        sqlite3_stmt *s;
        int i;
        void operator()(Null) const { sqlite3_bind_null(s, i); }
        void operator()(sqlite3_int64 v) const { sqlite3_bind_int64(s, i, v); }
        void operator()(double v) const { sqlite3_bind_double(s, i, v); }
        void operator()(const Text &t) const
        {
            // SQLITE_STATIC makes the engine read these bytes in place, so the arguments must
            // outlive the statement; they do, as finding() finalizes it before its caller lets go
            // of them. An empty string's data() is not null, so it is bound as empty text and not
            // as NULL.
            sqlite3_bind_text64(s, i, t.bytes.data(), t.bytes.size(), SQLITE_STATIC, SQLITE_UTF8);
        }
        void operator()(const Blob &b) const
        {
            sqlite3_bind_blob64(s, i, b.bytes.data(), b.bytes.size(), SQLITE_STATIC);
        }
    };
    std::visit(Binder{statement, index}, argument);
}

std::string describe(const Argument &argument)
{
    struct Describer {
        std::string operator()(Null) const { return "NULL"; }
        std::string operator()(sqlite3_int64 v) const { return std::to_string(v); }
        std::string operator()(double v) const { return std::to_string(v); }
        std::string operator()(const Text &t) const
        {
            return t.bytes.size() > 40 ? "text of " + std::to_string(t.bytes.size()) + " bytes" : "'" + t.bytes + "'";
        }
        std::string operator()(const Blob &b) const { return "blob of " + std::to_string(b.bytes.size()) + " bytes"; }
    };
    return std::visit(Describer{}, argument);
}

// What a call ended in, when it is not a value or the engine's error.
std::string finding(sqlite3 *db, const std::string &sql, const std::vector<Argument> &args)
{
    sqlite3_stmt *statement = nullptr;
    // An empty return means that there is nothing to report. A failed prepare leaves the statement
    // null, so returning from here without a finalize leaks nothing.
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        // Only a count of arguments that the function does not take is refused here.
        const std::string message = sqlite3_errmsg(db);
        return message.starts_with("wrong number of arguments to function") ? std::string() : "prepare: " + message;
    }
    for (size_t i = 0; i < args.size(); ++i)
        bind(statement, static_cast<int>(i) + 1, args[i]);
    std::string problem;
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        if (sqlite3_column_bytes(statement, 0) > kLengthLimit)
            problem = "a result longer than the engine's limit";
    } else {
        const std::string message = sqlite3_errmsg(db);
        // The low byte is the primary code, so an extended code counts as its family. Other codes,
        // such as a plain error or a result that is too big, are proper answers unless their
        // message shows a C++ exception.
        const int code = rc & 0xff;
        if (code == SQLITE_NOMEM || code == SQLITE_MISUSE || code == SQLITE_INTERNAL || code == SQLITE_CORRUPT)
            problem = "engine code " + std::to_string(rc) + ": " + message;
        else if (message.find("std::") != std::string::npos || message.find("bad_alloc") != std::string::npos)
            problem = "a C++ exception: " + message;
    }
    sqlite3_finalize(statement);
    return problem;
}

TEST(FunctionFuzz, EveryRegisteredFunctionAnswersWithAValueOrTheEnginesError)
{
    auto connection = talix::database::create(u":memory:"_s);
    sqlite3 *db = connection->handle();
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, kLengthLimit);
    const std::vector<Registered> functions = registeredFunctions(db);
    ASSERT_GT(functions.size(), 60u);  // Oracle's functions and the stored routines

    Arguments arguments;
    std::vector<std::string> findings;
    int calls = 0;
    for (const Registered &function : functions) {
        for (int n = 0; n < kCallsPerFunction; ++n) {
            // Mostly the count it takes; now and then one it does not.
            const int fixed = function.argumentCount;
            // A fixed count is kept seven times in eight. Otherwise the count is drawn from 0 to
            // max(fixed, 4) + 2: for a function of 2 arguments, or of any number, that is 0 to 6;
            // for one of 6 it is 0 to 8.
            const int count = fixed >= 0 && arguments.pick(8) > 0 ? fixed : arguments.pick(std::max(fixed, 4) + 3);
            std::vector<Argument> args;
            std::string sql = "SELECT \"" + function.name + "\"(";
            std::string shown;
            for (int i = 0; i < count; ++i) {
                args.push_back(arguments.next());
                sql += (i ? ", ?" : "?") + std::to_string(i + 1);
                shown += (i ? ", " : "") + describe(args.back());
            }
            sql += ")";
            ++calls;
            const std::string problem = finding(db, sql, args);
            // Only the first 20 findings are kept, to hold the report short, but the calls go on
            // to the end so that a later crash still shows.
            if (!problem.empty() && findings.size() < 20)
                findings.push_back(function.name + "(" + shown + "): " + problem);
        }
    }
    RecordProperty("functions", static_cast<int>(functions.size()));
    RecordProperty("calls", calls);
    EXPECT_GT(calls, 7000);
    for (const std::string &f : findings)
        ADD_FAILURE() << f;
}

} // namespace
