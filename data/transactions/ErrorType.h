#pragma once
// The outcome of a transaction's last server-time request.
namespace game {

enum class ErrorType : int {
    None = 0,
    NetworkError = 1,  // no time from the service: the screens show text 10031
};

}  // namespace game
