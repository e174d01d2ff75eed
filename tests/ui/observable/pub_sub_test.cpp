/*
 * Subscribes recording callbacks to observable values and compares what each one heard with an
 * exact sequence, so a lost, doubled or misordered delivery fails the test. Each subscription is
 * tied to an owner, and can be removed through its own token or through that owner. The cases also
 * cover a value that dies during its own notification and a callback that throws.
 */
#include "ui/observable/pub_sub.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include <memory>
#include <vector>

#include "engine/base/log.h"

namespace qf::Vusk {
namespace {

using testing::ElementsAre;

struct Listener : Lifetime {
    Subscriber<int> Hear() {
        return [this](int value) { heard.push_back(value); };
    }

    std::vector<int> heard;
};

TEST(PubSubValue, ReplaysToTheNewcomerAloneAndPublishesOnlyChanges) {
    PubSubValue<int> value(5);
    Listener first;
    Listener second;
    value.Subscribe(first, first.Hear());
    value.SetValue(5);
    value.SetValue(6);
    const Subscription once = value.Subscribe(second, second.Hear());
    // A second subscription for the same owner counts separately: 6 is replayed to both and 7
    // reaches both. The token then removes just one, so 8 arrives once.
    value.Subscribe(second, second.Hear());
    value.SetValue(7);
    value.Unsubscribe(once);
    value.Unsubscribe(first);
    value.SetValue(8);

    EXPECT_THAT(first.heard, ElementsAre(5, 6, 7));
    EXPECT_THAT(second.heard, ElementsAre(6, 6, 7, 7, 8));
}

TEST(PubSubValue, ASubscriberMayDestroyTheValueItHearsOf) {
    auto value = std::make_unique<PubSubValue<int>>();
    Listener listener;
    value->Subscribe(listener, [&](int number) {
        if (number == 1) {
            EXPECT_EQ(value->GetValue(), 1);
            // The value disappears while SetValue is still notifying, yet the next subscriber must
            // hear the 1. Delivery therefore can't depend on the object surviving the callback.
            value.reset();
        }
    });
    value->Subscribe(listener, listener.Hear());
    value->SetValue(1);
    EXPECT_THAT(listener.heard, ElementsAre(0, 1));
}

// One screen's failure must not keep the value from the others, nor from the code that set it.
TEST(PubSubValue, AFailingSubscriberIsLoggedAndTheOthersStillHear) {
    Lifetime watch;
    std::vector<std::string> logged;
    Log::Subscribe(watch, [&logged](const LogEntry& entry) { logged.push_back(entry.message); });
    PubSubValue<int> value;
    Listener before;
    Listener after;
    value.Subscribe(before, before.Hear());
    value.Subscribe(before, [](int number) {
        // Subscribing replays the initial 0 at once, so the guard keeps the throw inside SetValue.
        if (number > 0) {
            throw std::runtime_error("no such cat");
        }
    });
    value.Subscribe(after, after.Hear());
    EXPECT_NO_THROW(value.SetValue(3));
    EXPECT_EQ(value.GetValue(), 3);
    EXPECT_THAT(before.heard, ElementsAre(0, 3));
    EXPECT_THAT(after.heard, ElementsAre(0, 3));
    EXPECT_THAT(logged, ElementsAre(testing::HasSubstr("no such cat")));
}

TEST(PubSubDictionary, KeepsKeysApartAndForgetsSubscribersWhenCleared) {
    PubSubDictionary<int, int> values;
    Listener early;
    Listener late;
    // Key 1 holds nothing yet, so nothing is replayed and the first value heard is 10.
    values.Subscribe(1, early, early.Hear());
    values.SetValue(2, 20);
    values.SetValue(1, 10);
    values.Subscribe(1, late, late.Hear());
    values.SetValue(1, 10);
    values.Unsubscribe(1, late);
    // Setting an equal value is silent unless the comparison is skipped, which gives `early` its
    // second 10. `late` has left by then.
    values.SetValue(1, 10, /*ignoreCompareValue=*/true);
    values.Clear();
    values.SetValue(1, 11);

    EXPECT_THAT(early.heard, ElementsAre(10, 10));
    EXPECT_THAT(late.heard, ElementsAre(10));
    EXPECT_EQ(values.TryGetValue(2), std::nullopt);
}

}  // namespace
}  // namespace qf::Vusk
