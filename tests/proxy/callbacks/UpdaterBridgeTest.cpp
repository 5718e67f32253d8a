/*
 * Tests how an updater written by an add-in is driven from native code through a bridge, and how
 * its answers, failures and lifetime cross that border. The Updaters fixture supplies an
 * application and a document. Its tests either register an updater and commit a wall, so that the
 * registry makes the call, or ask the converter for a bridge and call its slots directly. Numberer
 * is the scripted add-in: a test sets its answers and its failure, then reads what Execute
 * recorded. Journal comments are reached through static calls, so they are cleared just before the
 * step whose comments a test counts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "proxy/Caught.h"
#include "proxy/Widgets.h"
#include "tessary/native/database/model/TessaryApplication.h"
#include "tessary/native/database/model/Transaction.h"
#include "tessary/native/database/model/UpdaterRegistry.h"
#include "tessary/native/fundil/Exceptions.h"
#include "tessary/native/fundil/dbg.h"
#include "tessary/native/fundil/events/APICallDepth.h"
#include "tessary/proxy/callbacks/APIUpdaterProxy.h"
#include "tessary/proxy/core/convert/InternalAPITypeConverter.h"
#include "tessary/proxy/foundation/ExceptionProxies.h"
#include "tessary/proxy/model/APIDocumentProxy.h"

namespace N = Norvale::Tessary::Native;
namespace P = Norvale::Tessary::Proxy;
using System::gcnew;
using System::Ref;
using System::String;

namespace {

// Only the last byte differs between two of these, so guid(3) is recognised natively by data4[7]
// == 3.
System::Guid guid(uint8_t n) { return System::Guid(0xA1, 0, 0, 0, 0, 0, 0, 0, 0, 0, n); }

// An add-in updater whose answers a test sets.
class Numberer : public P::IUpdaterBase {
 public:
  // guid(0) is the first part of each id and guid(n) the second; a test that has lost its updater
  // can therefore build an equal id again from the number alone.
  explicit Numberer(uint8_t n) : id(gcnew<P::UpdaterIdProxy>(guid(0), guid(n))) {}
  void Execute(Ref<P::UpdaterDataProxy> data) override {
    // Counted before the failure runs, so a call that failed still shows in runs, while added and
    // lastData keep their old values if the failure throws.
    ++runs;
    if (failure) failure();
    // Tests that call execute(nullptr) make Execute throw before it gets here, so this line only
    // meets the data of a real commit.
    added += data->GetAddedElementIds()->get_Count();
    // Kept beyond the call on purpose, so that a test can ask the proxy about its validity once
    // the commit is over.
    lastData = data;
  }
  Ref<P::UpdaterIdProxy> GetUpdaterId() override { return id; }
  P::ChangePriorityProxy GetChangePriority() override { return priority; }
  String GetUpdaterName() override { return name; }
  String GetAdditionalInformation() override { return "numbers walls"; }

  // The getters read these fields at each call, so a test can change an answer after the bridge
  // was made and see the change through it.
  Ref<P::UpdaterIdProxy> id;
  P::ChangePriorityProxy priority = P::ChangePriorityProxy::Annotations;
  String name = "Numberer";
  // Called in the middle of Execute; empty means nothing happens. A function that returns normally
  // is a plain hook, and Execute then carries on.
  std::function<void()> failure;
  int runs = 0;
  int added = 0;
  Ref<P::UpdaterDataProxy> lastData;
};

class Updaters : public ::testing::Test {
 protected:
  void SetUp() override {
    N::JournalData::clearComments();
    document = app.createDocument(N::AString(L"Tower"));
    P::InternalAPITypeConverter::NativeToManaged(document, documentProxy);
  }
  // A bridge for the updater, as native code receives one.
  N::IUpdater* bridgeOf(const Ref<P::IUpdaterBase>& updater) {
    // The caller owns the bridge that comes back and has to delete it, which the tests leave to an
    // N::Owner. No descriptor is passed, hence the last nullptr.
    N::IUpdater* bridge = nullptr;
    P::InternalAPITypeConverter::ManagedToNative(updater, bridge, nullptr);
    return bridge;
  }
  // Updaters with a matching trigger run inside commit(), so an exception from a bridge leaves
  // this method and unwinds the local transaction on its way to the test.
  void addWall() {
    N::Transaction transaction(document, N::AString(L"Add a wall"));
    transaction.start();
    document->newElement(N::AString(L"Wall"));
    transaction.commit();
  }

  // Members are destroyed in reverse order: the document's proxy goes first, then the call depth,
  // and the application last. Keep app above whatever depends on it.
  N::TessaryApplication app{{.hospiceSlots = 16}};
  N::ADocument* document = nullptr;
  N::IncrementAPICallDepth insideTheAPI;
  Ref<P::DocumentProxy> documentProxy;
};

}  // namespace

TEST_F(Updaters, ARegisteredUpdaterRunsOnCommitWithDataThatReadsDeadAfterwards) {
  auto updater = gcnew<Numberer>(1);
  P::UpdaterRegistryProxy::RegisterUpdater(updater, documentProxy);
  // The trigger ties the updater to additions in this one document, which is the kind of change
  // that addWall makes.
  N::UpdaterRegistry::addTrigger(*updater->id->getNativeObjectAsUpdaterId(), document,
                                 N::ChangeType::getChangeTypeElementAddition());
  addWall();
  EXPECT_EQ(updater->runs, 1);
  EXPECT_EQ(updater->added, 1);
  // The updater still holds the proxy itself, so what has ended is the data behind it, which is
  // good for the duration of Execute only.
  EXPECT_FALSE(updater->lastData->get_IsValidObject());
  P::UpdaterRegistryProxy::UnregisterUpdater(updater->id, documentProxy);
  EXPECT_FALSE(P::UpdaterRegistryProxy::IsUpdaterRegistered(updater->id));
}

// Host code that calls an add-in is in the middle of its operation: the updater's member calls free nothing from
// the hospice, and the commit's DocumentChanged, when it returns, does.
TEST_F(Updaters, AnUpdaterLeavesTheHospiceToTheEndOfTheCommit) {
  auto updater = gcnew<Numberer>(4);
  P::UpdaterRegistryProxy::RegisterUpdater(updater, documentProxy);
  N::UpdaterRegistry::addTrigger(*updater->id->getNativeObjectAsUpdaterId(), document,
                                 N::ChangeType::getChangeTypeElementAddition());
  auto& hospice = app.getDiscardedObjectsHospice();
  // Starts below any real count, so the check for at least 1 also fails if the hook never ran.
  std::int32_t heldInExecute = -1;
  // Used as a hook here: it doesn't throw, so Execute goes on to read the data and the commit
  // succeeds.
  updater->failure = [&] {
    auto dropped = P::WidgetProxy::make(1);
    dropped = nullptr;
    // Without this wait the dropped widget might not have reached the hospice yet, and the count
    // below would say nothing about the member call.
    System::GC::WaitForPendingFinalizers();
    // Called for its side effect alone: this is the member call that must leave the hospice as it
    // is.
    updater->id->GetGUID();
    heldInExecute = hospice.count();
  };
  addWall();
  EXPECT_EQ(updater->runs, 1);
  EXPECT_GE(heldInExecute, 1) << "the updater's member call freed nothing";  // other tests' drops may be there too
  EXPECT_EQ(hospice.count(), 0);
  P::UpdaterRegistryProxy::UnregisterUpdater(updater->id, documentProxy);
}

// Registers itself while it is being made, then fails: the registry's bridge is left with what remains of it.
class RegistersThenFails : public Numberer {
 public:
  RegistersThenFails(uint8_t n, const Ref<P::DocumentProxy>& document) : Numberer(n) {
    // The registry gets its bridge while the object is still under construction. The throw that
    // follows destroys the object, but nothing takes the registration back.
    P::UpdaterRegistryProxy::RegisterUpdater(System::ref(this), document);
    throw std::runtime_error("the updater's set-up failed");
  }
};

TEST_F(Updaters, AnUpdaterWhoseConstructorFailedAfterRegisteringIsFoundGoneThroughItsBridge) {
  EXPECT_THROW(gcnew<RegistersThenFails>(9, documentProxy), std::runtime_error);
  // The updater is gone and its id with it, so an equal one is built from the same two GUIDs to
  // find the registration.
  auto id = gcnew<P::UpdaterIdProxy>(guid(0), guid(9));
  ASSERT_TRUE(P::UpdaterRegistryProxy::IsUpdaterRegistered(id)) << "the registration itself went through";
  N::UpdaterRegistry::addTrigger(*id->getNativeObjectAsUpdaterId(), document,
                                 N::ChangeType::getChangeTypeElementAddition());
  // Cleared here so that the later check for an empty journal covers the commit and not the
  // set-up.
  N::JournalData::clearComments();
  try {
    addWall();
    FAIL() << "no exception";
  } catch (const N::InvalidExternalObjectException& e) {
    EXPECT_EQ(e.getMessage(), "The managed instance of the IUpdater interface is not valid.");
  }
  // The bridge refuses on its own account, with no exception from a managed method to report, so
  // nothing is journaled.
  EXPECT_TRUE(N::JournalData::comments().empty());
  P::UpdaterRegistryProxy::UnregisterUpdater(id, documentProxy);  // the bridge, and what it held, are freed
  EXPECT_FALSE(P::UpdaterRegistryProxy::IsUpdaterRegistered(id));
}

TEST_F(Updaters, RegistrationRefusesNullsByName) {
  // Returns the name of the refused parameter. Exceptions of another type aren't caught here and
  // fail the test.
  auto name = [](const std::function<void()>& call) {
    try {
      call();
    } catch (const P::ArgumentNullExceptionProxy& e) {
      return e.get_ParamName().toUtf8();
    }
    return std::string("no exception");
  };
  EXPECT_EQ(name([] { P::UpdaterRegistryProxy::RegisterUpdater(nullptr); }), "updater");
  auto updater = gcnew<Numberer>(2);
  // The updater is valid and gets its bridge before the null document is refused, so there is a
  // bridge to clean up.
  EXPECT_EQ(name([&] { P::UpdaterRegistryProxy::RegisterUpdater(updater, Ref<P::DocumentProxy>()); }), "document");
  EXPECT_FALSE(P::UpdaterRegistryProxy::IsUpdaterRegistered(updater->id)) << "the bridge made for it was deleted";
}

TEST_F(Updaters, EachSlotReachesTheAddInAndConvertsItsResult) {
  auto updater = gcnew<Numberer>(3);
  // The owner deletes the bridge at the end of the test, as no registry has taken it over.
  N::Owner<N::IUpdater> bridge(bridgeOf(updater));
  ASSERT_TRUE(bridge);
  EXPECT_EQ(bridge->getUpdaterName().toUtf8(), "Numberer");
  EXPECT_EQ(bridge->getAdditionalInformation().toUtf8(), "numbers walls");
  EXPECT_EQ(bridge->getChangePriority(), N::ChangePriority::Annotations);
  EXPECT_EQ(bridge->getUpdaterId().getGUID().data4[7], 3);
  // Changed after the bridge was made: the slot must ask the updater again instead of repeating an
  // earlier answer.
  updater->priority = static_cast<P::ChangePriorityProxy>(99);
  EXPECT_EQ(static_cast<int>(bridge->getChangePriority()), 99) << "no range check";
  updater->name = nullptr;
  EXPECT_EQ(bridge->getUpdaterName().toUtf8(), "") << "a null string is an empty one";
}

TEST_F(Updaters, FailuresReachNativeCodeAsTheTwoBridgeExceptions) {
  auto updater = gcnew<Numberer>(4);
  N::Owner<N::IUpdater> bridge(bridgeOf(updater));
  // Clears the journal before the call, so the sizes checked afterwards belong to that one call.
  // Its name hides the helper from Caught.h, which is why that one is written ::caught in this
  // test.
  auto caught = [&](const std::function<void()>& call) {
    N::JournalData::clearComments();
    try {
      call();
    } catch (const N::ExternalApplicationException& e) {
      return e.getMessage();
    }
    return std::string("no exception");
  };

  // Source and target site are set by hand so that the journal text is known exactly: "Numbering"
  // and "Execute" become Numbering::Execute.
  updater->failure = [] {
    System::InvalidOperationException e("no walls today");
    e.set_Source("Numbering");
    e.set_TargetSite("Execute");
    throw e;
  };
  EXPECT_EQ(caught([&] { bridge->execute(nullptr); }), "no walls today");
  ASSERT_EQ(N::JournalData::comments().size(), 1u);
  EXPECT_EQ(
      N::JournalData::comments()[0].text,
      "Exception caught from managed method Numbering::Execute <System.InvalidOperationException> <no walls today>");

  // Goes past the lambda, so the journal isn't cleared first; whatever this call adds is dropped
  // by the next use of the lambda.
  auto reported = ::caught<N::ExternalApplicationException>([&] { bridge->execute(nullptr); });
  EXPECT_EQ(reported.getFunctionId().file, "Numbering") << "the exception's source, line 0 and target site";
  EXPECT_EQ(reported.getFunctionId().line, 0);
  EXPECT_EQ(reported.getFunctionId().function, "Execute");

  updater->failure = [] {
    System::InvalidOperationException e("bare");
    e.set_Source(nullptr);
    e.set_TargetSite(nullptr);
    throw e;
  };
  EXPECT_EQ(caught([&] { bridge->execute(nullptr); }), "bare");
  ASSERT_EQ(N::JournalData::comments().size(), 1u);
  EXPECT_EQ(N::JournalData::comments()[0].text,
            "Exception caught from managed method :: <System.InvalidOperationException> <bare>")
      << "a missing source or target site is empty text";

  // Neither an int nor a native exception is a managed exception, so both end in the general
  // message, their own text is lost and the journal stays empty.
  for (auto other : std::initializer_list<std::function<void()>>{
           [] { throw 7; }, [] { throw N::InvalidOperationException(N::here(), "raised natively"); }}) {
    updater->failure = other;
    EXPECT_EQ(caught([&] { bridge->execute(nullptr); }), "An exception was thrown in the managed object.");
    EXPECT_TRUE(N::JournalData::comments().empty());
  }

  // The slot returns an id by value and has no way to pass a null on, unlike a null string, which
  // can turn into an empty one.
  updater->id = nullptr;  // a copy result that is null
  EXPECT_EQ(caught([&] { bridge->getUpdaterId(); }), "An exception was thrown in the managed object.");
  EXPECT_TRUE(N::JournalData::comments().empty());
}

namespace {
// An updater that refuses every change itself, and one that lets a library failure escape.
class Refuser : public Numberer {
 public:
  using Numberer::Numberer;
  // Sets neither source nor target site, so the file and method name that the test expects must
  // come from the place of the throw.
  void Execute(Ref<P::UpdaterDataProxy>) override { throw System::InvalidOperationException("no walls today"); }
};
class Careless : public Numberer {
 public:
  using Numberer::Numberer;
  void Execute(Ref<P::UpdaterDataProxy>) override { P::UpdaterRegistryProxy::RegisterUpdater(nullptr); }
};
}  // namespace

TEST_F(Updaters, TheJournalNamesWhereTheAddInFailed) {
  struct Case {
    Ref<P::IUpdaterBase> updater;
    std::string source, site, type, message;
  };
  // Raises the same exception outside a bridge first, so that the Careless row can take its
  // expected texts from it and needs no library file or method name spelled out.
  auto escaped = caught<P::ArgumentNullExceptionProxy>([] { P::UpdaterRegistryProxy::RegisterUpdater(nullptr); });
  Case cases[] = {
      {gcnew<Refuser>(6), __FILE__, "Execute", "System.InvalidOperationException", "no walls today"},
      {gcnew<Careless>(7), escaped.get_FunctionId().get_File().toUtf8(), escaped.get_FunctionId().get_Name().toUtf8(),
       escaped.GetTypeName(), escaped.get_Message().toUtf8()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.site);
    N::Owner<N::IUpdater> bridge(bridgeOf(c.updater));
    // Cleared in each round; otherwise the second case would also count the comment of the first.
    N::JournalData::clearComments();
    auto reported = ::caught<N::ExternalApplicationException>([&] { bridge->execute(nullptr); });
    ASSERT_EQ(N::JournalData::comments().size(), 1u);
    EXPECT_EQ(N::JournalData::comments()[0].text, "Exception caught from managed method " + c.source + "::" + c.site +
                                                      " <" + c.type + "> <" + c.message + ">");
    EXPECT_EQ(reported.getFunctionId().file, c.source);
    EXPECT_EQ(reported.getFunctionId().line, 0);
    EXPECT_EQ(reported.getFunctionId().function, c.site);
    EXPECT_EQ(reported.getMessage(), c.message);
  }
  EXPECT_EQ(escaped.get_TargetSite(), escaped.get_FunctionId().get_Name()) << "the library's own exceptions too";
  EXPECT_EQ(escaped.get_Source(), escaped.get_FunctionId().get_File());
}

namespace {
// Implements no interface that has a bridge, for the case where the converter finds no match.
class Unrelated : public P::ProxyInterfaceBase {};

// A native updater, as native code may implement one itself.
class NativeUpdater : public N::IUpdater {
 protected:
  void execute_(N::UpdaterData*) override {}
  N::UpdaterId getUpdaterId_() const override { return {}; }
  N::ChangePriority::Enum getChangePriority_() const override { return N::ChangePriority::Views; }
  // Differs from Numberer's name, so the test can tell that the wrapper reached this object and
  // not the updater that the reference held before.
  N::AString getUpdaterName_() const override { return N::AString(L"native"); }
  N::AString getAdditionalInformation_() const override { return {}; }
};
}  // namespace

TEST_F(Updaters, ObjectsComeBackAsThemselvesAndNativeOnesAsWrappersThatReadDead) {
  auto updater = gcnew<Numberer>(5);
  N::Owner<N::IUpdater> bridge(bridgeOf(updater));
  Ref<P::IUpdaterBase> back;
  // The converter recognises its own bridge and hands out the object inside it, not a wrapper
  // around the bridge.
  P::InternalAPITypeConverter::NativeToManaged(bridge.get(), back);
  EXPECT_EQ(back.get(), static_cast<P::IUpdaterBase*>(updater.get()));

  // Owned by the test through a raw pointer, so it can be deleted while the wrapper is still
  // referenced.
  auto* native = new NativeUpdater;
  P::InternalAPITypeConverter::NativeToManaged(static_cast<N::IUpdater*>(native), back);
  EXPECT_EQ(back->GetUpdaterName(), "native");
  delete native;
  // The wrapper has to notice that its native object is gone and throw, not call through the old
  // pointer.
  EXPECT_THROW(back->GetUpdaterName(), P::InvalidObjectExceptionProxy);

  N::IUpdater* none = reinterpret_cast<N::IUpdater*>(&back);  // a value the conversion must overwrite
  P::InternalAPITypeConverter::ManagedToNative(gcnew<Unrelated>(), none, nullptr);
  EXPECT_EQ(none, nullptr) << "an object that implements no registered interface gets no bridge";
}

namespace {
// The -1 marks a missing updater, so it can't be mistaken for the expected 16, the value of
// Annotations with which a Numberer starts.
int askPriority(N::IUpdater* updater) { return updater ? updater->getChangePriority() : -1; }
// Runs only when both arguments have converted, so the temporary bridge exists at the moment of
// the throw.
void failAfter(N::IUpdater*, const N::AString&) { throw N::InvalidOperationException(N::here(), "refused"); }

// Reports its own destruction through the caller's flag, which must outlive the object; the loop
// below declares gone before updater for that reason.
class Counted : public Numberer {
 public:
  explicit Counted(bool& gone) : Numberer(9), gone_(gone) {}
  ~Counted() override { gone_ = true; }

 private:
  bool& gone_;
};
}  // namespace

TEST_F(Updaters, ABridgeMadeForOneCallIsReleasedWhenTheCallEnds) {
  struct Case {
    const char* what;
    std::function<void(const Ref<P::IUpdaterBase>&)> call;
  } cases[] = {
      {"after the call",
       [](const Ref<P::IUpdaterBase>& u) {
         EXPECT_EQ(int(P::shell<P::UpdaterRegistryProxy>("Ask").call(&askPriority, P::required("updater", u))), 16);
       }},
      {"when the call failed",
       [](const Ref<P::IUpdaterBase>& u) {
         EXPECT_THROW(P::shell<P::UpdaterRegistryProxy>("Fail").call(&failAfter, P::required("updater", u),
                                                                     P::required("name", String("x"))),
                      P::InvalidOperationExceptionProxy);
       }},
      {"when a later argument didn't convert",
       [](const Ref<P::IUpdaterBase>& u) {
         // String() is null, so the name is refused after the updater has its bridge. failAfter
         // never runs, which is why the exception is the one for a null argument.
         EXPECT_THROW(P::shell<P::UpdaterRegistryProxy>("Fail").call(&failAfter, P::required("updater", u),
                                                                     P::required("name", String())),
                      P::ArgumentNullExceptionProxy);
       }},
  };
  for (const Case& c : cases) {
    bool gone = false;
    Ref<P::IUpdaterBase> updater = gcnew<Counted>(gone);
    c.call(updater);
    // Drops the test's own reference, the last one unless a bridge was left behind; a leftover
    // bridge would keep the updater alive and gone would stay false.
    updater = nullptr;
    EXPECT_TRUE(gone) << c.what;
  }
}
