#pragma once
// The scopes under which the model runs add-in event handlers.
//
//   APILimitationSetter limits(app, args.getAppLimitation(), args.getDocumentInternal(), args.getDocLimitation() | 1);
//   APIEventFirewall firewall(args.getDocumentInternal(), args.isModelModificationAllowed());
//   {
//     EventSafetyScope safety(firewall, false);
//     handler();                       // may open a transaction only where the event allows modification
//     safety.setAcceptingChanges(true);
//   }                                  // a transaction the handler left open is committed, or rolled back
//
// Every scope restores what it changed when it ends; scopes that concern a document hold it by a weak link
// and restore nothing once a handler has closed it. Threading: the model's thread.

#include <cstdint>

#include "tessary/native/database/model/Document.h"
#include "tessary/native/fundil/WeakLink.h"

namespace Norvale::Tessary::Native {

class ADocument;
class TessaryApplication;

// Whether add-ins may be called at all. The host enables the API once its add-in machinery is up; it is off
// until then.
class TessaryAPILinkBinder {
 public:
  static bool isAPIEnabled() noexcept;
  // Returns the previous setting.
  static bool setAPIEnabled(bool enabled) noexcept;
};

// Sets the API limitations (APILimitation bits) of the application and of a document for its lifetime.
// Either may be null.
class APILimitationSetter {
 public:
  APILimitationSetter(TessaryApplication* application, std::uint32_t appLimitation, ADocument* document,
                      std::uint32_t docLimitation);
  ~APILimitationSetter();
  APILimitationSetter(const APILimitationSetter&) = delete;
  APILimitationSetter& operator=(const APILimitationSetter&) = delete;

 private:
  TessaryApplication* application_;
  std::uint32_t previousAppLimitation_ = 0;
  WeakPointer<ADocument> document_;
  std::uint32_t previousDocLimitation_ = 0;
};

// Guards a document while an event runs: unless the event allows model modification, no transaction can be
// started on the document. Firewalls of nested raises stack; a null document guards nothing.
class APIEventFirewall {
 public:
  APIEventFirewall(ADocument* document, bool modelModificationAllowed);
  ~APIEventFirewall();
  APIEventFirewall(const APIEventFirewall&) = delete;
  APIEventFirewall& operator=(const APIEventFirewall&) = delete;

  ADocument* getDocument() const noexcept { return document_.ptr(); }
  bool isModelModificationAllowed() const noexcept { return modificationAllowed_; }

 private:
  WeakPointer<ADocument> document_;
  bool modificationAllowed_;
  APIEventFirewall* previous_ = nullptr;
};

// One handler's call under a firewall. When it ends, a transaction that the handler started on the guarded
// document and left open is committed if the scope accepts changes, and rolled back otherwise; one whose object
// was destroyed meanwhile on another thread is rolled back (see Transaction.h).
class EventSafetyScope {
 public:
  // Inline: a scope opens and closes around every handler of every raise, and mostly finds nothing to do.
  [[gnu::always_inline]] EventSafetyScope(APIEventFirewall& firewall, bool acceptingChanges)
      : firewall_(firewall), accepting_(acceptingChanges) {
    ADocument* document = firewall_.getDocument();
    hadOpenTransaction_ = document != nullptr && document->isModifiable();
  }
  [[gnu::always_inline]] ~EventSafetyScope() {
    ADocument* document = firewall_.getDocument();
    if (document == nullptr || hadOpenTransaction_ || !document->isModifiable()) return;
    closeTransactionLeftOpen(*document);
  }
  EventSafetyScope(const EventSafetyScope&) = delete;
  EventSafetyScope& operator=(const EventSafetyScope&) = delete;

  void setAcceptingChanges(bool accepting) noexcept { accepting_ = accepting; }
  bool isAcceptingChanges() const noexcept { return accepting_; }

 private:
  void closeTransactionLeftOpen(ADocument& document) noexcept;
  APIEventFirewall& firewall_;
  bool accepting_;
  bool hadOpenTransaction_;
};

}  // namespace Norvale::Tessary::Native
