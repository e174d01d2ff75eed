/*
 * Splits a typed line into words and runs the handler registered under the first one, which
 * receives the parser with the words that remain. The parser is consumed as it is read, so a
 * handler sees each word once and in order. The table is kept in the run's state, so it is shared
 * by everything that registers or runs commands.
 */
#include "devtools/log/command_dispatcher.h"

#include <charconv>

#include "engine/base/log.h"
#include "engine/base/run_state.h"

namespace qf::Vusk {

CommandParser::CommandParser(const std::string& cmd) {
    if (cmd.empty()) {
        return;
    }
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at <= cmd.size()) {
        // At the last word find gives npos, which min turns into the line's length, so that word
        // is cut like the others and the next start ends the loop. In "a  b" the second space
        // starts and ends at 2, which adds no word.
        const std::size_t space = std::min(cmd.find(' ', at), cmd.size());
        if (space > at) {
            words.push_back(cmd.substr(at, space - at));
        }
        at = space + 1;
    }
    CMD = std::move(words);
}

std::optional<std::string> CommandParser::GetOne() {
    if (!CMD || CMD->empty()) {
        return std::nullopt;
    }
    std::string word = std::move(CMD->front());
    CMD->erase(CMD->begin());
    return word;
}

std::optional<std::string> CommandParser::GetAll() {
    if (!CMD || CMD->empty()) {
        return std::nullopt;
    }
    std::string joined;
    for (const std::string& word : *CMD) {
        joined += joined.empty() ? word : " " + word;
    }
    CMD->clear();
    return joined;
}

int32_t CommandParser::GetInt() {
    const std::optional<std::string> word = GetOne();
    if (!word) {
        return 0;
    }
    std::string_view digits = *word;
    // One sign at most: "+-5" is no number.
    if (digits.starts_with('+') && !digits.substr(1).starts_with('-')) {
        digits.remove_prefix(1);
    }
    int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() && end == digits.data() + digits.size() && !digits.empty() ? value : 0;
}

void CommandParser::Detach(int idx, int count) {
    // An index outside the list changes nothing, while a count that is too large is cut to the
    // end: with four words, Detach(2, 5) removes the last two.
    if (!CMD || idx < 0 || count <= 0 || idx >= std::ssize(*CMD)) {
        return;
    }
    const auto from = CMD->begin() + idx;
    CMD->erase(from, from + std::min<std::ptrdiff_t>(count, CMD->end() - from));
}

void CommandDispatcher::Add(const std::string& name, Handler handler) {
    if (!dic.emplace(name, std::move(handler)).second) {
        Log::Error("Command: duplicate function");
    }
}

const CommandDispatcher::Handler* CommandDispatcher::Get(const std::string& name) const {
    const auto found = dic.find(name);
    return found == dic.end() ? nullptr : &found->second;
}

bool CommandDispatcher::Do(const std::string& message, bool showerror) {
    CommandParser parser(message);
    const std::optional<std::string> name = parser.GetOne();
    if (!name) {
        return false;
    }
    const Handler* handler = Get(*name);
    if (handler == nullptr) {
        if (showerror) {
            Log::Info("invalid command");
        }
        return false;
    }
    // A copy: the handler may empty the table.
    const Handler run = *handler;
    run(parser);
    return true;
}

namespace CommandDispatcherStatic {

CommandDispatcher& Get() {
    return RunState<CommandDispatcher>();
}

void Add(const std::string& name, CommandDispatcher::Handler handler) {
    Get().Add(name, std::move(handler));
}

void Do(const std::string& message) {
    // A command that fails leaves an exception entry in the log, and nothing else.
    RunLogged([&message] { Get().Do(message, true); });
}

void Cleanup() {
    Get().Cleanup();
}

}  // namespace CommandDispatcherStatic

}  // namespace qf::Vusk
