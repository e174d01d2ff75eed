/// The analytics front. Until its set-up has succeeded, everything it is told is dropped.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/routine.h"

namespace qf::Vusk::FirebaseAT {

enum class ValueType { STRING, LONG, DOUBLE };

struct ParamData {
    std::string name;
    std::variant<std::string, int64_t, double> value;
    /// What `value` is converted to.
    ValueType type = ValueType::STRING;
};

/// From its end on, each new active scene is logged as a screen view.
Routine Setup();

void SetCurrentScreen(const std::string& screenName, const std::string& screenClass);
void SetUserId(const std::string& userId);

/// Throws when a value cannot be converted to its type.
void LogEvent(const std::string& name, const std::vector<ParamData>& parameters = {});

}  // namespace qf::Vusk::FirebaseAT
