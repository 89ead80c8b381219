#pragma once
// base: the one result type of every routine that can fail. A `Status` is success, or a
// failure carrying the reason in words for people and, where callers must tell failures
// apart, a code. `Result<T>` is a value or the failure that kept it from being made. A failure
// is a failure whatever its reason says: an empty reason never stands for success. No
// exceptions are thrown; a caller reads `ok()` and either goes on or passes the status up.
// Plain values: copy them, keep them, hand them between threads.

#include <QString>
#include <cassert>
#include <cstring>
#include <optional>
#include <utility>

namespace tessaro {

class [[nodiscard]] Status {
  public:
    // Codes for the failures some callers tell apart; every other failure is kFailed.
    enum Code {
        kOk = 0,
        kFailed,     // the routine could not do its work (the reason says why)
        kCancelled,  // the user or a signal stopped it
        kRefused,    // the input asks for more than is allowed (memory, size, length)
        kNotFound,   // what was asked for is not there
    };

    // Success.
    Status() = default;
    static Status success() { return {}; }
    static Status failure(QString reason, Code code = kFailed) {
        Status s;
        s.code_ = code == kOk ? kFailed : code;
        s.reason_ = std::move(reason);
        return s;
    }

    bool ok() const { return code_ == kOk; }
    explicit operator bool() const { return ok(); }
    Code code() const { return code_; }
    // Why it failed; empty on success.
    const QString& reason() const { return reason_; }

    // The first failure of two steps: this one when it failed, otherwise `next`.
    Status& orElse(const Status& next) {
        if (ok()) *this = next;
        return *this;
    }

    bool operator==(const Status&) const = default;

  private:
    Code code_ = kOk;
    QString reason_;
};

template <class T>
class [[nodiscard]] Result {
  public:
    Result(T value) : value_(std::move(value)) {}  // NOLINT: a value converts to its result
    Result(Status failure) : status_(std::move(failure)) {  // NOLINT: so does a failure
        assert(!status_.ok());
        if (status_.ok()) status_ = Status::failure(QString());
    }

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    const Status& status() const { return status_; }
    const QString& reason() const { return status_.reason(); }

    // The value; only when ok().
    const T& value() const& {
        assert(ok());
        return *value_;
    }
    T& value() & {
        assert(ok());
        return *value_;
    }
    T&& value() && {
        assert(ok());
        return std::move(*value_);
    }
    const T& operator*() const& { return value(); }
    T& operator*() & { return value(); }
    const T* operator->() const { return &value(); }
    T* operator->() { return &value(); }
    T valueOr(T fallback) const { return ok() ? *value_ : std::move(fallback); }
    // Moves the value into `out` when there is one (leaving `out` alone otherwise) and gives
    // the status: for a caller whose variable outlives the call, `if (!f().moveInto(x)) ...`.
    Status moveInto(T& out) && {
        if (ok()) out = std::move(*value_);
        return status_;
    }

  private:
    std::optional<T> value_;
    Status status_;
};

// The system's own words for an error number (errno), for the reason of a failed file
// operation.
inline QString systemReason(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

}  // namespace tessaro
