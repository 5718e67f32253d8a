/*
 * Runs registered services by key and keeps, for each, its servers and the choice of which are
 * active. executeService finds the service, run works out which servers to use, and runOn hands
 * one of them to the service object. Single and multi services share the storage of servers and
 * choices and differ in how many servers a run reaches. Service objects and servers may add or
 * remove servers, change choices or close the document while they are being called, so code that
 * continues after such a call looks up again what it needs.
 */
#include "tessary/native/database/services/ExternalService.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "tessary/native/database/model/Document.h"
#include "tessary/native/fundil/Exceptions.h"

namespace Norvale::Tessary::Native {
namespace {

struct Registry {
  // Growing the vector moves the unique_ptrs, not the services, so the raw pointers that
  // getService and getServices hand out survive later registrations.
  std::vector<std::unique_ptr<ExternalService>> services;  // in registration order
  // Counts execution keys and public keys together, so a public service uses up two numbers.
  std::uint32_t issued = 0;
};
// Never destroyed: statics may hold services' proxies at exit.
Registry& registry() {
  // Created on first use, so a static initializer may register a service whatever the order in
  // which static objects are built.
  static auto* const instance = new Registry;
  return *instance;
}

// Keys are unique in the process and never the null GUID.
GUIDvalue newKey(std::uint16_t kind) {
  // The first number is 1. Uniqueness rests on data1: the last byte holds only the low eight bits
  // of n, so for n = 256 it is 0 again, while data1 has moved on to 0x4b455a00.
  std::uint32_t n = ++registry().issued;
  return GUIDvalue{0x4b455900u + n, kind, 0x5e7f, {0x8a, 0x11, 0, 0, 0, 0, 0, static_cast<std::uint8_t>(n)}};
}

// Formats a GUID in lower case as 8-4-4-4-12 digits without braces, for the exception messages.
// The first execution key issued reads 4b455901-0001-5e7f-8a11-000000000001.
std::string text(const GUIDvalue& guid) {
  static const char* const digits = "0123456789abcdef";
  std::string out;
  // Writes the highest nibble first and keeps leading zeros: a value of 1 with 4 nibbles gives
  // 0001.
  auto put = [&](std::uint64_t value, int nibbles) {
    for (int i = nibbles - 1; i >= 0; --i) out += digits[(value >> (4 * i)) & 0xF];
  };
  put(guid.data1, 8);
  out += '-';
  put(guid.data2, 4);
  out += '-';
  put(guid.data3, 4);
  out += '-';
  for (int i = 0; i < 8; ++i) {
    // Splits the eight bytes into the group of two and the group of six; the dash before the first
    // of them is already written.
    if (i == 2) out += '-';
    put(guid.data4[static_cast<std::size_t>(i)], 2);
  }
  return out;
}

// A null document maps to 0, the key under which choices_ holds the application's choice.
std::int32_t documentKey(const ADocument* document) noexcept { return document ? document->getDocumentId() : 0; }

Arr<GUIDvalue> toArr(const std::vector<GUIDvalue>& ids) {
  Arr<GUIDvalue> arr;
  arr.reserve(static_cast<std::int32_t>(ids.size()));
  for (const GUIDvalue& id : ids) arr.appendOne(id);
  return arr;
}

bool contains(const std::vector<GUIDvalue>& ids, const GUIDvalue& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// Null options mean the defaults: not public, recordable, with activation. The options are copied,
// so the caller's object may go afterwards. Both keys are set later, by
// ExternalServiceRegistry::add.
ExternalService::ExternalService(IExternalService* service, ExternalServiceId serviceId,
                                 const ExternalServiceOptions* options, const GUIDvalue& defaultServerId)
    : service_(service),
      serviceId_(serviceId),
      options_(options ? *options : ExternalServiceOptions()),
      defaultServerId_(defaultServerId) {}

ExternalService::~ExternalService() = default;

AString ExternalService::getName() const { return service_->getName(); }
AString ExternalService::getDescription() const { return service_->getDescription(); }
AString ExternalService::getVendorId() const { return service_->getVendorId(); }

// All refusals come before the holder gives the server up, which is how a refused server stays
// with its caller.
void ExternalService::addServer(Owner<IExternalServer>& server) {
  if (!server || !server->isInterfaceValid()) throw ArgumentException(here(), "The server is null or not valid.");
  // Read once and used from here on as the key in servers_, so the entry does not depend on what
  // the server answers later.
  GUIDvalue serverId = server->getServerId();
  if (server->getServiceId() != serviceId_)
    throw ArgumentException(here(), "The server " + text(serverId) + " belongs to another service than " +
                                        text(serviceId_.getGUID()) + ".");
  if (getServer(serverId))
    throw InvalidOperationException(here(), "A server with id " + text(serverId) + " is already added to the service.");
  // This calls into the service object, which may itself add servers to this service; the id is
  // therefore checked once more afterwards.
  if (!service_->isValidServer(server.get()))
    throw ArgumentException(here(), "The service refuses the server " + text(serverId) + ".");
  if (getServer(serverId))  // the service added one with this id while it was asked
    throw InvalidOperationException(here(), "A server with id " + text(serverId) + " is already added to the service.");
  std::unique_ptr<IExternalServer> taken(server.relinquish());
  try {
    servers_.add(serverId, std::move(taken));
  } catch (...) {
    server = Owner<IExternalServer>(taken.release());  // the holder keeps what could not be added
    throw;
  }
}

void ExternalService::removeServer(const GUIDvalue& serverId) {
  // Throws for an unknown id, so the take below finds an entry to dereference.
  requireServer(serverId);
  // Room to retire the server is made before anything changes, so that no failure can free it early.
  reserveAfterOperation();
  retireAfterOperation(
      std::move(*servers_.take(serverId)));  // native code may be inside its call, or hold what it lent
  // Only the application's choice is cleaned here; a document's choice hears of it when the document runs.
  if (auto* chosen = storedChoice(nullptr); chosen && contains(*chosen, serverId)) {
    // Works on a copy, because changeChoice still reads the stored list to report the old servers.
    // With A and B chosen and A removed, the service is told of the old list A, B and the stored
    // choice becomes B.
    std::vector<GUIDvalue> rest = *chosen;
    rest.erase(std::remove(rest.begin(), rest.end(), serverId), rest.end());
    changeChoice(nullptr, std::move(rest), ServerChangeCause::ImposedChange);
  }
}

IExternalServer* ExternalService::getServer(const GUIDvalue& serverId) const {
  // Goes by the id stored at addition and yields a borrowed pointer: the service keeps ownership,
  // and the pointer must not be kept past the server's removal.
  const std::unique_ptr<IExternalServer>* added = servers_.find(serverId);
  return added ? added->get() : nullptr;
}

Arr<GUIDvalue> ExternalService::getRegisteredServerIds() const { return toArr(servers_.keys()); }

void ExternalService::requireServer(const GUIDvalue& serverId) const {
  if (!getServer(serverId))
    throw ArgumentException(here(), "The server " + text(serverId) + " is not added to the service.");
}

void ExternalService::requireActivation() const {
  if (!supportActivation()) throw InvalidOperationException(here(), "The service does not support activation.");
}

// Null covers both a key that was never stored and one whose choice was dropped. An empty list is
// something else: a choice that was made and names no server. The pointer leads into choices_, so
// a change of that choice invalidates it.
const std::vector<GUIDvalue>* ExternalService::storedChoice(const ADocument* document) const {
  auto found = choices_.find(documentKey(document));
  return found == choices_.end() || !found->second ? nullptr : &*found->second;
}

// Goes with a document that has a choice of its own in a service, and takes that choice back: document ids are
// never given again, so nothing else would ever read or free it.
class ExternalService::ClosingDocumentsChoice : public AObject {
  TESSARY_NATIVE_CLASS(ClosingDocumentsChoice, AObject)

 public:
  ClosingDocumentsChoice(ExternalService* service, std::int32_t document) : service_(service), document_(document) {}
  ~ClosingDocumentsChoice() override {
    // Erasing a key that is not in the map does nothing, so this holds even if no choice was
    // stored after the companion was attached.
    if (ExternalService* service = service_.ptr()) service->choices_.erase(document_);
  }
  ClosingDocumentsChoice(const ClosingDocumentsChoice&) = delete;
  ClosingDocumentsChoice& operator=(const ClosingDocumentsChoice&) = delete;

 private:
  // Weak because the document and the service have separate lifetimes and this object owns
  // neither.
  WeakPointer<ExternalService> service_;
  // Kept as an id because the entry is erased while the document is going away, when it should not
  // be asked for anything.
  std::int32_t document_;
};

void ExternalService::changeChoice(const ADocument* document, std::vector<GUIDvalue> servers,
                                   ServerChangeCause::Enum cause) {
  // Must be taken before the assignment below, or the service would be told the new servers as the
  // old ones. For a document without a choice of its own this is the list it inherited.
  Arr<GUIDvalue> old = toArr(effectiveChoice(document));
  const std::int32_t key = documentKey(document);
  // The companion is attached before the entry is made, so an entry cannot be left without the
  // object that frees it. An entry that dropChoice emptied still counts as present: setting,
  // dropping and setting a document's choice attaches one companion, not two.
  if (document != nullptr && !choices_.contains(key))
    const_cast<ADocument*>(document)->addCompanion(std::make_unique<ClosingDocumentsChoice>(this, key));
  choices_[key] = std::move(servers);
  // Comes last, so a service that queries its active servers from inside the notification sees the
  // new choice.
  service_->onServersChanged(const_cast<ADocument*>(document), cause, old);
}

void ExternalService::dropChoice(const ADocument* document, ServerChangeCause::Enum cause) {
  // Without a choice there is nothing to undo, and the service is not notified.
  if (!storedChoice(document)) return;
  Arr<GUIDvalue> old = toArr(effectiveChoice(document));
  // Empties the entry but keeps its key, which tells changeChoice that the document already has
  // its companion.
  choices_[documentKey(document)].reset();
  service_->onServersChanged(const_cast<ADocument*>(document), cause, old);
}

// Returns the lists as stored. A document's list may still name servers removed since;
// documentChoice is the variant that filters them for a run.
std::vector<GUIDvalue> ExternalService::effectiveChoice(const ADocument* document) const {
  if (const std::vector<GUIDvalue>* own = document ? storedChoice(document) : nullptr) return *own;
  if (const std::vector<GUIDvalue>* application = storedChoice(nullptr)) return *application;
  return defaultChoice();
}

// Works out the servers for a run and may change the stored choice on the way. Suppose a document
// chose A, B, C and B was removed: the service is shown all three ids. On ApplyDefaults the
// document's choice is dropped and the application's or the default is used; on any other response
// this run gets A, C.
std::vector<GUIDvalue> ExternalService::documentChoice(ADocument* document) {
  if (document) {
    if (const std::vector<GUIDvalue>* own = storedChoice(document)) {
      std::vector<GUIDvalue> live;
      for (const GUIDvalue& id : *own)
        if (getServer(id)) live.push_back(id);
      // Equal sizes mean that no id was filtered out, so the service is not consulted. This also
      // covers a document whose choice is empty.
      if (live.size() == own->size()) return live;
      // Copied before the call, since the service may replace or drop the choice that own points
      // to.
      Arr<GUIDvalue> old = toArr(*own);
      CallOut call(document);
      const DisparityResponse::Enum response = service_->onServersDisparity(document, old);
      if (call.cutShort()) return {};  // the service closed the document: there is nothing left to run for
      if (response == DisparityResponse::ApplyDefaults) {
        dropChoice(document, ServerChangeCause::ImposedChange);
        if (call.cutShort()) return {};
      } else if (const std::vector<GUIDvalue>* now = storedChoice(document)) {
        // This run skips the servers that are gone; the document keeps its choice, as the service left it.
        std::vector<GUIDvalue> kept;
        for (const GUIDvalue& id : *now)
          if (getServer(id)) kept.push_back(id);
        // The stored list still names the missing servers, so the service is asked again at the
        // document's next run.
        return kept;
      }
    }
  }
  // Reached without a document, without a choice of its own, or after that choice was dropped. The
  // application's list needs no filtering, because removeServer already takes removed ids out of
  // it.
  if (const std::vector<GUIDvalue>* application = storedChoice(nullptr)) return *application;
  return defaultChoice();
}

// --- SingleServerService -----------------------------------------------------------------------------------

GUIDvalue SingleServerService::getActiveServerId(const ADocument* document) const {
  // Without activation stored choices are not consulted and the default id is the answer. The id
  // returned is not checked against the added servers, so getServer may give null for it.
  if (supportActivation()) {
    if (document)
      if (const std::vector<GUIDvalue>* own = storedChoice(document); own && !own->empty()) return own->front();
    if (const std::vector<GUIDvalue>* application = storedChoice(nullptr); application && !application->empty())
      return application->front();
  }
  return getDefaultServerId();
}

void SingleServerService::setActiveServer(GUIDvalue serverId, const ADocument* document) {
  requireActivation();
  requireServer(serverId);
  // Replaces the whole choice with a list of one, the form in which the base class stores choices
  // for both kinds of service.
  changeChoice(document, {serverId}, ServerChangeCause::UserChange);
}

void SingleServerService::unsetActiveServer(const ADocument* document) {
  requireActivation();
  dropChoice(document, ServerChangeCause::UserChange);
}

ExternalServiceResult::Enum SingleServerService::run(ADocument* document, IExternalData* data) {
  CallOut call(document);
  std::vector<GUIDvalue> chosen = supportActivation() ? documentChoice(document) : defaultChoice();
  // Tested before the empty list, because documentChoice also returns an empty list when the
  // document was closed, and that must read as Failed, not Unhandled.
  if (call.cutShort()) return ExternalServiceResult::Failed;  // the service closed it while it was asked
  if (chosen.empty()) return ExternalServiceResult::Unhandled;
  return runOn(chosen.front(), document, data);
}

ExternalServiceResult::Enum SingleServerService::runOn(const GUIDvalue& serverId, ADocument* document,
                                                       IExternalData* data) {
  IExternalServer* server = getServer(serverId);
  // Reached, for example, when the default server named at registration has not been added.
  if (!server) return ExternalServiceResult::Unhandled;
  CallOut call(document);
  const bool executed = implementation().execute(server, document, data);
  // A server that closed the document under its own run has left nothing that reads as done.
  return executed && !call.cutShort() ? ExternalServiceResult::Succeeded : ExternalServiceResult::Failed;
}

// --- MultiServerService ------------------------------------------------------------------------------------

MultiServerService::MultiServerService(IExternalService* service, ExternalServiceId serviceId,
                                       const ExternalServiceOptions* options, ExecutionPolicy::Enum policy)
    : ExternalService(service, serviceId, options, GUIDvalue{}), policy_(policy) {}

IMultiServerService& MultiServerService::multi() const noexcept {
  // The cast is unchecked. It holds because the constructor is private and registerService passes
  // it an IMultiServerService.
  return static_cast<IMultiServerService&>(implementation());
}

std::vector<GUIDvalue> MultiServerService::defaultChoice() const {
  // A snapshot, so servers added or removed during a run do not disturb the loop over it. Servers
  // added later join the default by themselves, which they do not do for a stored choice.
  Arr<GUIDvalue> all = getRegisteredServerIds();
  return std::vector<GUIDvalue>(all.begin(), all.end());
}

Arr<GUIDvalue> MultiServerService::getActiveServerIds(const ADocument* document) const {
  if (supportActivation()) {
    // An empty list of the document's own is returned as it is and does not fall back to the
    // application's.
    if (const std::vector<GUIDvalue>* own = document ? storedChoice(document) : nullptr) return toArr(*own);
    if (const std::vector<GUIDvalue>* application = storedChoice(nullptr)) return toArr(*application);
  }
  return toArr(defaultChoice());
}

void MultiServerService::setActiveServers(const Arr<GUIDvalue>& serverIds, const ADocument* document) {
  // Every id is checked before anything is stored, so one unknown id leaves the old choice
  // untouched. The order of first appearance is kept, as run follows it: A, B, A becomes A, B. An
  // empty list is accepted and means that no server runs.
  requireActivation();
  std::vector<GUIDvalue> chosen;
  for (const GUIDvalue& id : serverIds) {
    requireServer(id);
    if (!contains(chosen, id)) chosen.push_back(id);
  }
  changeChoice(document, std::move(chosen), ServerChangeCause::UserChange);
}

bool MultiServerService::setServerState(GUIDvalue serverId, const ADocument* document, bool bActive) {
  requireActivation();
  requireServer(serverId);
  // Starts from the list in effect, inherited or not. If the application runs A, B and a document
  // without its own choice switches C on, the document gets its own list A, B, C and no longer
  // follows the application.
  Arr<GUIDvalue> current = getActiveServerIds(document);
  std::vector<GUIDvalue> chosen(current.begin(), current.end());
  // Nothing is stored or notified here, so a document that was following the application goes on
  // doing so.
  if (contains(chosen, serverId) == bActive) return false;
  if (bActive)
    chosen.push_back(serverId);
  else
    chosen.erase(std::remove(chosen.begin(), chosen.end(), serverId), chosen.end());
  changeChoice(document, std::move(chosen), ServerChangeCause::UserChange);
  return true;
}

ExternalServiceResult::Enum MultiServerService::run(ADocument* document, IExternalData* data) {
  CallOut call(document);
  std::vector<GUIDvalue> chosen = supportActivation() ? documentChoice(document) : defaultChoice();
  // Stays Unhandled until a server takes the job. Under AllApplicableServers a failure is kept but
  // does not stop the others: Unhandled, Succeeded, Failed, Succeeded gives Failed.
  ExternalServiceResult::Enum result = ExternalServiceResult::Unhandled;
  for (const GUIDvalue& id : chosen) {
    // A server closed the document with others still to run: the run is cut short.
    if (call.cutShort()) return ExternalServiceResult::Failed;
    const ExternalServiceResult::Enum one = runOn(id, document, data);
    if (one == ExternalServiceResult::Unhandled) continue;
    // The first server that takes the job ends the run even when it fails; only Unhandled passes
    // the job on to the next.
    if (policy_ == ExecutionPolicy::FirstApplicableServer) return one;
    if (one == ExternalServiceResult::Failed)
      result = ExternalServiceResult::Failed;
    else if (result == ExternalServiceResult::Unhandled)
      result = ExternalServiceResult::Succeeded;
  }
  return result;
}

// Each step finds the server again: the service's canExecute, or anything it calls, may remove it, and may
// close the document, which cuts the step short.
ExternalServiceResult::Enum MultiServerService::runOn(const GUIDvalue& serverId, ADocument* document,
                                                      IExternalData* data) {
  CallOut call(document);
  auto added = [this](const GUIDvalue& id) { return getServer(id); };
  IExternalServer* server = call.findAgain(added, serverId);
  if (!server || !multi().canExecute(server, document, data)) return ExternalServiceResult::Unhandled;
  server = call.findAgain(added, serverId);
  // Tested before the missing server, so that a closed document reads as Failed even if the server
  // is gone as well.
  if (call.cutShort()) return ExternalServiceResult::Failed;
  if (!server) return ExternalServiceResult::Unhandled;
  const bool executed = multi().execute(server, document, data);
  return executed && !call.cutShort() ? ExternalServiceResult::Succeeded : ExternalServiceResult::Failed;
}

// --- ExternalServiceRegistry -------------------------------------------------------------------------------

GUIDvalue ExternalServiceRegistry::add(std::unique_ptr<ExternalService> service) {
  // The keys are set before the service enters the list, so byKey does not meet a registered
  // service without them. The first registration, if public, gets numbers 1 and 2.
  service->executionKey_ = newKey(1);
  service->publicKey_ = service->options_.getIsPublic() ? newKey(2) : GUIDvalue{};
  // Copied out because service is empty after the move below.
  GUIDvalue key = service->executionKey_;
  registry().services.push_back(std::move(service));
  return key;
}

namespace {
// The checks that every registration makes before anything changes.
// Asks the service for its id first: the service object may fail, and nothing may own it yet.
template <class I>
ExternalServiceId checkRegistration(const Owner<I>& service) {
  if (!service || !service->isInterfaceValid()) throw ArgumentException(here(), "The service is null or not valid.");
  ExternalServiceId id = service->getServiceId();
  // Refusing duplicates here is what makes the first match in getService the only one.
  if (ExternalServiceRegistry::getService(id))
    throw InvalidOperationException(here(), "A service with id " + text(id.getGUID()) + " is already registered.");
  return id;
}
}  // namespace

GUIDvalue ExternalServiceRegistry::registerService(Owner<ISingleServerService>& service,
                                                   const GUIDvalue& defaultServerId,
                                                   const ExternalServiceOptions* options) {
  ExternalServiceId id = checkRegistration(service);
  // Uses new because the constructor is not public: the registry reaches it as a friend, which
  // std::make_unique could not. The default id is taken unchecked, since the servers can only be
  // added after registration.
  std::unique_ptr<ExternalService> made(new SingleServerService(service.get(), id, options, defaultServerId));
  (void)service.relinquish();  // made owns it now
  return add(std::move(made));
}

GUIDvalue ExternalServiceRegistry::registerService(Owner<ISingleServerService>& service,
                                                   const ExternalServiceOptions* options) {
  return registerService(service, GUIDvalue{}, options);
}

GUIDvalue ExternalServiceRegistry::registerService(Owner<IMultiServerService>& service,
                                                   const ExternalServiceOptions* options,
                                                   ExecutionPolicy::Enum policy) {
  ExternalServiceId id = checkRegistration(service);
  std::unique_ptr<ExternalService> made(new MultiServerService(service.get(), id, options, policy));
  (void)service.relinquish();
  return add(std::move(made));
}

ExternalService* ExternalServiceRegistry::getService(const ExternalServiceId& serviceId) {
  // Compares with the id stored at registration, so a lookup does not call into the service
  // objects.
  for (const auto& service : registry().services)
    if (service->serviceId_ == serviceId) return service.get();
  return nullptr;
}

Arr<ExternalService*> ExternalServiceRegistry::getServices() {
  Arr<ExternalService*> all;
  for (const auto& service : registry().services) all.appendOne(service.get());
  return all;
}

IExternalServer* ExternalServiceRegistry::findServer(const GUIDvalue& serverId) {
  // addServer keeps ids unique within one service only. If two services hold the same server id,
  // the one registered first wins.
  for (const auto& service : registry().services)
    if (IExternalServer* server = service->getServer(serverId)) return server;
  return nullptr;
}

ExternalService& ExternalServiceRegistry::byKey(const GUIDvalue& executionKey) {
  // The public key counts only for public services; for the others publicKey_ holds the null GUID,
  // which must not open them.
  for (const auto& service : registry().services)
    if (service->executionKey_ == executionKey ||
        (service->options_.getIsPublic() && service->publicKey_ == executionKey))
      return *service;
  throw ArgumentException(here(), "The execution key " + text(executionKey) + " is not known to the registry.");
}

ExternalServiceResult::Enum ExternalServiceRegistry::executeService(const GUIDvalue& executionKey,
                                                                    const GUIDvalue& serverId, IExternalData* data) {
  ExternalService& service = byKey(executionKey);
  // Makes an id that is not added an exception, where runOn alone would return Unhandled.
  service.requireServer(serverId);
  CallOut call;
  // Goes straight to the named server without a document. Active choices and the execution policy
  // play no part, though a multi service still asks canExecute.
  return service.runOn(serverId, nullptr, data);
}

ExternalServiceResult::Enum ExternalServiceRegistry::executeService(const GUIDvalue& executionKey, ADocument* document,
                                                                    IExternalData* data) {
  ExternalService& service = byKey(executionKey);
  // Spans the whole run, so a server removed in one step is not deleted between the steps that
  // follow.
  CallOut call;
  return service.run(document, data);
}

ExternalServiceResult::Enum ExternalServiceRegistry::executeService(const GUIDvalue& executionKey,
                                                                    IExternalData* data) {
  // The typed null selects the document overload; the run then uses the application's choice, else
  // the default.
  return executeService(executionKey, static_cast<ADocument*>(nullptr), data);
}

// --- GenericRepoHelperService ------------------------------------------------------------------------------

AString GenericRepoHelperService::getName_() const { return AString(L"Generic repository helper"); }
AString GenericRepoHelperService::getVendorId_() const { return AString(L"Tessary"); }
AString GenericRepoHelperService::getDescription_() const {
  return AString(L"Undoes and redoes entries of the generic repository.");
}

bool GenericRepoHelperService::isValidServer_(IExternalServer* server) {
  // Tests the actual type, so a server that merely reports this service's id is refused when
  // added.
  return dynamic_cast<IGenericRepoHelperServer*>(server) != nullptr;
}

bool GenericRepoHelperService::execute_(IExternalServer* server, ADocument* document, IExternalData* data) {
  auto* helper = dynamic_cast<IGenericRepoHelperServer*>(server);
  auto* request = dynamic_cast<GenericRepoHelperRequest*>(data);
  // Null data or data of another type ends here too, and the caller sees Failed.
  if (!helper || !request) return false;
  if (request->getKind() == GenericRepoHelperRequest::Undo)
    helper->undo(document, request->getEntryId());
  else
    helper->redo(document, request->getEntryId());
  // undo and redo return nothing, so a helper can report failure only by throwing.
  return true;
}

DisparityResponse::Enum GenericRepoHelperService::onServersDisparity_(ADocument*, Arr<GUIDvalue>& oldServers) {
  // documentChoice asks only when an id is missing, so the list it passes has at least one entry
  // and the answer there is ApplyDefaults.
  return oldServers.empty() ? DisparityResponse::DoNothing : DisparityResponse::ApplyDefaults;
}

void GenericRepoHelperService::onServersChanged_(ADocument*, ServerChangeCause::Enum cause,
                                                 Arr<GUIDvalue>& oldServers) {
  lastCause_ = cause;
  // Each notification overwrites the last one. Through as_const the caller's list is only read by
  // the assignment.
  lastOldServers_ = std::as_const(oldServers);
}

}  // namespace Norvale::Tessary::Native
