#pragma once
// External services: named extension points that native code and add-ins run by key, each with one service
// object that decides and any number of servers that do the work.
//
//   Owner<ISingleServerService> service(new Thermometer);
//   GUIDvalue key = ExternalServiceRegistry::registerService(service, defaultId, nullptr);   // service is empty now
//   Owner<IExternalServer> server(new Celsius);
//   ExternalServiceRegistry::getService(id)->addServer(server);                             // server is empty now
//   ExternalServiceRegistry::executeService(key, document, &data);
//
// The registry owns the services, and each service owns its servers. A registration or addition that fails
// leaves the holder with its object and changes nothing. Native code calls servers inside a CallOut (Document.h): a
// server removed meanwhile is deleted once the thread's outermost native operation is done, so a server may remove
// itself, or another, from inside its own call. The interfaces follow the
// non-virtual-interface idiom: native code calls the public members, implementations override the members
// with a trailing underscore.
//
// Threading: the model's thread. The registry is never destroyed, so static objects may still use it at exit.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "tessary/native/database/model/GuidIds.h"
#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/InterfaceBase.h"
#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/Values.h"
#include "tessary/native/fundil/WeakLink.h"
#include "tessary/native/fundil/containers/AddedInOrder.h"
#include "tessary/native/fundil/containers/Arr.h"
#include "tessary/native/fundil/containers/Owner.h"

namespace Norvale::Tessary::Native {

class ADocument;

struct ExecutionPolicy {
  enum Enum : std::int32_t { FirstApplicableServer = 0, AllApplicableServers = 1 };
};
struct ExternalServiceResult {
  enum Enum : std::int32_t { Succeeded = 0, Failed = 1, Unhandled = 2 };
};
struct DisparityResponse {
  enum Enum : std::int32_t { DoNothing = 0, ApplyDefaults = 1, LetUserDecide = 2 };
};
struct ServerChangeCause {
  enum Enum : std::int32_t { ImposedChange = 0, UserChange = 1 };
};

// What a service run carries from the caller to the servers; implementations add the fields.
class IExternalData : public ReferenceableClass, public InterfaceBase {
 public:
  ~IExternalData() override = default;

 protected:
  IExternalData() = default;
};

class IExternalServer : public ReferenceableClass, public InterfaceBase {
 public:
  ~IExternalServer() override = default;

  GUIDvalue getServerId() const { return getServerId_(); }
  ExternalServiceId getServiceId() const { return getServiceId_(); }
  AString getName() const { return getName_(); }
  AString getVendorId() const { return getVendorId_(); }
  AString getDescription() const { return getDescription_(); }

 protected:
  IExternalServer() = default;

  virtual GUIDvalue getServerId_() const = 0;
  virtual ExternalServiceId getServiceId_() const = 0;
  virtual AString getName_() const = 0;
  virtual AString getVendorId_() const = 0;
  virtual AString getDescription_() const = 0;
};

class IExternalService : public ReferenceableClass, public InterfaceBase {
 public:
  ~IExternalService() override = default;

  ExternalServiceId getServiceId() const { return getServiceId_(); }
  AString getName() const { return getName_(); }
  AString getVendorId() const { return getVendorId_(); }
  AString getDescription() const { return getDescription_(); }
  bool isValidServer(IExternalServer* server) { return isValidServer_(server); }
  bool execute(IExternalServer* server, ADocument* document, IExternalData* data) {
    return execute_(server, document, data);
  }
  DisparityResponse::Enum onServersDisparity(ADocument* document, Arr<GUIDvalue>& oldServers) {
    return onServersDisparity_(document, oldServers);
  }
  void onServersChanged(ADocument* document, ServerChangeCause::Enum cause, Arr<GUIDvalue>& oldServers) {
    onServersChanged_(document, cause, oldServers);
  }

 protected:
  IExternalService() = default;

