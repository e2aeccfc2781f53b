#include "database/DemoData.h"
#include "bulletin/U_BoletimDevolucaoFinanceira.h"
#include "tests/support/BulletinRows.h"
#include "tests/support/EngineTalixDatabase.h"

#include "platform/db/DateConv.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QDate kToday(2026, 12, 15);
const QString kBulletinList = TF_BoletimDevolucaoFinanceira::SqlBoletins().join(u'\n');

// The list's query outside the window, on the bulletin rows or, for its scale, on
// the demo data; on either engine.
class BulletinQuery : public ::testing::TestWithParam<talix::test::Engine> {
protected:
    void SetUp() override
    {
        if (GetParam() == talix::test::Engine::PostgreSql)
            TALIX_NEED_PG_SERVER();
        db.emplace(GetParam());
    }

    std::unique_ptr<talix::db::Query> bulletinList(int customer, QDate from, QDate to, const QString &situation)
    {
        auto q = std::make_unique<talix::db::Query>(nullptr);
        q->SQL().SetText(kBulletinList);
        q->ParamByName(u"CODIGO_CLIENTE"_s)->SetAsFloat(customer);
        q->ParamByName(u"DATA_INCIAL"_s)->SetAsDateTime(talix::db::naiveDateTime(from));
        q->ParamByName(u"DATA_FINAL"_s)->SetAsDateTime(talix::db::naiveDateTime(to));
        q->ParamByName(u"SITUACAO"_s)->SetAsString(situation);
        q->Open();
        return q;
    }

    std::optional<talix::test::EngineTalixDatabase> db;
};

struct Figures {
    double value, discount, reimbursement, balance;
    QString situation;
    friend bool operator==(const Figures &, const Figures &) = default;
    friend void PrintTo(const Figures &f, std::ostream *os)
    {
        *os << f.situation.toStdString() << " " << f.value << " - " << f.discount << " - " << f.reimbursement << " = "
            << f.balance;
    }
};

// Every bulletin of the last 60 days once, under its situation, with the figures worked out beside the rows.
TEST_P(BulletinQuery, ListsEachBulletinsValueDiscountReimbursementAndBalance)
{
    db->load(talix::test::datedFrom(db->day(kToday), talix::test::kBulletinRows));
    namespace b = talix::test::bulletin;
    const std::map<int, Figures> expected = {
        {b::kOpen, {107.5, 0, 0, 107.5, u"P"_s}},
        {b::kNoIncomingInvoice, {20, 0, 0, 20, u"P"_s}},
        {b::kIncomingNotClosed, {30, 0, 0, 30, u"P"_s}},
        {b::kForeign, {105, 0, 0, 105, u"P"_s}},
        {b::kAgreement, {200, 0, 0, 200, u"P"_s}},
        {b::kPartlySettled, {120, 50, 0, 70, u"P"_s}},
        {b::kSettled, {45.5, 45.5, 0, 0, u"F"_s}},
        {b::kOverSettled, {30, 45.5, 0, -15.5, u"F"_s}},
        {b::kReimbursed, {100, 0, 40, 60, u"P"_s}},
    };
    std::map<int, Figures> listed;
    for (const QString &situation : {u"P"_s, u"F"_s}) {
        auto q = bulletinList(0, kToday.addDays(-60), kToday, situation);
        for (q->First(); !q->Eof(); q->Next()) {
            const int id = q->FieldByName(u"ID_BOLETIM_OCORRENCIA_DEV"_s)->AsInteger();
            const auto cents = [&](const char *field) {
                return std::round(q->FieldByName(QString::fromLatin1(field))->AsFloat() * 100) / 100;
            };
            EXPECT_TRUE(listed.emplace(id, Figures{cents("VALOR_TOTAL"), cents("DESCONTO"), cents("RESSARCIMENTO"),
                                                   cents("SALDO"), situation})
                            .second)
                << "bulletin " << id << " listed twice";
        }
    }
    EXPECT_EQ(listed, expected);
    // A customer and a period narrow it: customer 1's bulletins of today.
    EXPECT_EQ(bulletinList(1, kToday, kToday, u"P"_s)->RecordCount(), 2);
    EXPECT_EQ(bulletinList(2, kToday.addDays(-15), kToday.addDays(-5), u"P"_s)->RecordCount(), 1);
}

