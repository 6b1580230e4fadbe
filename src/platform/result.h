#pragma once

#include <QString>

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
    Result() = default;
    Result(T value) : state_(std::move(value)) {}
    Result(E error) : state_(std::move(error)) {}

    explicit operator bool() const { return state_.index() == 0; }
    T& operator*() { return std::get<0>(state_); }
    const T& operator*() const { return std::get<0>(state_); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }
    const E& error() const { return std::get<1>(state_); }

private:
    std::variant<T, E> state_;
};

/// The result of an action without a value; `return {};` is success.
using Status = Result<std::monostate>;

} // namespace qav
