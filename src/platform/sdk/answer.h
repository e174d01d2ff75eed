/// How a request to an outside SDK ended.
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace qf::sdk {

enum class Outcome { Succeeded, Cancelled, Failed };

template <class T>
struct Answer {
    static Answer Success(T value) { return {Outcome::Succeeded, std::move(value), {}}; }
    static Answer Failure(std::string error) { return {Outcome::Failed, {}, std::move(error)}; }

    bool Succeeded() const { return outcome == Outcome::Succeeded; }

    Outcome outcome = Outcome::Failed;
    T value{};
    std::string error;
};

/// Called once, on the main thread, and never inside the call that asked.
template <class T>
using AnswerCallback = std::function<void(const Answer<T>&)>;

}  // namespace qf::sdk
