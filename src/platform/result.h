#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <variant>

namespace qav {

/// The error numbers that messages quote.
enum class ErrorNumber {
    overflow = 6,
    out_of_range = 9,
    not_found = 53,
    past_end = 62,
    denied = 70,
    other = 75,
};

/// Why something failed. The text names the file or device and the system's reason.
struct Error {
    QString text;
    ErrorNumber number = ErrorNumber::other;
};

/// A value, or the reason why there is none.
template <class T, class E = Error>
class [[nodiscard]] Result {
public:
    Result() : value_(std::in_place) {}
    Result(T value) : value_(std::move(value)) {}
    Result(E error) : error_(std::move(error)) {}

    explicit operator bool() const { return value_.has_value(); }
    T& operator*() { return value_.value(); }
    const T& operator*() const { return value_.value(); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }
    /// Means something only if there is no value.
    const E& error() const { return error_; }

private:
    std::optional<T> value_;
    E error_{};
};

/// The result of an action without a value; `return {};` is success.
using Status = Result<std::monostate>;

} // namespace qav
