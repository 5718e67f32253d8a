#pragma once
// The stage of one row of the call-out table: a host's application and document, and the book-keeping of the
// add-ins that a native operation calls. One add-in of each row misbehaves at its first call (it removes
// itself, removes the row's other add-in, closes the document, throws, or disposes what it was lent); the
// stage records every call that comes where none may: after the add-in removed itself, to the other add-in
// after it was removed, or to any add-in after the document closed.
//
//   Stage stage(Misdeed::ClosesDocument);
//   stage.removeSelf = [&] { ... };           // how the misbehaving add-in takes itself back
//   stage.arm();                              // from here on, its calls go through stage.misbehaving(...)
//
// Threading: a stage is made, armed and read on the test's thread; the operation it stages may run on a second
// host thread, which the test joins before reading it. Services are the process's, so their add-ins find the
// running stage through Stage::current().
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "tessary/Tessary.h"
#include "tessary/native/database/model/TessaryApplication.h"
#include "tessary/native/database/model/Transaction.h"
#include "tessary/native/fundil/WeakLink.h"
#include "tessary/native/fundil/events/APICallDepth.h"

namespace CallOuts {

namespace N = Norvale::Tessary::Native;
namespace P = Norvale::Tessary::Proxy;
using System::gcnew;
using System::Ref;

enum class Misdeed { RemovesItself, RemovesAnother, ClosesDocument, Throws, DisposesLent, None };
inline constexpr Misdeed allMisdeeds[] = {Misdeed::RemovesItself, Misdeed::RemovesAnother, Misdeed::ClosesDocument,
                                          Misdeed::Throws, Misdeed::DisposesLent};
inline const char* nameOf(Misdeed m) {
  switch (m) {
    case Misdeed::RemovesItself:
      return "removes itself";
    case Misdeed::RemovesAnother:
      return "removes another";
    case Misdeed::ClosesDocument:
      return "closes the document";
    case Misdeed::Throws:
      return "throws";
    case Misdeed::DisposesLent:
      return "disposes what it was lent";
    case Misdeed::None:
      return "behaves";
  }
  return "?";
}

// What the misbehaving add-in throws; the caller of the native operation must never see it as it is.
struct AddInRefuses : System::InvalidOperationException {
  AddInRefuses() : System::InvalidOperationException("the add-in refuses") {}
};

class Stage {
 public:
  explicit Stage(Misdeed misdeed) : misdeed(misdeed) {
    document = app.createDocument(N::AString(L"Stage"));
    app.saveDocumentAs(document, N::AString(L"/stage/Stage.model"));
    running().store(this, std::memory_order_release);
  }
  ~Stage() {
    running().store(nullptr, std::memory_order_release);
    for (auto it = cleanUps_.rbegin(); it != cleanUps_.rend(); ++it) try {
        (*it)();
      } catch (const std::exception&) {  // taken back already, by the add-in or with its document
      }
  }
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  // The stage of the row that runs now; null between rows.
  static Stage* current() { return running().load(std::memory_order_acquire); }

  Ref<P::DocumentProxy> documentProxy() const { return P::documentProxyOf(document); }
  Ref<P::ApplicationProxy> applicationProxy() {
    Ref<P::ApplicationProxy> proxy;
    P::InternalAPITypeConverter::NativeToManaged(&app, proxy);
    return proxy;
  }
  bool documentClosed() const { return closed_; }
  // Adds a new element to the document in a transaction of its own.
  N::Element* addElement() {
    N::Transaction transaction(document, N::AString(L"Stage"));
    transaction.start();
    N::Element* element = document->newElement(N::AString(L"Wall"));
    transaction.commit();
    return element;
  }
  // Runs at the end of the row, last first, whatever the add-ins took back already.
  void atEnd(std::function<void()> cleanUp) { cleanUps_.push_back(std::move(cleanUp)); }

  // From here on the add-ins' calls count, and the first call of the misbehaving one misbehaves.
  void arm() { armed_ = true; }

  // Every call of the misbehaving add-in starts here; `lent` is what native code lent it for the call.
  void misbehaving(const char* member, const Ref<System::IDisposable>& lent = nullptr) {
    if (!armed_) return;
    if (done_) {
      if (closed_ && onDocument) fault(member, "was called after the document closed");
      if (misdeed == Misdeed::RemovesItself && !calleesFixedAtStart)
        fault(member, "was called after it removed itself");
      return;
    }
    done_ = true;
    if (atFirstCall) atFirstCall();
    switch (misdeed) {
      case Misdeed::RemovesItself:
        removeSelf();
        break;
      case Misdeed::RemovesAnother:
        removeOther();
        otherRemoved_ = true;
        break;
      case Misdeed::ClosesDocument:
        closed_ = app.closeDocument(document);
        if (!closed_) fault(member, "could not close the document");
        break;
      case Misdeed::None:
        break;
      case Misdeed::Throws:
        throw AddInRefuses();
      case Misdeed::DisposesLent: {
        if (lent) lent->Dispose();
        // An object of the add-in's own that it disposes in the call: it must be freed when the native
        // operation ends, on whichever thread that is.
        auto own = gcnew<P::ImageExportOptionsProxy>();
        disposed_ = std::make_unique<N::WeakPointer<N::ImageExportOptions>>(own->getNativeObjectAsImageExportOptions());
        own->Dispose();
        break;
      }
    }
  }
  // Every call of the row's other add-in starts here.
  void other(const char* member) {
    if (!armed_ || calleesFixedAtStart) return;
    if (otherRemoved_) fault(member, "of the other add-in was called after it was removed");
    if (closed_ && onDocument) fault(member, "of the other add-in was called after the document closed");
  }
  // The add-in disposed an object of its own and it still lives.
  bool disposedStillLives() const { return disposed_ && disposed_->ptr(); }
  bool misbehaved() const { return done_; }

  const Misdeed misdeed;
  N::TessaryApplication app{{.hospiceSlots = 8}};
  N::ADocument* document = nullptr;
  std::function<void()> removeSelf = [] {};
  std::function<void()> removeOther = [] {};
  // Runs inside the misbehaving add-in's first call, before its misdeed.
  std::function<void()> atFirstCall;
  // The run calls the callees it had when it started, removed meanwhile or not (a raise's invocation list, an
  // export's copy of its options).
  bool calleesFixedAtStart = false;
  // The operation works on the document, so that nothing of it may run on once the document closed.
  bool onDocument = true;

  // For a site with one callee: a handler of the application that the add-in removes as "another".
  void addBystander() {
    Ref<P::ApplicationProxy> application = applicationProxy();
    System::EventHandler<P::DocumentSavingEventArgsProxy> bystander{
        [this](Ref<System::Object>, Ref<P::DocumentSavingEventArgsProxy>) { other("bystander"); }};
    application->add_DocumentSaving(bystander);
    removeOther = [application, bystander] { application->remove_DocumentSaving(bystander); };
    atEnd([application, bystander] {
      N::IncrementAPICallDepth insideTheAPI;
      application->remove_DocumentSaving(bystander);
    });
  }
  std::vector<std::string> faults;

 private:
  static std::atomic<Stage*>& running() {
    static std::atomic<Stage*> stage{nullptr};
    return stage;
  }
  void fault(const char* member, const char* what) { faults.push_back(std::string(member) + " " + what); }

  bool armed_ = false, done_ = false, closed_ = false, otherRemoved_ = false;
  std::unique_ptr<N::WeakPointer<N::ImageExportOptions>> disposed_;
  std::vector<std::function<void()>> cleanUps_;
};

}  // namespace CallOuts
