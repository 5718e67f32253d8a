/*
 * Hands add-in callbacks to the API through proxies, drives the native operations that call them,
 * and checks what the answers did and how long each object lived. The fixture gives each test an
 * application, a document with its proxy, and an API call depth that stays raised for the whole
 * test. The add-in classes write what they were asked into their own fields, and the tests read
 * those fields once the native call is back. Some of them keep the proxies they were handed, so a
 * test can see whether these turn invalid when the call ends. Others dispose, replace or close
 * what is calling them, which shows what native code still holds on to in the middle of a call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "tessary/native/database/events/APIEventScopes.h"
#include "tessary/native/database/model/TessaryApplication.h"
#include "tessary/native/database/model/Transaction.h"
#include "tessary/native/fundil/Exceptions.h"
#include "tessary/native/fundil/events/APICallDepth.h"
#include "tessary/native/geometry/Curves.h"
#include "tessary/proxy/callbacks/Callbacks.h"
#include "tessary/proxy/events/APIEventArgsProxies.h"
#include "tessary/proxy/model/APIApplicationProxy.h"
#include "tessary/proxy/model/APIDocumentProxy.h"
#include "tessary/proxy/model/WorksharingFamily.h"

namespace N = Norvale::Tessary::Native;
namespace P = Norvale::Tessary::Proxy;
using System::gcnew;
using System::Ref;
using System::String;

namespace {

// Gives the parameter name that the null-argument exception carries, so a whole check fits in one
// comparison. A call that throws nothing gives "no exception", which then shows up beside the
// expected name. Exceptions of other types are not caught here and fail the test by themselves.
std::string nullArgument(const std::function<void()>& call) {
  try {
    call();
  } catch (const P::ArgumentNullExceptionProxy& e) {
    return e.get_ParamName().toUtf8();
  }
  return "no exception";
}

// Sets a flag when the add-in object is freed, so a test sees when the last bridge let go of it.
struct Lifetime {
  explicit Lifetime(bool* gone) : gone_(gone) {}
  ~Lifetime() {
    if (gone_) *gone_ = true;
  }
  // Not owned, and null when nobody watches. The flag must outlive the object, because the
  // destructor writes through this pointer.
  bool* gone_;
};

// Holds what the tests share. Tests that need to look at a transaction after its commit build
// their own instead of calling commitWith, whose transaction is local.
class Callbacks : public ::testing::Test {
 protected:
  void SetUp() override {
    document = app.createDocument(N::AString(L"Tower"));
    P::InternalAPITypeConverter::NativeToManaged(document, documentProxy);
  }
  // Adds a wall and posts the failures; returns the transaction's status after its commit.
  N::TransactionStatus commitWith(const Ref<P::FailureHandlingOptionsProxy>& options,
                                  std::initializer_list<N::FailureSeverity> failures) {
    // The options go in before the start and the failures are posted while the transaction is
    // open, so the commit finds both when it decides whom to ask.
    N::Transaction transaction(document, N::AString(L"Join walls"));
    transaction.setFailureHandlingOptions(*options->getNativeObjectAsFailureHandlingOptions());
    transaction.start();
    // The wall makes the outcome visible in the document: it stays only if the commit succeeds, so
    // elementCount() afterwards tells how many of the calls were committed.
    document->newElement(N::AString(L"Wall"));
    for (N::FailureSeverity severity : failures) transaction.postFailure(N::FailureMessage(severity, N::AString(L"x")));
    return transaction.commit();
  }

  // Members are destroyed in reverse order, so the document's proxy and the API call depth go
  // before the application that owns the document. Keep the application first.
  N::TessaryApplication app{{.hospiceSlots = 16}};
  N::ADocument* document = nullptr;
  N::IncrementAPICallDepth insideTheAPI;
  Ref<P::DocumentProxy> documentProxy;
};

// --- Failures ----------------------------------------------------------------------------------------------

class Preprocessor : public P::IFailuresPreprocessorBase, public Lifetime {
 public:
  // The answer is fixed per object and returned on each call that does not throw. The flag pointer
  // is optional, for tests that don't watch the object's lifetime.
  explicit Preprocessor(P::FailureProcessingResultProxy answer, bool* gone = nullptr)
      : Lifetime(gone), answer(answer) {}
  P::FailureProcessingResultProxy PreprocessFailures(Ref<P::FailuresAccessorProxy> failures) override {
    // Stored before the possible throw and kept past the call, so a test can ask the proxy later
    // whether the native accessor behind it still exists.
    kept = failures;
    if (fail) throw System::InvalidOperationException("refused");
    // Deleting the warnings leaves only the more severe failures for whoever is asked next. From
    // an error and a warning, the error remains.
    failures->DeleteAllWarnings();
    return answer;
  }
  P::FailureProcessingResultProxy answer;
  bool fail = false;
  Ref<P::FailuresAccessorProxy> kept;
};

// Appends each outcome with its transaction name to one string, so a single comparison checks how
// often it was called, in which order and with which name.
class Finalizer : public P::ITransactionFinalizerBase {
 public:
  void OnCommitted(Ref<P::DocumentProxy>, String name) override { heard += "committed " + name.toUtf8() + ";"; }
  void OnRolledBack(Ref<P::DocumentProxy>, String name) override { heard += "rolled back " + name.toUtf8() + ";"; }
  std::string heard;
};

// Adds up the errors over all its calls and answers each one with a rollback, so a commit that
// reaches it can't succeed.
class Processor : public P::IFailuresProcessorBase {
 public:
  P::FailureProcessingResultProxy ProcessFailures(Ref<P::FailuresAccessorProxy> data) override {
    errors += data->GetNumberOfErrors();
    return P::FailureProcessingResultProxy::ProceedWithRollBack;
  }
  void Dismiss(Ref<P::DocumentProxy>) override {}
  int errors = 0;
};

// Runs three commits through the same options, changing only who preprocesses the failures, and
// lets one finalizer listen to all three.
TEST_F(Callbacks, ACommitWithFailuresRunsTheCallbacksAndEndsByTheirAnswers) {
  auto finalizer = gcnew<Finalizer>();
  auto keep = gcnew<Preprocessor>(P::FailureProcessingResultProxy::Continue);
  auto options = gcnew<P::FailureHandlingOptionsProxy>();
  EXPECT_EQ(options->SetFailuresPreprocessor(keep).get(), options.get()) << "a fluent setter returns its receiver";
  options->SetTransactionFinalizer(finalizer);
  // The getter gives back the add-in's own object, not a new wrapper around the bridge, so the two
  // pointers are equal.
  EXPECT_EQ(options->GetFailuresPreprocessor().get(), static_cast<P::IFailuresPreprocessorBase*>(keep.get()));

  EXPECT_EQ(commitWith(options, {N::FailureSeverity::Warning}), N::TransactionStatus::Committed);
  EXPECT_FALSE(keep->kept->get_IsValidObject()) << "the accessor lives for its commit only";

  // This preprocessor deletes the warning too, yet the transaction is rolled back: its answer
  // decides, not whether failures are left.
  options->SetFailuresPreprocessor(gcnew<Preprocessor>(P::FailureProcessingResultProxy::ProceedWithRollBack));
  EXPECT_EQ(commitWith(options, {N::FailureSeverity::Warning}), N::TransactionStatus::RolledBack);

  auto processor = gcnew<Processor>();
  // The processor is registered through a static function, not on these options or on the
  // fixture's application. The test therefore takes it out again below with an empty Owner and
  // doesn't count on the fixture's end to do it.
  P::ApplicationProxy::RegisterFailuresProcessor(processor);
  options->SetFailuresPreprocessor(keep);
  // The preprocessor deletes the warning and answers Continue, which leaves the error to the
  // processor. That one counts 1 and answers with the rollback that the commit reports.
  EXPECT_EQ(commitWith(options, {N::FailureSeverity::Error, N::FailureSeverity::Warning}),
            N::TransactionStatus::RolledBack);
  EXPECT_EQ(processor->errors, 1) << "the processor sees what the preprocessor left";
  N::Owner<N::IFailuresProcessor> none;
  N::TessaryApplication::registerFailuresProcessor(none);

  // One entry for each of the three commits, in order. Only the first kept its wall, hence the
  // single element checked next.
  EXPECT_EQ(finalizer->heard, "committed Join walls;rolled back Join walls;rolled back Join walls;");
  EXPECT_EQ(document->elementCount(), 1u);
}

// An exception from add-in code reaches the native caller of commit() as an
// ExternalApplicationException, and by then the transaction must already be rolled back.
TEST_F(Callbacks, APreprocessorThatThrowsLeavesNoHalfCommittedTransaction) {
  auto failing = gcnew<Preprocessor>(P::FailureProcessingResultProxy::Continue);
  failing->fail = true;
  auto options = gcnew<P::FailureHandlingOptionsProxy>();
  options->SetFailuresPreprocessor(failing);
  // Built here and not in commitWith, because the status has to be read after commit() has thrown.
  N::Transaction transaction(document, N::AString(L"Join walls"));
  transaction.setFailureHandlingOptions(*options->getNativeObjectAsFailureHandlingOptions());
  transaction.start();
  document->newElement(N::AString(L"Wall"));
  transaction.postFailure(N::FailureMessage(N::FailureSeverity::Warning, N::AString(L"overlap")));
  EXPECT_THROW(transaction.commit(), N::ExternalApplicationException);
  EXPECT_EQ(transaction.getStatus(), N::TransactionStatus::RolledBack);
  EXPECT_EQ(document->elementCount(), 0u);
  // A document that can't be modified has no transaction left open, so the failed commit did not
  // leave it half way.
  EXPECT_FALSE(document->isModifiable());
}

TEST_F(Callbacks, AnEditScopeCommitsWithThePreprocessorItIsGiven) {
  N::EditScope scope(document, N::AString(L"Sketch"));
  // The scope lives on the stack, so the proxy is made with false and only borrows it. Elsewhere
  // true goes with a newly allocated object that the proxy is to delete.
  auto proxy = gcnew<P::EditScopeProxy>(&scope, false);
  auto preprocessor = gcnew<Preprocessor>(P::FailureProcessingResultProxy::Continue);
  // The refusal must leave the scope usable, since the same scope is started and committed through
  // the same proxy below.
  EXPECT_THROW(proxy->Commit(preprocessor), P::InvalidOperationExceptionProxy) << "the scope was never started";

  scope.start();
  document->newElement(N::AString(L"Wall"));
  // The failure goes to the transaction the scope runs itself. Without one, the commit would have
  // nothing to ask the preprocessor about.
  scope.getTransaction()->postFailure(N::FailureMessage(N::FailureSeverity::Warning, N::AString(L"overlap")));
  proxy->Commit(preprocessor);
  EXPECT_FALSE(scope.isActive());
  ASSERT_TRUE(preprocessor->kept) << "the commit ran the scope's preprocessor";
  EXPECT_FALSE(preprocessor->kept->get_IsValidObject());
  EXPECT_EQ(document->elementCount(), 1u);
}

// Goes through the members that take a callback and checks which name each one reports for a null.
// The objects are made up front, so each row differs only in its call.
TEST_F(Callbacks, MembersThatHandCallbacksOverRefuseNullsByName) {
  auto options = gcnew<P::FailureHandlingOptionsProxy>();
  auto links = gcnew<P::TransactWithCentralOptionsProxy>();
  auto copyPaste = gcnew<P::CopyPasteOptionsProxy>();
  auto adviser = P::PerformanceAdviserProxy::GetPerformanceAdviser();
  auto ui = P::ModelessUIManagerProxy::Instance();
  N::EditScope nativeScope(document, N::AString(L"Sketch"));
  auto scope = gcnew<P::EditScopeProxy>(&nativeScope);
  N::TessaryLinkOperations nativeOperations;
  auto linkOperations = gcnew<P::TessaryLinkOperationsProxy>(&nativeOperations);
  // The name is that of the null parameter or, where the receiver itself is null, that of its
  // class. Those rows pass a null argument as well, so they also fix the order: the receiver is
  // checked before the arguments. The two AddRule rows do the same for arguments: with both null
  // the id is named, and with an id given the rule is.
  const struct {
    std::function<void()> call;
    const char* name;
  } cases[] = {
      {[&] { options->SetFailuresPreprocessor(nullptr); }, "preprocessor"},
      {[&] { options->SetTransactionFinalizer(nullptr); }, "finalizer"},
      {[&] { Ref<P::FailureHandlingOptionsProxy>()->SetFailuresPreprocessor(nullptr); }, "FailureHandlingOptions"},
      {[&] { P::ApplicationProxy::RegisterFailuresProcessor(nullptr); }, "processor"},
      {[&] { links->SetLockCallback(nullptr); }, "lockCallback"},
      {[&] { copyPaste->SetDuplicateTypeNamesHandler(nullptr); }, "handler"},
      {[&] { documentProxy->MakeTransientElements(nullptr); }, "maker"},
      {[&] { adviser->AddRule(nullptr, nullptr); }, "id"},
      {[&] { adviser->AddRule(gcnew<P::PerformanceAdviserRuleIdProxy>(System::Guid::NewGuid()), nullptr); }, "rule"},
      {[&] {
         // The typed null selects the overload that takes an element id, while the Guid in the
         // next row selects the other one. Both arguments are null here and the first is the one
         // named.
         P::ParamDefExternalButtonValueProviderRegistryProxy::RegisterProvider(Ref<P::ElementIdProxy>(), nullptr);
       },
       "paramId"},
      {[&] { P::ParamDefExternalButtonValueProviderRegistryProxy::RegisterProvider(System::Guid(), nullptr); },
       "provider"},
      {[&] { ui->RegisterUI(nullptr); }, "modelessUI"},
      {[&] { scope->Commit(nullptr); }, "failurePreprocessor"},
      {[&] { Ref<P::EditScopeProxy>()->Commit(nullptr); }, "EditScope"},
      {[&] { Ref<P::TransactWithCentralOptionsProxy>()->SetLockCallback(nullptr); }, "TransactWithCentralOptions"},
      {[&] { linkOperations->SetGetLocalPathForOpenCallback(nullptr); }, "makeLocalCopyForOpen"},
      {[&] { linkOperations->SetOnLocalLinkSharedCoordinatesSavedCallback(nullptr); },
       "onLocalLinkSharedCoordinatesSaved"},
  };
  for (const auto& c : cases) EXPECT_EQ(nullArgument(c.call), c.name);
}

// A preprocessor that native code itself sets on the options.
class NativeKeep : public N::IFailuresPreprocessor {
 protected:
  // Answers ProceedWithCommit, which no other preprocessor in this test does, so that result from
  // the wrapper can only have come from this object.
  N::FailureProcessingResult::Enum preprocessFailures_(N::FailuresAccessor* accessor) override {
    accessor->deleteAllWarnings();
    return N::FailureProcessingResult::ProceedWithCommit;
  }
};

// Reads callbacks back through the options. An add-in's object comes back as itself, while a
// native one has no add-in object behind it and comes back in a wrapper that calls it.
TEST_F(Callbacks, FailureCallbacksReadBackAsTheAddInsObjectsOrAsWrappersOfNativeOnes) {
  auto options = gcnew<P::FailureHandlingOptionsProxy>();
  EXPECT_EQ(options->GetFailuresPreprocessor(), nullptr);
  auto finalizer = gcnew<Finalizer>();
  options->SetTransactionFinalizer(finalizer);
  EXPECT_EQ(options->GetTransactionFinalizer().get(), static_cast<P::ITransactionFinalizerBase*>(finalizer.get()));

  // Borrowed from the options proxy, which must stay alive while this pointer is used.
  N::FailureHandlingOptions* native = options->getNativeObjectAsFailureHandlingOptions();
  N::Owner<N::IFailuresPreprocessor> keep(new NativeKeep);
  native->setFailuresPreprocessor(keep);
  auto wrapper = System::dynamic_ref_cast<P::IFailuresPreprocessorNativeWrapper>(options->GetFailuresPreprocessor());
  ASSERT_TRUE(wrapper);
  // An accessor made by hand lets the test call the wrapper directly, without a commit around it.
  N::FailuresAccessor accessor(document, N::AString(L"Join walls"),
                               {N::FailureMessage(N::FailureSeverity::Warning, N::AString(L"overlap"))});
  auto accessorProxy = gcnew<P::FailuresAccessorProxy>(&accessor);
  EXPECT_EQ(wrapper->PreprocessFailures(accessorProxy), P::FailureProcessingResultProxy::ProceedWithCommit);
  // The empty list shows that the wrapper passed on the very accessor behind the proxy, and not a
  // copy of it.
  EXPECT_TRUE(accessor.getFailureMessages().empty());
  EXPECT_EQ(nullArgument([&] { wrapper->PreprocessFailures(nullptr); }), "failuresAccessor");
  N::Owner<N::IFailuresPreprocessor> none;
  native->setFailuresPreprocessor(none);  // the options held the native preprocessor's last reference
  // The wrapper doesn't keep the native preprocessor alive. The accessor is still on the stack
  // here, so the invalid object can only be the one behind the wrapper.
  EXPECT_THROW(wrapper->PreprocessFailures(accessorProxy), P::InvalidObjectExceptionProxy);

  auto preprocessor = gcnew<Preprocessor>(P::FailureProcessingResultProxy::Continue);
  N::EditScope nativeScope(document, N::AString(L"Sketch"));
  nativeScope.start();
  document->newElement(N::AString(L"Wall"));
  nativeScope.getTransaction()->postFailure(N::FailureMessage(N::FailureSeverity::Warning, N::AString(L"x")));
  // The proxy is a temporary that borrows the scope on the stack, so only the scope's own state is
  // left to check after the commit.
  gcnew<P::EditScopeProxy>(&nativeScope)->Commit(preprocessor);
  EXPECT_FALSE(nativeScope.isActive());
  ASSERT_TRUE(preprocessor->kept) << "the commit asked the scope's preprocessor";
  EXPECT_EQ(document->elementCount(), 1u);
}

// --- Links, central models and cloud models -----------------------------------------------------------------

class LockWaiter : public P::ICentralLockedCallbackBase, public Lifetime {
 public:
  explicit LockWaiter(bool* gone = nullptr) : Lifetime(gone) {}
  // Counts the question, then answers true, which means to go on waiting. The comma keeps both in
  // one expression.
  bool ShouldWaitForLockAvailability() override { return ++asked, true; }
  int asked = 0;
};

// Its answer starts as a null string, so the first call covers that case before the test sets a
// real path.
class PathFinder : public P::IGetLocalPathForOpenCallbackBase {
 public:
  String GetLocalPathForOpen(Ref<P::ExternalResourceReferenceProxy> resource) override {
    kept = resource;
    return answer;
  }
  String answer;
  Ref<P::ExternalResourceReferenceProxy> kept;
};

// Starts by answering Cancel. The test changes the answer between calls to take the same link
// through both outcomes.
class CoordinatesSaver : public P::ISaveSharedCoordinatesCallbackBase {
 public:
  P::SaveModifiedLinksOptionsProxy GetSaveModifiedLinksOption(Ref<P::TessaryLinkTypeProxy> link) override {
    asked = link;
    return answer;
  }
  P::SaveModifiedLinksOptionsProxy answer = P::SaveModifiedLinksOptionsProxy::Cancel;
  Ref<P::TessaryLinkTypeProxy> asked;
};

class CoordinatesListener : public P::IOnLocalLinkSharedCoordinatesSavedCallbackBase {
 public:
  void OnLocalLinkSharedCoordinatesSaved(Ref<P::ExternalResourceReferenceProxy> changedResource) override {
    // Reads the path during the call and keeps only the text, so nothing here depends on how long
    // the resource's proxy stays valid.
    heard = changedResource->get_InSessionPath();
  }
  String heard;
};

// Takes each callback from its setter, through the native operation that asks it, to the effect of
// its answer. The inner block ends the lives of the options and their copy before the lifetime
// check after it.
TEST_F(Callbacks, LinkAndCentralCallbacksAnswerTheOperationsTheyServe) {
  bool gone = false;
  auto waiter = gcnew<LockWaiter>(&gone);
  {
    auto options = gcnew<P::TransactWithCentralOptionsProxy>();
    options->SetLockCallback(waiter);
    EXPECT_EQ(options->GetLockCallback().get(), static_cast<P::ICentralLockedCallbackBase*>(waiter.get()));
    N::CentralModel central;
    // The lock has to be there before the transaction, or there would be no reason to ask the
    // callback. It answers true, so the operation waits, and unlocking lets it run: one
    // transaction after one question.
    central.lock();
    EXPECT_EQ(central.transactWithCentral(*options->getNativeObjectAsTransactWithCentralOptions()),
              N::CentralModel::Outcome::Waiting);
    central.unlock();
    EXPECT_EQ(central.getTransactionCount(), 1);
    EXPECT_EQ(waiter->asked, 1);
    // The native copy shares the bridge with the options. Once the options are disposed and the
    // test's own reference is dropped, this copy is all that keeps the callback alive, until the
    // block ends.
    N::TransactWithCentralOptions copy(*options->getNativeObjectAsTransactWithCentralOptions());
    options->Dispose();
    waiter = nullptr;
    EXPECT_FALSE(gone) << "a copy of the options still holds it";
  }
  EXPECT_TRUE(gone) << "the callback goes with the last copy of its options";

  N::TessaryLinkOperations operations;
  Ref<P::TessaryLinkOperationsProxy> operationsProxy;
  P::InternalAPITypeConverter::NativeToManaged(&operations, operationsProxy);
  auto finder = gcnew<PathFinder>();
  operationsProxy->SetGetLocalPathForOpenCallback(finder);
  N::ExternalResourceReference reference(N::GUIDvalue{7}, {}, N::AString(), N::AString(L"/central/Tower.model"));
  // The finder has no path set yet, and its null string must reach native code as a plain empty
  // string.
  EXPECT_EQ(operations.getLocalPathForOpen(reference).toUtf8(), "") << "a null path is an empty one";
  finder->answer = "/local/Tower.model";
  EXPECT_EQ(operations.getLocalPathForOpen(reference).toUtf8(), "/local/Tower.model");
  EXPECT_EQ(finder->kept->get_InSessionPath(), "/central/Tower.model") << "the add-in keeps its own copy";
  // Sent before a listener is set, this must simply do nothing. The same call below then reaches
  // the listener.
  operations.localLinkSharedCoordinatesSaved(reference);  // nobody listens yet
  auto listener = gcnew<CoordinatesListener>();
  operationsProxy->SetOnLocalLinkSharedCoordinatesSavedCallback(listener);
  operations.localLinkSharedCoordinatesSaved(reference);
  EXPECT_EQ(listener->heard, "/central/Tower.model");

  N::Transaction transaction(document, N::AString(L"Link"));
  transaction.start();
  auto* link = document->newElement<N::TsyLinkSymbol>(N::AString(L"Site"));
  transaction.commit();
  Ref<P::ElementProxy> element;
  // Converted as a plain Element, so the proxy's class must come from the object itself. The cast
  // on the next line succeeds only if the link type's proxy was made.
  P::InternalAPITypeConverter::NativeToManaged(static_cast<N::Element*>(link), element);
  auto linkType = System::dynamic_ref_cast<P::TessaryLinkTypeProxy>(element);
  ASSERT_TRUE(linkType);
  // Moving the coordinates gives the link something unsaved, which is what makes Unload turn to
  // the callback.
  link->moveSharedCoordinates();
  auto saver = gcnew<CoordinatesSaver>();
  linkType->Unload(saver);
  EXPECT_TRUE(link->isLoaded()) << "the callback cancelled";
  EXPECT_EQ(saver->asked->get_Id()->get_Value(), link->getId().value());
  saver->answer = P::SaveModifiedLinksOptionsProxy::SaveLinks;
  EXPECT_TRUE(linkType->SavePositions(saver));
  // Positions were saved once by SavePositions. Moving them again leaves new unsaved coordinates
  // for the unload without a callback, and the count of 1 below shows that these were not written.
  link->moveSharedCoordinates();
  linkType->Unload(nullptr);
  EXPECT_FALSE(link->isLoaded()) << "without a callback the coordinates stay unsaved and the link unloads";
  EXPECT_EQ(link->getSavedPositionsCount(), 1);
}

// Disposes the link operations that own it, and with them itself, while native code asks it.
struct Unlinking : P::IGetLocalPathForOpenCallbackBase, P::IOnLocalLinkSharedCoordinatesSavedCallbackBase, Lifetime {
  using Lifetime::Lifetime;
  String GetLocalPathForOpen(Ref<P::ExternalResourceReferenceProxy>) override {
    // The operations are disposed before the answer is returned, so the bridge still has to bring
    // the string back to native code after its owner has been given up.
    operations->Dispose();
    return "/local/Tower.model";
  }
  void OnLocalLinkSharedCoordinatesSaved(Ref<P::ExternalResourceReferenceProxy>) override { operations->Dispose(); }
  // Closes a circle: this object holds the operations' proxy, the operations hold the bridge, and
  // the bridge holds this object. Disposing the operations is what breaks it.
  Ref<P::TessaryLinkOperationsProxy> operations;
};

// Runs once for a callback that returns a value and once for one that returns nothing, because
// only the first has a result to carry out of the call.
TEST_F(Callbacks, LinkOperationsDeletedByTheirOwnCallbackEndTheCallFirst) {
  N::ExternalResourceReference reference(N::GUIDvalue{7}, {}, N::AString(), N::AString(L"/central/Tower.model"));
  for (bool path : {true, false}) {
    bool gone = false;
    auto* native = new N::TessaryLinkOperations;
    auto callback = gcnew<Unlinking>(&gone);
    // The proxy owns the operations, so disposing it gives up the native object. The raw pointer
    // is good for the one call below and must not be used after it.
    callback->operations = gcnew<P::TessaryLinkOperationsProxy>(native, true);
    if (path) {
      callback->operations->SetGetLocalPathForOpenCallback(callback);
      EXPECT_EQ(native->getLocalPathForOpen(reference).toUtf8(), "/local/Tower.model");
    } else {
      callback->operations->SetOnLocalLinkSharedCoordinatesSavedCallback(callback);
      native->localLinkSharedCoordinatesSaved(reference);
    }
    // The proxy counts as disposed as soon as the call is back.
    EXPECT_FALSE(callback->operations->get_IsValidObject());
    // Drops the test's last reference, so only a bridge that was left behind could still keep the
    // callback alive.
    callback = nullptr;
    // Disposed inside native code's call, the operations waited for the end of that call, the thread's
    // outermost native operation, which freed them with their bridge.
    EXPECT_TRUE(gone) << "its bridge went with the operations";
  }
}

// Opens the same cloud path twice with a local change in between, so that the second open meets a
// conflict for the default callback to settle.
TEST_F(Callbacks, TheDefaultOpenFromCloudCallbackTravelsThroughItsBridgeToTheNativeDefault) {
  Ref<P::ModelPathProxy> path = gcnew<P::CloudPathProxy>(new N::CloudPath(N::AString(L"cloud://hub/Tower")), true);
  auto options = gcnew<P::OpenOptionsProxy>();
  auto application = gcnew<P::ApplicationProxy>(&app);
  auto first = application->OpenDocumentFile(path, options, gcnew<P::DefaultOpenFromCloudCallbackProxy>());
  N::ADocument* opened = first->getNativeObjectAsADocument();
  N::Transaction edit(opened, N::AString(L"Edit"));
  edit.start();
  opened->newElement(N::AString(L"Wall"));
  edit.commit();
  // The first document is discarded here, so the native pointer taken from it above must not be
  // used from now on.
  auto again = application->OpenDocumentFile(path, options, gcnew<P::DefaultOpenFromCloudCallbackProxy>());
  EXPECT_FALSE(first->get_IsValidObject()) << "out of date: the local changes were discarded";
  // The new document lacks the wall that was added locally, which shows that it was opened afresh
  // and not handed out again.
  EXPECT_EQ(again->getNativeObjectAsADocument()->elementCount(), 0u);
  EXPECT_EQ(nullArgument([&] { application->OpenDocumentFile(path, options, nullptr); }), "openFromCloudCallback");
  EXPECT_EQ(nullArgument([] { Ref<P::DefaultOpenFromCloudCallbackProxy>()->OnOpenConflict({}); }),
            "IOpenFromCloudCallback")
      << "the member implements the interface";
}

// Disposes the path and options it was opened with while it decides, then keeps the local changes.
class Unmooring : public P::IOpenFromCloudCallbackBase {
 public:
  Unmooring(Ref<P::ModelPathProxy> path, Ref<P::OpenOptionsProxy> options)
      : path(std::move(path)), options(std::move(options)) {}
  // These are the very proxies the caller passed in, so once it has asked, OpenDocumentFile can no
  // longer read the path or the options through them.
  P::OpenConflictResultProxy OnOpenConflict(P::OpenConflictScenarioProxy) override {
    path->Dispose();
    options->Dispose();
    return P::OpenConflictResultProxy::DetachFromCentral;
  }
  Ref<P::ModelPathProxy> path;
  Ref<P::OpenOptionsProxy> options;
};

TEST_F(Callbacks, OpeningACloudModelReadsNothingTheCallbackOrAHandlerTookAway) {
  auto application = gcnew<P::ApplicationProxy>(&app);
  // Makes a new path for each open, because the callback may have disposed the one before.
  auto cloudPath = [] {
    return Ref<P::ModelPathProxy>(gcnew<P::CloudPathProxy>(new N::CloudPath(N::AString(L"cloud://hub/Tower")), true));
  };
  Ref<P::ModelPathProxy> path = cloudPath();
  auto options = gcnew<P::OpenOptionsProxy>();
  N::ADocument* opened =
      application->OpenDocumentFile(path, options, gcnew<Unmooring>(path, options))->getNativeObjectAsADocument();
  N::Transaction edit(opened, N::AString(L"Edit"));
  // The committed wall is the local change that sets the stage for a conflict on the second open.
  edit.start();
  opened->newElement(N::AString(L"Wall"));
  edit.commit();
  path = cloudPath();
  options = gcnew<P::OpenOptionsProxy>();
  // The callback disposes the path and options, then asks for a detached document. The open must
  // still find the title "Tower" for it, and give a document other than the one already open.
  auto detached = application->OpenDocumentFile(path, options, gcnew<Unmooring>(path, options));
  ASSERT_TRUE(detached);
  EXPECT_NE(detached->getNativeObjectAsADocument(), opened);
  EXPECT_EQ(detached->getNativeObjectAsADocument()->getTitle().toUtf8(), "Tower") << "named from the path it was given";

  N::TessaryAPILinkBinder::setAPIEnabled(true);  // add-ins hear events
  System::EventHandler<P::DocumentCreatingEventArgsProxy> cancel{
      [](Ref<System::Object>, Ref<P::DocumentCreatingEventArgsProxy> args) { args->Cancel(); }};
  application->add_DocumentCreating(cancel);
  // Another path than before, so the open has to create a document and the handler gets its chance
  // to cancel. The result is a null proxy, not an exception.
  Ref<P::ModelPathProxy> other = gcnew<P::CloudPathProxy>(new N::CloudPath(N::AString(L"cloud://hub/Annex")), true);
  EXPECT_EQ(
      application->OpenDocumentFile(other, gcnew<P::OpenOptionsProxy>(), gcnew<P::DefaultOpenFromCloudCallbackProxy>()),
      nullptr)
      << "a creation a handler cancelled opens nothing";
  application->remove_DocumentCreating(cancel);
}

// --- Document operations ----------------------------------------------------------------------------------

class Provider : public P::IPDFParametersProviderBase {
 public:
  Ref<P::PDFParameterProxy> ProvideParameter(Ref<P::DocumentProxy>, Ref<P::ElementIdProxy>, int32_t,
                                             Ref<P::ElementIdProxy>, Ref<P::TransformProxy> transform) override {
    // Writes to the transform on purpose, so a test can check that the native one behind it stays
    // as it was.
    transform->set_Origin(gcnew<P::XYZProxy>(5, 5, 5));
    return gcnew<P::PDFParameterProxy>("region");  // the add-in drops its proxy at once
  }
  Ref<P::PDFParameterProxy> ProvideParameter(Ref<P::DocumentProxy>, Ref<P::ElementIdProxy> elemId,
                                             Ref<P::ElementIdProxy>, Ref<P::ElementIdProxy>) override {
    return gcnew<P::PDFParameterProxy>(String("element ") + elemId->ToString());
  }
  void OnPageSize(Ref<P::ElementIdProxy>, Ref<P::BoundingBoxUVProxy> mediaBox) override {
    width = mediaBox->get_Width();
    // Kept beyond the call only to show that the box turns invalid. The width has to be read
    // during the call, as it is above.
    box = mediaBox;
  }
  double width = 0;
  Ref<P::BoundingBoxUVProxy> box;
};

class Aborter : public P::IDuplicateTypeNamesHandlerBase, public Lifetime {
 public:
  explicit Aborter(bool* gone) : Lifetime(gone) {}
  P::DuplicateTypeActionProxy OnDuplicateTypeNamesFound(Ref<P::DuplicateTypeNamesHandlerArgsProxy> args) override {
    // Takes the count while the arguments are at hand. The Abort that follows makes the native
    // copy operation throw.
    duplicates = args->GetTypeIds()->get_Count();
    return P::DuplicateTypeActionProxy::Abort;
  }
  int duplicates = 0;
};

TEST_F(Callbacks, AParameterAProviderReturnsStaysReadableAfterTheAddInDroppedIt) {
  N::Transaction transaction(document, N::AString(L"Walls"));
  transaction.start();
  // The wall gives the export an element to ask about, so that both overloads of ProvideParameter
  // are used.
  N::ElementId wall = document->newElement(N::AString(L"Wall"))->getId();
  transaction.commit();
  auto options = gcnew<P::PDFExportOptionsProxy>();
  auto provider = gcnew<Provider>();
  options->SetPdfParameterProvider(provider);
  EXPECT_EQ(options->GetPdfParameterProvider().get(), static_cast<P::IPDFParametersProviderBase*>(provider.get()));
  N::Arr<N::ElementId> views;
  views.appendOne(N::ElementId(40));
  N::Arr<N::AString> pages =
      N::PDFExporter::exportViews(document, views, *options->getNativeObjectAsPDFExportOptions());
  ASSERT_EQ(pages.size(), 1);
  // The page reads as the view's id, the answer for the region, a bar, and the answer for the
  // element. Both texts come from proxies that the provider no longer holds.
  EXPECT_EQ(pages[0].toUtf8(), "40: region | element " + std::to_string(wall.value()));
  EXPECT_EQ(provider->width, 841);
  EXPECT_FALSE(provider->box->get_IsValidObject()) << "the page box died with its slot";
  const N::Trf region;
  // Calls the slot directly with a const transform. The provider sets the origin of what it gets
  // to (5, 5, 5), while z here must still be 0.
  options->getNativeObjectAsPDFExportOptions()->getPdfParameterProvider()->provideParameter(document, N::ElementId(40),
                                                                                            0, N::ElementId(), region);
  EXPECT_EQ(region.getOrigin().z, 0) << "the provider changed its own copy of the transform";
  // This setter accepts null and takes the provider away, unlike the setters that refuse a null by
  // name.
  options->SetPdfParameterProvider(nullptr);
  EXPECT_EQ(options->GetPdfParameterProvider(), nullptr);
}

// A parameter proxy that reports its own end, so a test can tell when the bridge stops holding an
// answer.
class Parameter : public P::PDFParameterProxy, public Lifetime {
 public:
  Parameter(String value, bool* gone) : PDFParameterProxy(value), Lifetime(gone) {}
};

// Returns parameters that it keeps no reference to itself.
class Forgetful : public P::IPDFParametersProviderBase {
 public:
  Ref<P::PDFParameterProxy> ProvideParameter(Ref<P::DocumentProxy>, Ref<P::ElementIdProxy>, int32_t,
                                             Ref<P::ElementIdProxy>, Ref<P::TransformProxy>) override {
    // The new parameter points at a field of this provider, so the provider has to outlive each
    // parameter it returns here.
    return gcnew<Parameter>("region", &regionGone);
  }
  Ref<P::PDFParameterProxy> ProvideParameter(Ref<P::DocumentProxy>, Ref<P::ElementIdProxy>, Ref<P::ElementIdProxy>,
                                             Ref<P::ElementIdProxy>) override {
    return gcnew<Parameter>("element", nullptr);
  }
  void OnPageSize(Ref<P::ElementIdProxy>, Ref<P::BoundingBoxUVProxy>) override {}
  bool regionGone = false;
};

// Native code gets a bare pointer to what the provider returned, so the bridge must keep the
// parameter alive. It keeps the latest answer of each overload separately.
TEST_F(Callbacks, EachOverloadKeepsWhatItReturnedUntilItIsAskedAgain) {
  auto provider = gcnew<Forgetful>();
  N::IPDFParametersProvider* bridge = nullptr;
  P::InternalAPITypeConverter::ManagedToNative(Ref<P::IPDFParametersProviderBase>(provider), bridge, nullptr);
  // The converted bridge belongs to the caller. The Owner lets the test choose the moment at which
  // it is deleted.
  N::Owner<N::IPDFParametersProvider> owner(bridge);
  N::PDFParameter* region = bridge->provideParameter(document, N::ElementId(40), 0, N::ElementId(), N::Trf());
  bridge->provideParameter(document, N::ElementId(1), N::ElementId(), N::ElementId(40));
  // Waiting for the finalizers gives a parameter released too early the time to set its flag.
  // Without the wait, the check below could pass by chance.
  System::GC::WaitForPendingFinalizers();
  EXPECT_FALSE(provider->regionGone) << "asking the other overload lets go of nothing the first returned";
  EXPECT_EQ(region->getValue().toUtf8(), "region");
  // This call replaces the first overload's kept answer, so the region pointer must not be read
  // after it.
  bridge->provideParameter(document, N::ElementId(40), 0, N::ElementId(), N::Trf());
  System::GC::WaitForPendingFinalizers();
  EXPECT_TRUE(provider->regionGone) << "asked again, it lets go of the first answer";
  owner.destroy();  // lets go of the last answers, whose finalizers still write into the provider
  System::GC::WaitForPendingFinalizers();
}

// Hands the options it serves a successor in the middle of a call, which deletes the bridge that is calling it.
class Replacing : public P::IPDFParametersProviderBase {
 public:
  explicit Replacing(Ref<P::PDFExportOptionsProxy> options) : options_(std::move(options)) {}
  Ref<P::PDFParameterProxy> ProvideParameter(Ref<P::DocumentProxy>, Ref<P::ElementIdProxy>, int32_t,
                                             Ref<P::ElementIdProxy>, Ref<P::TransformProxy>) override {
    // The exchange empties the field before the setter runs, so the replacement happens once only.
    // It also breaks the circle in which the options hold the bridge, the bridge this provider,
    // and this provider the options.
    if (options_) std::exchange(options_, nullptr)->SetPdfParameterProvider(gcnew<Provider>());
    return gcnew<P::PDFParameterProxy>("from the replaced provider");
  }
  Ref<P::PDFParameterProxy> ProvideParameter(Ref<P::DocumentProxy>, Ref<P::ElementIdProxy>, Ref<P::ElementIdProxy>,
                                             Ref<P::ElementIdProxy>) override {
    return nullptr;
  }
  void OnPageSize(Ref<P::ElementIdProxy>, Ref<P::BoundingBoxUVProxy>) override {}

 private:
  Ref<P::PDFExportOptionsProxy> options_;
};

// Covers both cases: a call straight through the options, whose bridge is deleted under it, and an
// export, whose copy of the options keeps that bridge alive.
TEST_F(Callbacks, AProviderThatReplacesItselfMidCallIsNotReachedThroughItsDeletedBridge) {
  auto options = gcnew<P::PDFExportOptionsProxy>();
  N::PDFExportOptions& native = *options->getNativeObjectAsPDFExportOptions();
  options->SetPdfParameterProvider(gcnew<Replacing>(options));
  try {
    // While this call runs, the setter deletes the bridge it came through. The returned parameter
    // then has no one to hold it, so native code gets an exception and not a pointer to it.
    native.getPdfParameterProvider()->provideParameter(document, N::ElementId(40), 0, N::ElementId(), N::Trf());
    FAIL() << "no exception";
  } catch (const N::InvalidExternalObjectException& e) {
    EXPECT_EQ(e.getMessage(), "The managed instance of the IPDFParametersProvider interface is not valid.")
        << "nothing kept the parameter once the bridge was gone";
  }
  // The provider is fetched from the options again, because the one called above is gone.
  N::PDFParameter* next =
      native.getPdfParameterProvider()->provideParameter(document, N::ElementId(40), 0, N::ElementId(), N::Trf());
  EXPECT_EQ(next->getValue().toUtf8(), "region") << "the successor serves the options";

  // An export works on its own copy of the options, which keeps the first bridge through the call.
  options->SetPdfParameterProvider(gcnew<Replacing>(options));
  N::Arr<N::ElementId> views;
  views.appendOne(N::ElementId(40));
  N::Arr<N::AString> pages = N::PDFExporter::exportViews(document, views, native);
  ASSERT_EQ(pages.size(), 1);
  // Here the first bridge lived on, so its answer is used. Nothing follows the bar, since the
  // document in this test has no elements to ask about.
  EXPECT_EQ(pages[0].toUtf8(), "40: from the replaced provider |");
  options->SetPdfParameterProvider(nullptr);
  System::GC::WaitForPendingFinalizers();
}

// Closes the document it is asked about, then answers.
class Closing : public P::IPDFParametersProviderBase {
 public:
  explicit Closing(N::TessaryApplication& app) : app_(app) {}
  Ref<P::PDFParameterProxy> ProvideParameter(Ref<P::DocumentProxy> doc, Ref<P::ElementIdProxy>, int32_t,
                                             Ref<P::ElementIdProxy>, Ref<P::TransformProxy>) override {
    // Closes the document while the export is still working on it. What comes after this call in
    // the export may not touch the document any more.
    app_.closeDocument(doc->getNativeObjectAsADocument());
    return gcnew<P::PDFParameterProxy>("region");
  }
  Ref<P::PDFParameterProxy> ProvideParameter(Ref<P::DocumentProxy>, Ref<P::ElementIdProxy>, Ref<P::ElementIdProxy>,
                                             Ref<P::ElementIdProxy>) override {
    ++elementsAsked;
    return nullptr;
  }
  void OnPageSize(Ref<P::ElementIdProxy>, Ref<P::BoundingBoxUVProxy>) override {}
  int elementsAsked = 0;

 private:
  N::TessaryApplication& app_;
};

// The wall and the second view give the export work that would still follow the first answer, so a
// count of zero elements asked shows that it really stopped.
TEST_F(Callbacks, AnExportEndsWhenItsProviderClosedTheDocument) {
  N::Transaction transaction(document, N::AString(L"Walls"));
  transaction.start();
  document->newElement(N::AString(L"Wall"));
  transaction.commit();
  auto options = gcnew<P::PDFExportOptionsProxy>();
  auto provider = gcnew<Closing>(app);
  options->SetPdfParameterProvider(provider);
  N::Arr<N::ElementId> views;
  views.appendOne(N::ElementId(40));
  views.appendOne(N::ElementId(41));
  // The provider is about to close the document, so the fixture's proxy for it is let go first.
  // The fixture's native pointer must not be used after the export either.
  documentProxy = nullptr;
  // Cut short, the export has no pages to give that would read as done: it says so.
  EXPECT_THROW(N::PDFExporter::exportViews(document, views, *options->getNativeObjectAsPDFExportOptions()),
               N::InvalidOperationException);
  EXPECT_EQ(provider->elementsAsked, 0) << "nothing asked about the closed document's elements";
  options->SetPdfParameterProvider(nullptr);
}

class IdNamer : public P::IQTXGeometrySerializationIdConverterBase {
 public:
  String GetExternalId(Ref<P::ElementIdProxy> id) override {
    // Switching named off gives a null string, which the test expects to arrive as an empty id.
    return named ? String("wall-") + id->ToString() : String();
  }
  bool named = true;
};

class NativeIdNamer : public N::IQTXGeometrySerializationIdConverter {
 protected:
  N::AString getExternalId_(N::ElementId id) const override {
    // The prefix differs from the one IdNamer uses, so the text tells which converter was asked.
    return N::AString("native-" + std::to_string(id.value()));
  }
};

// Checks the id at the front of each blob, then that the rest tells different shapes apart, and
// last how a converter reads back from native options.
TEST_F(Callbacks, AnIdConverterNamesTheGeometrySerializedForAnElement) {
  N::Transaction transaction(document, N::AString(L"Walls"));
  transaction.start();
  N::ElementId wall = document->newElement(N::AString(L"Wall"))->getId();
  transaction.commit();
  N::GCurve edge({0, 0, 0}, {2, 0, 0});
  auto geometry = gcnew<System::List<Ref<P::GeometryObjectProxy>>>();
  geometry->Add(gcnew<P::GeometryObjectProxy>(&edge));
  auto namer = gcnew<IdNamer>();
  // Turns each blob into text. The lambda refers to the namer itself, so switching the namer's
  // flag later changes what the next call gives.
  auto serialized = [&](const Ref<System::List<Ref<P::GeometryObjectProxy>>>& objects) {
    auto blobs = P::GeometrySerializationUtilsProxy::SerializeGeometryAsBinaries(
        documentProxy, gcnew<P::ElementIdProxy>(wall.value()), objects, namer);
    std::vector<std::string> texts;
    for (int i = 0; i < blobs->get_Count(); ++i) {
      const auto& bytes = blobs->get_Item(i)->getNativeObjectAsBlob()->getBytes();
      texts.emplace_back(bytes.begin(), bytes.end());
    }
    return texts;
  };
  const std::string tag = "wall-" + std::to_string(wall.value()) + "#";
  ASSERT_EQ(serialized(geometry).size(), 1u);
  // Searching backwards from position 0 can only match at the start, so a result of 0 means that
  // the text begins with the converter's id and the object's index.
  EXPECT_EQ(serialized(geometry)[0].rfind(tag + "0: ", 0), 0u) << serialized(geometry)[0];

  // Each blob is its own object: alike objects give equal blobs, any difference in shape a different one.
  N::GCurve same({0, 0, 0}, {2, 0, 0}), longer({0, 0, 0}, {2.000001, 0, 0});
  N::GLine line({0, 0, 0}, {2, 0, 0});
  N::GArc circle({0, 0, 0}, 2), arc({0, 0, 0}, 2, 0, 1);
  N::GPoint point({0, 0, 0}), elsewhere({0, 0, 1});
  N::GFace face({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), turned({0, 0, 0}, {0, 1, 0}, {1, 0, 0});
  N::Geometry box({0, 0, 0}, {1, 1, 1});
  N::GPolyLine polyline({{0, 0, 0}, {1, 0, 0}}), reversed({{1, 0, 0}, {0, 0, 0}});
  N::GCurve styled({0, 0, 0}, {2, 0, 0});
  // Same points as the first curve; the style alone must make the blob differ.
  styled.setGraphicsStyleId(N::ElementId(12));
  auto all = gcnew<System::List<Ref<P::GeometryObjectProxy>>>();
  // The order matters to the checks below: the two alike curves must come first and the styled one
  // last, at index 13.
  for (N::GNode* node :
       std::initializer_list<N::GNode*>{&edge, &same, &longer, &line, &circle, &arc, &point, &elsewhere, &face, &turned,
                                        &box, &polyline, &reversed, &styled})
    all->Add(gcnew<P::GeometryObjectProxy>(node));
  const std::vector<std::string> texts = serialized(all);
  ASSERT_EQ(texts.size(), 14u);
  // Cuts off the id and the index, which differs for each object and would make even alike ones
  // look unequal.
  auto body = [&](std::size_t i) { return texts[i].substr(texts[i].find(": ")); };
  EXPECT_EQ(body(0), body(1)) << "alike";
  // Starts at 1 because object 0 equals object 1 and is covered by it. The 13 objects left make 13
  // * 12 / 2 = 78 pairs, none of which may be equal.
  for (std::size_t i = 1; i < texts.size(); ++i)
    for (std::size_t j = i + 1; j < texts.size(); ++j) EXPECT_NE(body(i), body(j)) << texts[i] << " / " << texts[j];
  EXPECT_EQ(texts[13].rfind(tag + "13: ", 0), 0u);
  namer->named = false;
  EXPECT_EQ(serialized(geometry)[0].rfind("#0: ", 0), 0u) << "a null id is an empty one";
  EXPECT_EQ(nullArgument([&] {
              P::GeometrySerializationUtilsProxy::SerializeGeometryAsBinaries(
                  documentProxy, gcnew<P::ElementIdProxy>(wall.value()), geometry, nullptr);
            }),
            "idConverter");

  N::QTXGeometrySerializationOptions nativeOptions;
  Ref<P::QTXGeometrySerializationOptionsProxy> options;
  P::InternalAPITypeConverter::NativeToManaged(&nativeOptions, options);
  EXPECT_EQ(options->GetIdConverter(), nullptr);
  nativeOptions.setIdConverter(new NativeIdNamer);
  // Set by native code, the converter has no add-in object to give back, so the getter returns a
  // wrapper that passes the call on.
  auto wrapper = options->GetIdConverter();
  ASSERT_TRUE(System::dynamic_ref_cast<P::IQTXGeometrySerializationIdConverterNativeWrapper>(wrapper));
  EXPECT_EQ(wrapper->GetExternalId(gcnew<P::ElementIdProxy>(5)), "native-5");
  EXPECT_EQ(nullArgument([&] { wrapper->GetExternalId(nullptr); }), "id");
}

// Disposes the geometry it is asked to name, whose objects the serialization borrows from their proxies.
struct DisposingNamer : P::IQTXGeometrySerializationIdConverterBase {
  String GetExternalId(Ref<P::ElementIdProxy>) override {
    for (int i = 0; i < geometry->get_Count(); ++i) geometry->get_Item(i)->Dispose();
    return "wall";
  }
  // The test fills this same list and passes it to the serialization, so the callback disposes
  // exactly the proxies that are being worked on.
  Ref<System::List<Ref<P::GeometryObjectProxy>>> geometry = gcnew<System::List<Ref<P::GeometryObjectProxy>>>();
};

TEST_F(Callbacks, AnIdConverterThatDisposesTheGeometryStillGetsItSerialized) {
  N::Transaction transaction(document, N::AString(L"Walls"));
  transaction.start();
  N::ElementId wall = document->newElement(N::AString(L"Wall"))->getId();
  transaction.commit();
  auto namer = gcnew<DisposingNamer>();
  // The proxy owns the curve, so disposing it gives up the native object as well. Serialization
  // must not rely on the proxy for it once the converter has been asked.
  namer->geometry->Add(gcnew<P::GeometryObjectProxy>(new N::GCurve({0, 0, 0}, {2, 0, 0}), true));
  auto blobs = P::GeometrySerializationUtilsProxy::SerializeGeometryAsBinaries(
      documentProxy, gcnew<P::ElementIdProxy>(wall.value()), namer->geometry, namer);
  // Makes sure that the converter really did dispose the proxy. Otherwise the checks on the text
  // would show nothing.
  EXPECT_FALSE(namer->geometry->get_Item(0)->get_IsValidObject());
  ASSERT_EQ(blobs->get_Count(), 1);
  const auto& bytes = blobs->get_Item(0)->getNativeObjectAsBlob()->getBytes();
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_EQ(text.rfind("wall#0: ", 0), 0u) << text;
  EXPECT_NE(text.find("0 0 0"), std::string::npos) << "the curve as it was when the call began: " << text;
}

// Goes through the ways a bridge can end: replaced by another, never accepted by its holder, and
// used up by a single call.
TEST_F(Callbacks, ABridgeIsReleasedWhenItsHolderLetsGo) {
  bool gone = false;
  {
    auto first = gcnew<Aborter>(&gone);
    auto options = gcnew<P::CopyPasteOptionsProxy>();
    options->SetDuplicateTypeNamesHandler(first);
    EXPECT_EQ(options->GetDuplicateTypeNamesHandler().get(),
              static_cast<P::IDuplicateTypeNamesHandlerBase*>(first.get()));
    N::Transaction transaction(document, N::AString(L"Paste"));
    transaction.start();
    N::Arr<N::ElementId> ids;
    ids.appendOne(document->newElement(N::AString(L"Door"))->getId());
    // The element is pasted into the document it comes from, so its type name is there already.
    // The handler is asked about that one type, and its Abort ends the copy with an exception.
    EXPECT_THROW(N::CopyPaste::copyElements(document, ids, document, *options->getNativeObjectAsCopyPasteOptions()),
                 N::InvalidOperationException);
    EXPECT_EQ(first->duplicates, 1);
    // Without the test's reference, only the bridge in the options holds the handler, until the
    // next setter call replaces it.
    first = nullptr;
    EXPECT_FALSE(gone);
    options->SetDuplicateTypeNamesHandler(gcnew<Aborter>(nullptr));
    EXPECT_TRUE(gone) << "on replacement";
  }

  gone = false;
  {
    auto options = gcnew<P::CopyPasteOptionsProxy>();
    options->Dispose();
    // The handler is a temporary, so once the setter has refused it only a bridge left behind
    // could keep it alive. The flag shows that there is none.
    EXPECT_THROW(options->SetDuplicateTypeNamesHandler(gcnew<Aborter>(&gone)), P::InvalidObjectExceptionProxy);
    EXPECT_TRUE(gone) << "a bridge that never reached the options is deleted";
  }

  gone = false;
  struct Maker : P::ITransientElementMakerBase, Lifetime {
    Maker(bool* gone, N::ADocument* d) : Lifetime(gone), document(d) {}
    // Creates its element through the native document, which works because the test has a
    // transaction open around the call.
    void Execute() override { document->newElement(N::AString(L"Preview")); }
    N::ADocument* document;
  };
  N::Transaction transaction(document, N::AString(L"Preview"));
  transaction.start();
  // The maker is passed as a temporary too, so nothing but the bridge can hold it by the end of
  // this statement.
  documentProxy->MakeTransientElements(gcnew<Maker>(&gone, document));
  EXPECT_TRUE(gone) << "after its one call";
  EXPECT_EQ(document->elementCount(), 1u);
  // The element the maker created is in the document but marked as transient, checked while the
  // transaction is still open.
  EXPECT_TRUE(document->isTransient(document->getElementIds()[0]));
}

}  // namespace
