// Another station working on the same database at the same time: its
// transaction runs in a thread of its own, holds what it wrote and locked
// while this station acts, and commits a moment after it is released.
#pragma once

#include "platform/db/Driver.h"
#include "platform/db/OracleDialect.h"

#include <QString>

#include <chrono>
#include <functional>
#include <latch>
#include <thread>

namespace talix::test {

// Runs Oracle SQL on a station's own session.
inline void runOracle(db::Connection &station, const QString &oracleSql)
{
    for (const auto &statement : station.dialect().translate(oracleSql).statements)
        station.execute(statement.sql);
}

class OtherStation {
public:
    // Begins the station's transaction and does the work in it; the
    // constructor returns once the work is done and held.
    OtherStation(db::Connection &station, std::function<void(db::Connection &)> work)
        : m_thread([this, &station, work = std::move(work)] {
              try {
                  station.beginTransaction();
                  work(station);
                  m_holding.count_down();
                  m_released.wait();
                  // Long enough for this station to be waiting on what it holds.
                  std::this_thread::sleep_for(std::chrono::milliseconds(300));
                  station.execute(QStringLiteral("COMMIT"));
              } catch (const std::exception &e) {
                  m_error = QString::fromUtf8(e.what());
                  m_holding.count_down();
              }
          })
    {
        m_holding.wait();
    }
    ~OtherStation() { finish(); }
    OtherStation(const OtherStation &) = delete;
    OtherStation &operator=(const OtherStation &) = delete;

    // Lets the station commit in a moment; call it right before acting.
    void release()
    {
        if (!m_releasedOnce) {
            m_releasedOnce = true;
            m_released.count_down();
        }
    }
    // Releases the station and waits for its commit; what went wrong there, if anything.
    QString finish()
    {
        release();
        if (m_thread.joinable())
            m_thread.join();
        return m_error;
    }

private:
    std::latch m_holding{1};
    std::latch m_released{1};
    bool m_releasedOnce = false;
    QString m_error;
    std::thread m_thread;  // last: it starts once the rest is ready
};

} // namespace talix::test