// On the demo data, at its scale: every bulletin once, its balance what the routines give.
TEST_P(BulletinQuery, OnTheDemoDataFiguresAgreeWithTheRoutines)
{
    talix::database::generateDemo(db->connection(), kToday, 7);
    auto open = bulletinList(0, kToday.addDays(-60), kToday, u"P"_s);
    auto closed = bulletinList(0, kToday.addDays(-60), kToday, u"F"_s);
    EXPECT_EQ(open->RecordCount() + closed->RecordCount(),
              db->count(u"select * from talix_ven.boletim_ocorrencia_dev"_s));
    for (auto *q : {open.get(), closed.get()}) {
        for (q->First(); !q->Eof(); q->Next()) {
            const double value = q->FieldByName(u"VALOR_TOTAL"_s)->AsFloat();
            const double expected = std::round((value - q->FieldByName(u"DESCONTO"_s)->AsFloat()
                                                - q->FieldByName(u"RESSARCIMENTO"_s)->AsFloat()) * 100) / 100;
            EXPECT_NEAR(q->FieldByName(u"SALDO"_s)->AsFloat(), expected, 0.005)
                << "bulletin " << q->FieldByName(u"ID_BOLETIM_OCORRENCIA_DEV"_s)->AsInteger();
            EXPECT_EQ(q->FieldByName(u"SALDO"_s)->AsFloat() > 0, q == open.get());
        }
    }
    // Today's pending bulletins of every customer: the demo's first screen is never empty.
    EXPECT_GE(bulletinList(0, kToday, kToday, u"P"_s)->RecordCount(), 4);
}

INSTANTIATE_TEST_SUITE_P(Engines, BulletinQuery, TALIX_BOTH_ENGINES);

TEST(DemoFile, OpensInTheSqliteShellWithTheExtensionAndAnswersTheList)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"demo.db"_s);
    int inProcess = 0;
    QString engineSql;
    {
        auto connection = talix::database::create(file);
        talix::database::generateDemo(*connection, kToday, 7);
        talix::db::Database database;
        database.SetHandle(connection.get());
        talix::db::Query q(nullptr);
        q.SQL().SetText(kBulletinList);
        q.ParamByName(u"CODIGO_CLIENTE"_s)->SetAsFloat(0);
        q.ParamByName(u"DATA_INCIAL"_s)->SetAsDateTime(talix::db::naiveDateTime(kToday.addDays(-60)));
        q.ParamByName(u"DATA_FINAL"_s)->SetAsDateTime(talix::db::naiveDateTime(kToday));
        q.ParamByName(u"SITUACAO"_s)->SetAsString(u"P"_s);
        q.Open();
        inProcess = q.RecordCount();
        engineSql = connection->dialect().translate(kBulletinList).statements.front().sql;
    }
    ASSERT_GT(inProcess, 0);
    const auto day = [](QDate d) { return QString::number(talix::db::dateToDays(d)); };
    const QString script = u".load "_s + QString::fromUtf8(TALIX_SQLITE_EXTENSION) + u"\n"
        u".parameter set ?1 0\n.parameter set ?2 "_s + day(kToday.addDays(-60)) + u"\n.parameter set ?3 "_s
        + day(kToday) + u"\n.parameter set ?4 'P'\n"_s + u"SELECT count(*) FROM ("_s + engineSql + u");\n"_s;
    QProcess shell;
    shell.start(u"sqlite3"_s, {u"-bail"_s, file});
    ASSERT_TRUE(shell.waitForStarted());
    shell.write(script.toUtf8());
    shell.closeWriteChannel();
    ASSERT_TRUE(shell.waitForFinished(30000));
    const QString err = QString::fromUtf8(shell.readAllStandardError());
    EXPECT_TRUE(err.isEmpty()) << err.toStdString();
    EXPECT_EQ(QString::fromUtf8(shell.readAllStandardOutput()).trimmed().toInt(), inProcess);
}

} // namespace
