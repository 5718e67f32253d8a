/*
 * Checks how event handlers are combined, removed, compared and invoked. Handlers append names to
 * the log in a shared SavingArgs, so the log shows which targets ran and in what order. Identity
 * belongs to the delegate made from a callable, not to its code, so tests that remove a handler
 * must keep the one they added. The null handler stands for the empty list throughout: removing
 * the last target gives it, and invoking it does nothing.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/AllocationCounter.h"
#include "tessary/runtime/Delegate.h"
#include "tessary/runtime/Exception.h"

using namespace System;

namespace {

class SavingArgs : public virtual Object {
 public:
  std::vector<std::string> log;
};
// Exists to make a second handler type that is unrelated to Handler.
class OtherArgs : public virtual Object {};

using Handler = EventHandler<SavingArgs>;

// Two calls with the same name give handlers that are not equal. The lambda keeps only the
// pointer, so the name must outlive the handler, as a string literal does.
Handler logging(const char* name) {
  return Handler{[name](Ref<Object>, Ref<SavingArgs> args) { args->log.push_back(name); }};
}

// Stands for an application's event: add and remove take a handler by braces.
class Application : public virtual Object {
 public:
  void add_DocumentSaving(Handler h) { saving_ += h; }
  void remove_DocumentSaving(Handler h) { saving_ -= h; }
  void raise(const Ref<SavingArgs>& args) { saving_.Invoke(ref(this), args); }
  Handler saving_;
};

// Joins the logged names into one text, such as "ab"; a null handler gives an empty one.
std::string invoke(const Handler& h) {
  auto args = gcnew<SavingArgs>();
  h.Invoke(nullptr, args);
  std::string out;
  for (const auto& name : args->log) out += name;
  return out;
}

}  // namespace

TEST(Delegate, RemoveTakesTheLastContiguousRunOfTheWholeList) {
  // One handler is kept for each letter, so an 'a' in the source and an 'a' in the value are the
  // same delegate. Fresh handlers would never match, and nothing would be removed.
  std::map<char, Handler> singles{{'a', logging("a")}, {'b', logging("b")}, {'c', logging("c")}};
  auto build = [&](const std::string& names) {
    Handler h;
    for (char n : names) h += singles.at(n);
    return h;
  };
  struct Case {
    const char* source;
    const char* value;
    const char* left;  // what invoking the result logs
    bool unchanged;    // the very source delegate comes back
  };
  // "aba" minus "a" leaves "ab" and not "ba", because the search runs from the end. "abc" minus
  // "ac" changes nothing, since a and c are not neighbours there, and "ab" minus "ba" fails on
  // order.
  const Case cases[] = {
      {"abc", "b", "ac", false},  {"aba", "a", "ab", false}, {"abab", "ab", "ab", false}, {"abcab", "ab", "abc", false},
      {"abc", "ac", "abc", true}, {"ab", "ba", "ab", true},  {"a", "a", "", false},       {"ab", "ab", "", false},
      {"ab", "b", "a", false},    {"a", "b", "a", true},     {"", "a", "", true},         {"a", "", "a", true},
      {"ab", "abc", "ab", true},  {"aab", "a", "ab", false},
  };
  for (const Case& c : cases) {
    Handler source = build(c.source);
    Handler result = source - build(c.value);
    EXPECT_EQ(invoke(result), c.left) << c.source << " - " << c.value;
    if (c.unchanged) {
      // Compares the delegates themselves: a rebuilt list with equal targets would pass operator==
      // but is not the source coming back.
      EXPECT_EQ(result.get(), source.get()) << c.source << " - " << c.value;
    }
    // A result with no targets must be null, not a delegate with an empty list.
    EXPECT_EQ(result == nullptr, std::string(c.left).empty()) << c.source << " - " << c.value;
  }

  // What is left of a single target is that single delegate, not a list of one.
  Handler a = singles.at('a');
  Handler left = (a + singles.at('b')) - singles.at('b');
  EXPECT_EQ(left.get(), a.get());
  EXPECT_EQ(left.GetInvocationList().size(), 1u);
}

TEST(Delegate, IdentityIsTheTargetMadeOnce) {
  auto lambda = [](Ref<Object>, Ref<SavingArgs> args) { args->log.push_back("x"); };
  Handler made(lambda);
  Handler copy = made;
  Handler madeAgain(lambda);  // same code, another delegate
  EXPECT_TRUE(copy == made);
  EXPECT_FALSE(madeAgain == made);
  EXPECT_EQ(made.get()->GetHashCode(), copy.get()->GetHashCode());

  EXPECT_EQ(invoke(made + madeAgain - madeAgain), "x");
  EXPECT_EQ(made - madeAgain, made);  // not found: unchanged

  // Multicast delegates are equal when their lists are, though made separately.
  Handler first = made + madeAgain;
  Handler second = made + madeAgain;
  // Raw pointers are compared to prove that these are two objects; the next check then shows that
  // their equality comes from the targets.
  EXPECT_NE(first.get().get(), second.get().get());
  EXPECT_TRUE(first == second);
  EXPECT_EQ(first.get()->GetHashCode(), second.get()->GetHashCode());
  // Order counts: the same two targets the other way round make a different list.
  EXPECT_FALSE(first == (madeAgain + made));
  EXPECT_FALSE(first == made);
  EXPECT_TRUE(Handler() == nullptr);
  EXPECT_FALSE(Handler() == made);
  EXPECT_FALSE(first.get()->Equals(gcnew<SavingArgs>()));
}

TEST(Delegate, InvokesEveryTargetInOrderAndAThrowStopsTheRest) {
  Handler chain = logging("1") + logging("2");
  // Adding a chain to a chain joins their targets in one flat list, so four entries are expected
  // and not three.
  chain += logging("3") + logging("4");
  EXPECT_EQ(invoke(chain), "1234");
  EXPECT_EQ(chain.GetInvocationList().size(), 4u);

  Handler failing =
      logging("1") + Handler{[](Ref<Object>, Ref<SavingArgs>) { throw InvalidOperationException(); }} + logging("3");
  auto args = gcnew<SavingArgs>();
  EXPECT_THROW(failing.Invoke(nullptr, args), InvalidOperationException);
  // The second target threw, so the third never ran; what the first one logged stays.
  EXPECT_EQ(args->log, std::vector<std::string>{"1"});

  // Per-target control: walk the list and call each through its typed face.
  args = gcnew<SavingArgs>();
  int failures = 0;
  // Catching around each single call lets "3" run although the target before it throws.
  for (const Ref<Delegate>& single : failing.GetInvocationList()) {
    try {
      Handler::FromDelegate(single).Invoke(nullptr, args);
    } catch (const Exception&) {
      ++failures;
    }
  }
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(args->log, (std::vector<std::string>{"1", "3"}));
}

TEST(Delegate, NullAndEmptyDelegatesAreHarmless) {
  Handler none;
  EXPECT_FALSE(none);
  EXPECT_NO_THROW(none.Invoke(nullptr, nullptr));
  EXPECT_TRUE(none.GetInvocationList().empty());
  EXPECT_EQ(none - logging("a"), nullptr);
  EXPECT_EQ(none - none, nullptr);
  Handler a = logging("a");
  // Combining with null gives back the other delegate itself, not a copy.
  EXPECT_EQ((none + a).get(), a.get());
  EXPECT_EQ((a + none).get(), a.get());
  EXPECT_EQ(Delegate::Combine(nullptr, nullptr), nullptr);
  EXPECT_EQ(Delegate::Remove(nullptr, a.get()), nullptr);
  // Both operands are the same variable here, so the operator must not clear the left side before
  // it has read the right.
  const Handler& same = a;
  a -= same;
  EXPECT_EQ(a, nullptr);
  a -= logging("b");
  EXPECT_EQ(a, nullptr);
}

TEST(Delegate, DelegatesOfDifferentTypesDoNotMix) {
  Handler saving = logging("a");
  EventHandler<OtherArgs> other{[](Ref<Object>, Ref<OtherArgs>) {}};
  EXPECT_THROW(Delegate::Combine(saving.get(), other.get()), ArgumentException);
  EXPECT_THROW(Handler::FromDelegate(other.get()), ArgumentException);
  // Combine raises on mixed types, but Remove only finds no match and returns its source.
  EXPECT_EQ(Delegate::Remove(saving.get(), other.get()), saving.get());
  EXPECT_EQ(Handler::FromDelegate(nullptr), nullptr);
}

TEST(Delegate, EventTakesHandlersInBracesAndSurvivesAHandlerThatUnsubscribesItself) {
  auto app = gcnew<Application>();
  app->add_DocumentSaving({[](Ref<Object> sender, Ref<SavingArgs> args) {
    args->log.push_back(dynamic_ref_cast<Application>(sender) ? "app" : "?");
  }});
  // The lambda needs the handler that will hold it, so it captures a shared slot that is filled
  // afterwards and read only when the event is raised.
  auto self = std::make_shared<Handler>();
  *self = Handler{[app = app.get(), self](Ref<Object>, Ref<SavingArgs> args) {
    app->remove_DocumentSaving(*self);  // drops the event's last reference to the list being invoked
    args->log.push_back("once");
  }};
  // The event gets a copy with the same identity as the one in the slot, which is what lets the
  // removal inside the handler find it.
  app->add_DocumentSaving(*self);
  app->add_DocumentSaving(logging("last"));

  auto args = gcnew<SavingArgs>();
  app->raise(args);
  // "last" still runs in this round: a removal while the event is being raised takes effect from
  // the next raise, so Invoke must keep its list alive until it ends.
  EXPECT_EQ(args->log, (std::vector<std::string>{"app", "once", "last"}));
  args = gcnew<SavingArgs>();
  app->raise(args);
  EXPECT_EQ(args->log, (std::vector<std::string>{"app", "last"}));
  *self = nullptr;  // breaks the handler's cycle through its own capture
}

TEST(Delegate, InvokingAllocatesNothing) {
  if (!AllocationCounter::available()) GTEST_SKIP() << "the sanitizers bring their own allocator";
  // Targets count calls and do not write to the log, because a growing vector would allocate by
  // itself.
  int calls = 0;
  Handler chain;
  for (int i = 0; i < 5; ++i) chain += Handler{[&calls](Ref<Object>, Ref<SavingArgs>) { ++calls; }};
  auto args = gcnew<SavingArgs>();
  // The chain and the arguments are made before counting starts, since building them may allocate.
  // The count is read before the checks for the same reason. Five targets invoked ten times give
  // 50 calls.
  AllocationCounter::start();
  for (int i = 0; i < 10; ++i) chain.Invoke(nullptr, args);
  const int allocations = AllocationCounter::count();
  EXPECT_EQ(calls, 50);
  EXPECT_EQ(allocations, 0);
}