  virtual ExternalServiceId getServiceId_() const = 0;
  virtual AString getName_() const = 0;
  virtual AString getVendorId_() const = 0;
  virtual AString getDescription_() const = 0;
  virtual bool isValidServer_(IExternalServer* server) = 0;
  virtual bool execute_(IExternalServer* server, ADocument* document, IExternalData* data) = 0;
  virtual DisparityResponse::Enum onServersDisparity_(ADocument* document, Arr<GUIDvalue>& oldServers) = 0;
  virtual void onServersChanged_(ADocument* document, ServerChangeCause::Enum cause, Arr<GUIDvalue>& oldServers) = 0;
};

// A service that runs one server: the one active for the document, else for the application, else the default.
class ISingleServerService : public IExternalService {
 protected:
  ISingleServerService() = default;
};

// A service that runs the active servers that say they can, the first of them or all, by its policy.
class IMultiServerService : public IExternalService {
 public:
  bool canExecute(IExternalServer* server, ADocument* document, IExternalData* data) {
    return canExecute_(server, document, data);
  }

 protected:
  IMultiServerService() = default;
  virtual bool canExecute_(IExternalServer* server, ADocument* document, IExternalData* data) = 0;
};

class ExternalServiceOptions {
 public:
  ExternalServiceOptions() = default;
  ExternalServiceOptions* copy() const { return new ExternalServiceOptions(*this); }

  // A public service may also be run with its public access key, not only with the key of its registration.
  bool getIsPublic() const noexcept { return isPublic_; }
  void setIsPublic(bool isPublic) noexcept { isPublic_ = isPublic; }
  bool getIsRecordable() const noexcept { return isRecordable_; }
  void setIsRecordable(bool isRecordable) noexcept { isRecordable_ = isRecordable; }
  bool getIsSelfsynchronizing() const noexcept { return isSelfsynchronizing_; }
  void setIsSelfsynchronizing(bool isSelfsynchronizing) noexcept { isSelfsynchronizing_ = isSelfsynchronizing; }
  // Without activation the active servers are always the default one (single) or all of them (multi).
  bool getSupportActivation() const noexcept { return supportActivation_; }
  void setSupportActivation(bool supportActivation) noexcept { supportActivation_ = supportActivation; }

 private:
  bool isPublic_ = false;
  bool isRecordable_ = true;
  bool isSelfsynchronizing_ = false;
  bool supportActivation_ = true;
};

// One registered service: its implementation, options, keys and servers, and the active servers.
class ExternalService : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(ExternalService, AObject)

 public:
  ~ExternalService() override;
  ExternalService(const ExternalService&) = delete;
  ExternalService& operator=(const ExternalService&) = delete;

  ExternalServiceId getServiceId() const { return serviceId_; }
  AString getName() const;
  AString getDescription() const;
  AString getVendorId() const;
  bool isRecordable() const noexcept { return options_.getIsRecordable(); }
  bool supportActivation() const noexcept { return options_.getSupportActivation(); }
  std::int32_t getNumberOfServers() const noexcept { return static_cast<std::int32_t>(servers_.size()); }
  ExternalServiceOptions getOptions() const { return options_; }
  // The null GUID unless the service is public.
  GUIDvalue getPublicAccessKey() const noexcept { return publicKey_; }

  // Takes the server. ArgumentException for an empty holder, a server of another service or one the service
  // refuses; InvalidOperationException for a server id already added. The holder keeps it when refused.
  void addServer(Owner<IExternalServer>& server);
  // ArgumentException for an id not added. Active choices naming the server drop it.
  void removeServer(const GUIDvalue& serverId);
  // Null for an id not added.
  IExternalServer* getServer(const GUIDvalue& serverId) const;
  GUIDvalue getDefaultServerId() const noexcept { return defaultServerId_; }
  Arr<GUIDvalue> getRegisteredServerIds() const;
  bool isRegisteredServerId(const GUIDvalue& serverId) const { return getServer(serverId) != nullptr; }

 protected:
  // Takes the service; nothing here may fail once it has.
  ExternalService(IExternalService* service, ExternalServiceId serviceId, const ExternalServiceOptions* options,
                  const GUIDvalue& defaultServerId);

