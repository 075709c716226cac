/*
 * Scripts attached to nodes subscribe member functions to an Event<int>, and each handler writes
 * its name into the fixture's Journal, so the order of calls can be compared after a raise. The
 * tests pin three rules: a handler is identified by its object together with its member function,
 * an unsubscribe takes one match from the end of the list, and a raise works from the list as it
 * stood when it began. The error log and the end of the frame come in where handlers throw or
 * destroy their own node.
 */
#include <gtest/gtest.h>

#include "platform/Event.h"
#include "platform/Script.h"
#include "support/EngineFixture.h"

namespace quindle {
namespace {

using testing::EngineFixture;

struct Journal {
  std::vector<std::string> calls;
};

class BaseHandler : public Script {
 public:
  explicit BaseHandler(Journal& j) : journal(j) {}
  virtual void OnTap(int value) { journal.calls.push_back("base " + std::to_string(value)); }
  void Other(int) { journal.calls.push_back("other"); }
  Journal& journal;
};

class DerivedHandler : public BaseHandler {
 public:
  using BaseHandler::BaseHandler;
  void OnTap(int value) override { journal.calls.push_back("derived " + std::to_string(value)); }
};

class EventTest : public EngineFixture {
 protected:
  Journal journal;
  Event<int> event;
};

TEST_F(EventTest, AVirtualMemberCallsTheOverrideAndIsOneHandlerWithIt) {
  auto& h = Root("H").Add<DerivedHandler>(journal);
  // A call through a pointer to a virtual member dispatches on the object's real type, so the base
  // pointer yields "derived 1".
  event.Subscribe<BaseHandler>(h, &BaseHandler::OnTap);
  event.Raise(1);
  EXPECT_EQ(journal.calls, (std::vector<std::string>{"derived 1"}));

  event.Unsubscribe<DerivedHandler>(h, &DerivedHandler::OnTap);
  EXPECT_FALSE(event.HasHandlers()) << "the override's pointer names the same handler";
}

TEST_F(EventTest, UnsubscribeRemovesTheMostRecentMatchOnly) {
  auto& a = Root("A").Add<BaseHandler>(journal);
  auto& b = Root("B").Add<BaseHandler>(journal);
  event.Subscribe<BaseHandler>(a, &BaseHandler::OnTap);
  event.Subscribe<BaseHandler>(a, &BaseHandler::Other);
  event.Subscribe<BaseHandler>(a, &BaseHandler::OnTap);
  event.Unsubscribe<BaseHandler>(b, &BaseHandler::OnTap);  // no match: nothing happens
  // The list is OnTap, Other, OnTap. Dropping the last OnTap leaves "base 2", "other"; dropping
  // the first would give "other", "base 2".
  event.Unsubscribe<BaseHandler>(a, &BaseHandler::OnTap);
  event.Raise(2);
  EXPECT_EQ(journal.calls, (std::vector<std::string>{"base 2", "other"}));
}

class Hider : public Script {
 public:
  Hider(Event<int>& e, Journal& j) : event(e), journal(j) {}
  void Handle(int) {
    journal.calls.push_back("hider");
    // Neither call silences the handlers still to come in this raise: the node is inactive at once
    // but exists until the frame ends.
    GetNode().SetActive(false);
    GetNode().Destroy();
  }
  void Unsubscriber(int) {
    journal.calls.push_back("unsubscriber");
    event.Unsubscribe<Hider>(*this, &Hider::Last);
  }
  void Last(int) { journal.calls.push_back("last"); }
  void Fails(int) { throw std::runtime_error("handler failed"); }
  Event<int>& event;
  Journal& journal;
};

TEST_F(EventTest, RaiseCallsASnapshotEvenWhenHandlersHideOrUnsubscribe) {
  auto& h = Root("H").Add<Hider>(event, journal);
  event.Subscribe<Hider>(h, &Hider::Handle);
  event.Subscribe<Hider>(h, &Hider::Fails);
  event.Subscribe<Hider>(h, &Hider::Unsubscriber);
  event.Subscribe<Hider>(h, &Hider::Last);
  // Fails throws between two other handlers. The exception goes to the log and not to the caller,
  // and Last still runs although Unsubscriber has just removed it.
  event.Raise(3);
  EXPECT_EQ(journal.calls, (std::vector<std::string>{"hider", "unsubscriber", "last"}));
  EXPECT_EQ(TakeErrors(),
            std::vector<std::string>{
                "[error] exception in an event handler of Hider on /H: handler failed"});

  journal.calls.clear();
  Frame();  // the node is destroyed now
  event.Raise(4);
  EXPECT_TRUE(journal.calls.empty()) << "handlers of a destroyed object are skipped";
}

}  // namespace
}  // namespace quindle
