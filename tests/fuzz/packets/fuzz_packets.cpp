// Whatever a server sends, a reply's event is raised whole and once, or not at all.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "devtools/trace/packet_debug.h"
#include "engine/base/log.h"
#include "net/client/api_translator.h"
#include "net/client/delegate_receiver.h"
#include "net/wire/frame.h"

namespace qf {
namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

struct Outcome {
    bool refused = false;
    size_t bytesRead = 0;
    /// The trace's line for each event raised.
    std::vector<std::string> events;

    bool operator==(const Outcome&) const = default;
};

class TracedDispatcher : public Lifetime {
public:
    TracedDispatcher() {
        PacketDebug::Hook(receiver);
        Log::Subscribe(this, [this](const LogEntry& entry) { outcome.events.push_back(entry.message); });
    }

    Outcome Dispatch(std::span<const uint8_t> packet) {
        outcome = {};
        Vusk::PacketReader reader(packet);
        try {
            ApiTranslator::DispatchPacket(receiver, reader);
        } catch (const std::out_of_range&) {
            outcome.refused = true;
        }
        outcome.bytesRead = packet.size() - reader.GetRemaining();
        Require(outcome.events.size() <= (outcome.refused ? 0 : 1));
        return outcome;
    }

private:
    DelegateReceiver receiver;
    Outcome outcome;
};

void CheckPacket(std::span<const uint8_t> packet) {
    static TracedDispatcher dispatcher;
    const Outcome whole = dispatcher.Dispatch(packet);
    if (whole.refused) {
        return;
    }
    Require(dispatcher.Dispatch(packet.first(whole.bytesRead)) == whole);
    Require(dispatcher.Dispatch(packet.first(whole.bytesRead - 1)).refused);
}

void CheckFrame(std::span<const uint8_t> frame) {
    const bool sound = frame.size() >= 4 && frame.size() == frame[0] + frame[1] * 256u + 4;
    const auto packet = wire::OpenFrame(frame);
    Require(packet.has_value() == sound);
    if (packet) {
        CheckPacket(*packet);
    }
}

}  // namespace
}  // namespace qf

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qf::CheckFrame({data, size});
    // Few mutations keep a length field right, so the bytes are also tried as a bare packet.
    qf::CheckPacket({data, size});
    return 0;
}
