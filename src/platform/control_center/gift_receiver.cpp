/*
 * Finds the receiver that was provided, or the default without items.
 */
#include "platform/control_center/gift_receiver.h"

#include "engine/runtime/state.h"

namespace pinloop {

GiftReceiver& GiftReceiver::Get() { return ProvidedOr<GiftReceiver>(); }

}  // namespace pinloop
