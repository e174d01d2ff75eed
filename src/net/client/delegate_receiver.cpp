#include "net/client/delegate_receiver.h"

namespace qf {

// Out of line, so that the many files that include the header need not generate them.
DelegateReceiver::DelegateReceiver() = default;
DelegateReceiver::~DelegateReceiver() = default;

}  // namespace qf
