/// The console's command table, and the reader of a typed line's words.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qf::Vusk {

/// The words of one line, read from the front.
class CommandParser {
public:
    /// Splits on the space character alone; empty words are dropped.
    explicit CommandParser(const std::string& cmd);

    std::optional<std::string> GetOne();
    /// The words left, joined by single spaces.
    std::optional<std::string> GetAll();
    /// The next word as a signed decimal number; 0 when it is missing or no such number. Consumed either way.
    int32_t GetInt();
    void Detach(int idx, int count);

private:
    std::optional<std::vector<std::string>> CMD;
};

class CommandDispatcher {
public:
    using Handler = std::function<void(CommandParser&)>;

    /// Names are compared exactly; a second entry of one name is refused.
    void Add(const std::string& name, Handler handler);
    const Handler* Get(const std::string& name) const;
    /// Whether a handler ran.
    bool Do(const std::string& message, bool showerror);
    void Cleanup() { dic.clear(); }

private:
    std::map<std::string, Handler, std::less<>> dic;
};

/// The run's one table.
namespace CommandDispatcherStatic {

CommandDispatcher& Get();
void Add(const std::string& name, CommandDispatcher::Handler handler);
void Do(const std::string& message);
void Cleanup();

}  // namespace CommandDispatcherStatic

}  // namespace qf::Vusk
