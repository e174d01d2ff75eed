/// The packet trace: one log line for every reply.
#pragma once

namespace qf {
struct DelegateReceiver;
}

namespace qf::PacketDebug {

/// Subscribes to every event for good. Call it first, so that a reply's line precedes what its handlers log.
void Hook(DelegateReceiver& receiver);

}  // namespace qf::PacketDebug