  IExternalService& implementation() const noexcept { return *service_; }
  // Requires a server of this service; ArgumentException names the id otherwise.
  void requireServer(const GUIDvalue& serverId) const;
  void requireActivation() const;
  // The application's choice (document null) or the document's; null when none was made.
  const std::vector<GUIDvalue>* storedChoice(const ADocument* document) const;
  // What a document (null: the application) runs with: its own choice, else the application's, else the default.
  std::vector<GUIDvalue> effectiveChoice(const ADocument* document) const;
  // Replaces a choice and tells the service which servers were active before.
  void changeChoice(const ADocument* document, std::vector<GUIDvalue> servers, ServerChangeCause::Enum cause);
  void dropChoice(const ADocument* document, ServerChangeCause::Enum cause);
  // The document's choice, after asking the service about ids that are no longer added.
  std::vector<GUIDvalue> documentChoice(ADocument* document);
  virtual std::vector<GUIDvalue> defaultChoice() const = 0;
  virtual ExternalServiceResult::Enum run(ADocument* document, IExternalData* data) = 0;
  // Runs the server added with the id; Unhandled when it is not (or no longer) added.
  virtual ExternalServiceResult::Enum runOn(const GUIDvalue& serverId, ADocument* document, IExternalData* data) = 0;

 private:
  friend class ExternalServiceRegistry;
  class ClosingDocumentsChoice;

  Owner<IExternalService> service_;
  ExternalServiceId serviceId_;
  ExternalServiceOptions options_;
  GUIDvalue defaultServerId_;
  GUIDvalue executionKey_;
  GUIDvalue publicKey_;
  // In the order added, by the id each had then: finding a server never calls into it.
  AddedInOrder<GUIDvalue, std::unique_ptr<IExternalServer>> servers_;
  // By document id; 0 is the application. Empty once dropped; a document's entry goes when the document closes.
  std::map<std::int32_t, std::optional<std::vector<GUIDvalue>>> choices_;
};

class SingleServerService : public ExternalService {
  TESSARY_NATIVE_CLASS(SingleServerService, ExternalService)

 public:
  GUIDvalue getActiveServerId(const ADocument* document) const;
  GUIDvalue getActiveServerId() const { return getActiveServerId(nullptr); }
  // ArgumentException for a server not added, InvalidOperationException when activation is not supported.
  void setActiveServer(GUIDvalue serverId, const ADocument* document);
  void setActiveServer(GUIDvalue serverId) { setActiveServer(serverId, nullptr); }
  // The document follows the application again.
  void unsetActiveServer(const ADocument* document);

 private:
  friend class ExternalServiceRegistry;
  using ExternalService::ExternalService;
  std::vector<GUIDvalue> defaultChoice() const override { return {getDefaultServerId()}; }
  ExternalServiceResult::Enum run(ADocument* document, IExternalData* data) override;
  ExternalServiceResult::Enum runOn(const GUIDvalue& serverId, ADocument* document, IExternalData* data) override;
};

class MultiServerService : public ExternalService {
  TESSARY_NATIVE_CLASS(MultiServerService, ExternalService)

 public:
  ExecutionPolicy::Enum getExecutionPolicy() const noexcept { return policy_; }
  Arr<GUIDvalue> getActiveServerIds(const ADocument* document) const;
  Arr<GUIDvalue> getActiveServerIds() const { return getActiveServerIds(nullptr); }
  // Every id must be a server of the service; repeated ids count once.
  void setActiveServers(const Arr<GUIDvalue>& serverIds, const ADocument* document);
  void setActiveServers(const Arr<GUIDvalue>& serverIds) { setActiveServers(serverIds, nullptr); }
  // Adds the server to the choice or takes it out; false when it already was as asked.
  bool setServerState(GUIDvalue serverId, const ADocument* document, bool bActive);

 private:
  friend class ExternalServiceRegistry;
  MultiServerService(IExternalService* service, ExternalServiceId serviceId, const ExternalServiceOptions* options,
                     ExecutionPolicy::Enum policy);
  std::vector<GUIDvalue> defaultChoice() const override;
  ExternalServiceResult::Enum run(ADocument* document, IExternalData* data) override;
  ExternalServiceResult::Enum runOn(const GUIDvalue& serverId, ADocument* document, IExternalData* data) override;
  IMultiServerService& multi() const noexcept;

  ExecutionPolicy::Enum policy_;
};

