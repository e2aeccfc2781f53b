// The engines a test runs on alike, named in test output, and a value written
// out so that two engines' results compare as text.
#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QVariant>
#include <QtGlobal>

#include <ostream>
#include <string>

namespace talix::test {

enum class Engine { Sqlite, PostgreSql };

// The engine a test program's window suites run on: the file's, or the test
// server's when TALIX_TEST_ENGINE=postgresql (the test command runs such
// programs once on each).
inline Engine engineUnderTest()
{
    return qEnvironmentVariable("TALIX_TEST_ENGINE") == QLatin1String("postgresql") ? Engine::PostgreSql
                                                                                    : Engine::Sqlite;
}

// --engine=postgresql on a test program's command line (the test command's
// "/OnServer" runs) sets the engine under test for its tests.
inline void takeEngineArgument(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (QByteArrayView(argv[i]) == "--engine=postgresql")
            qputenv("TALIX_TEST_ENGINE", "postgresql");
}

inline const char *engineName(Engine engine)
{
    return engine == Engine::Sqlite ? "Sqlite" : "PostgreSql";
}

inline void PrintTo(Engine engine, std::ostream *os)
{
    *os << engineName(engine);
}

// The values and test-name suffixes of a suite that runs on both engines:
// INSTANTIATE_TEST_SUITE_P(Engines, Suite, TALIX_BOTH_ENGINES).
#define TALIX_BOTH_ENGINES                                                                                       \
    ::testing::Values(::talix::test::Engine::Sqlite, ::talix::test::Engine::PostgreSql),                         \
        [](const auto &engine) { return std::string(::talix::test::engineName(engine.param)); }

inline std::string describe(const QVariant &v)
{
    if (v.isNull())
        return "null";
    QString text;
    switch (v.typeId()) {
    case QMetaType::Double:
        text = QString::number(v.toDouble(), 'g', 17);
        break;
    case QMetaType::QDateTime:
        text = v.toDateTime().toString(Qt::ISODateWithMs);
        break;
    case QMetaType::QByteArray:
        text = QString::fromLatin1(v.toByteArray().toHex(' '));
        break;
    default:
        text = v.toString();
    }
    return std::string(v.typeName()) + "(" + text.toStdString() + ")";
}

} // namespace talix::test
