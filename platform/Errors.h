// The exception family of the module and its platform: every refusal and every
// engine failure is a talix::Error carrying the text the user (or the error
// window) sees; Abort is the silent stop a window uses after it has already
// shown its own message.
#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace talix {

class Error : public std::exception {
public:
    explicit Error(QString message) : m_message(std::move(message)), m_what(m_message.toUtf8()) {}
    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    QString m_message;
    QByteArray m_what;
};

// A statement the engine refused; the message is the engine's own text.
class DatabaseError : public Error {
public:
    explicit DatabaseError(QString message, int engineCode = 0)
        : Error(std::move(message)), m_engineCode(engineCode) {}
    int engineCode() const noexcept { return m_engineCode; }

private:
    int m_engineCode;
};

// The engine waited its busy time for another session's lock and gave up; the
// message says so in the user's words.
class BusyError : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

// Stops the current action without any message (the platform's silent abort).
class Abort : public std::exception {
public:
    const char *what() const noexcept override { return "Operation aborted"; }
};

} // namespace talix