class ExternalServiceRegistry {
 public:
  // Each takes the service and returns the key to execute it with. ArgumentException for an empty holder or
  // an invalid service, InvalidOperationException for a service id registered already.
  static GUIDvalue registerService(Owner<ISingleServerService>& service, const GUIDvalue& defaultServerId,
                                   const ExternalServiceOptions* options);
  static GUIDvalue registerService(Owner<ISingleServerService>& service, const ExternalServiceOptions* options);
  static GUIDvalue registerService(Owner<IMultiServerService>& service, const ExternalServiceOptions* options,
                                   ExecutionPolicy::Enum policy);

  // Null for an id not registered.
  static ExternalService* getService(const ExternalServiceId& serviceId);
  // Services are never unregistered, so these pointers stay valid.
  static Arr<ExternalService*> getServices();
  // The server added with this id to any registered service, or null.
  static IExternalServer* findServer(const GUIDvalue& serverId);

  // Runs the service that the key admits (its execution key, or the public access key of a public service).
  // ArgumentException for an unknown key, and with a server id for a server not added.
  static ExternalServiceResult::Enum executeService(const GUIDvalue& executionKey, const GUIDvalue& serverId,
                                                    IExternalData* data);
  static ExternalServiceResult::Enum executeService(const GUIDvalue& executionKey, ADocument* document,
                                                    IExternalData* data);
  static ExternalServiceResult::Enum executeService(const GUIDvalue& executionKey, IExternalData* data);

 private:
  static GUIDvalue add(std::unique_ptr<ExternalService> service);
  static ExternalService& byKey(const GUIDvalue& executionKey);
};

// The generic repository's helper: a native single-server service whose servers undo and redo entries of
// the repository. A helper request names the entry and which of the two to do.
class IGenericRepoHelperServer : public IExternalServer {
 public:
  void undo(ADocument* document, GUIDvalue entryId) { undo_(document, entryId); }
  void redo(ADocument* document, GUIDvalue entryId) { redo_(document, entryId); }

 protected:
  IGenericRepoHelperServer() = default;
  virtual void undo_(ADocument* document, GUIDvalue entryId) = 0;
  virtual void redo_(ADocument* document, GUIDvalue entryId) = 0;
};

class GenericRepoHelperRequest : public IExternalData {
 public:
  enum Kind : std::int32_t { Undo, Redo };
  GenericRepoHelperRequest(Kind kind, GUIDvalue entryId) noexcept : kind_(kind), entryId_(entryId) {}
  Kind getKind() const noexcept { return kind_; }
  const GUIDvalue& getEntryId() const noexcept { return entryId_; }

 private:
  Kind kind_;
  GUIDvalue entryId_;
};

class GenericRepoHelperService : public ISingleServerService {
 public:
  static constexpr GUIDvalue serviceGuid{0x6e1f0a52, 0x31c4, 0x4d0b, {0x9a, 0x27, 0x5e, 0x11, 0x80, 0x3c, 0x42, 0x07}};

  // The last change of servers the registry reported, for the document it named (null: the application).
  const Arr<GUIDvalue>& getLastOldServers() const noexcept { return lastOldServers_; }
  ServerChangeCause::Enum getLastChangeCause() const noexcept { return lastCause_; }

 protected:
  ExternalServiceId getServiceId_() const override { return ExternalServiceId(serviceGuid); }
  AString getName_() const override;
  AString getVendorId_() const override;
  AString getDescription_() const override;
  bool isValidServer_(IExternalServer* server) override;
  // Runs the request on the server; false for data that is no helper request.
  bool execute_(IExternalServer* server, ADocument* document, IExternalData* data) override;
  // Servers that are gone are replaced by the default; there is nothing for a user to decide.
  DisparityResponse::Enum onServersDisparity_(ADocument* document, Arr<GUIDvalue>& oldServers) override;
  void onServersChanged_(ADocument* document, ServerChangeCause::Enum cause, Arr<GUIDvalue>& oldServers) override;

 private:
  Arr<GUIDvalue> lastOldServers_;
  ServerChangeCause::Enum lastCause_ = ServerChangeCause::ImposedChange;
};

}  // namespace Norvale::Tessary::Native
