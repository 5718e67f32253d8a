/*
 * Describes resources that live outside a model, finds the add-in servers that supply them, and
 * browses and loads through those servers. A reference pairs a server id with a map of named
 * values. The local and cloud ids are built in and mostly answered here by plain rules, while
 * other ids are looked up in the service registry, which yields servers only after registerService
 * has run. For a load, the loader finds the server, gives it the reference, a context and a
 * content object to fill, and then reads the status from that content. Keynote and classification
 * tables need one more step, in which the collected entries are checked and built into a table.
 * Server pointers are short-lived throughout, so code holds ids between calls and looks the server
 * up again.
 */
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <string>

#include "tessary/native/database/model/Document.h"
#include "tessary/native/database/resources/ExternalResourceServer.h"
#include "tessary/native/fundil/Exceptions.h"
#include "tessary/native/fundil/dbg.h"

namespace Norvale::Tessary::Native {

// These keys are the shared vocabulary of the information map: the create functions below write
// them, and isValidReference, the display name and isCloudLink read them back. A key spelled
// differently on one side would simply read as an empty value.
const AString String_ExternalResourcePath(L"Path");
const AString String_ExternalResourcePathType(L"PathType");
const AString String_ExternalResourceAbsolutePath(L"AbsolutePath");
const AString String_ExternalResourceModelIdentity(L"ModelIdentity");

namespace {

// Only the first field and the last byte vary, so a new id must differ from the others in at least
// one of those two arguments.
constexpr GUIDvalue guid(std::uint32_t first, std::uint8_t last) {
  return {first, 0x51c2, 0x4e0f, {0x9b, 0x3d, 0x6a, 0x20, 0x7e, 0x41, 0xc8, last}};
}

}  // namespace

const ExternalResourceType ExternalResourceTypes::KeynoteTable(guid(0x8a2d1001, 0x01));
const ExternalResourceType ExternalResourceTypes::AssemblyCodeTable(guid(0x8a2d1002, 0x02));
const ExternalResourceType ExternalResourceTypes::TessaryLink(guid(0x8a2d1003, 0x03));
const ExternalResourceType ExternalResourceTypes::CADLink(guid(0x8a2d1004, 0x04));
const ExternalResourceType ExternalResourceTypes::IFCLink(guid(0x8a2d1005, 0x05));
const GUIDvalue ExternalResourceTypes::LocalServerId = guid(0x8a2d2001, 0x11);
const GUIDvalue ExternalResourceTypes::CloudServerId = guid(0x8a2d2002, 0x12);

namespace {

// Prints the first three fields only, for error messages; LocalServerId gives
// "8a2d2001-51c2-4e0f". That is 18 characters and a terminator, well within the 40 of the buffer.
std::string text(const GUIDvalue& id) {
  std::array<char, 40> buffer{};
  std::snprintf(buffer.data(), buffer.size(), "%08x-%04x-%04x", static_cast<unsigned>(id.data1),
                static_cast<unsigned>(id.data2), static_cast<unsigned>(id.data3));
  return buffer.data();
}

// Accepts both kinds of slash, so "Lib/Walls.txt" and "Lib\Walls.txt" both give "Walls.txt". A
// path without a slash comes back whole, and one that ends in a slash gives an empty string.
AString lastSegment(const AString& path) {
  std::wstring_view view = path.view();
  const auto slash = view.find_last_of(L"/\\");
  return slash == std::wstring_view::npos ? path : AString(view.substr(slash + 1));
}

// A missing key and a key with an empty value both give an empty string, so callers test for empty
// and cannot tell the two apart.
AString informationValue(const ExternalResourceInformation& information, const AString& key) {
  for (const auto& [k, v] : information)
    if (k == key) return v;
  return AString();
}

// Code that tests this first decides without a registry lookup or a call to a server.
bool isBuiltInServer(const GUIDvalue& id) {
  return id == ExternalResourceTypes::LocalServerId || id == ExternalResourceTypes::CloudServerId;
}

bool isLinkType(const ExternalResourceType& type) {
  return type == ExternalResourceTypes::TessaryLink || type == ExternalResourceTypes::CADLink ||
         type == ExternalResourceTypes::IFCLink;
}

// A document that was never given a path yields a null owner, just as no document does, so callers
// have to expect null.
Owner<ModelPath> pathOfDocument(const ADocument* document) {
  if (!document || document->getPathName().empty()) return Owner<ModelPath>();
  return Owner<ModelPath>(new FilePath(document->getPathName()));
}

}  // namespace

// --- References --------------------------------------------------------------------------------------------

// Servers are add-ins: a server may remove itself or others while it runs, and a reference may belong to what
// the server frees. Whatever calls a server calls inside a CallOut, copies what it needs of a reference first, and
// finds the server again by id before every further call.

bool ExternalResourceReference::isValidReference(ExternalResourceType type) const {
  // A built-in reference is judged from its map alone: the type must be one of the three link
  // types and the Path value must not be empty. A keynote table under either built-in id is
  // therefore not valid.
  if (isBuiltInServer(serverId_))
    return isLinkType(type) && !informationValue(information_, String_ExternalResourcePath).empty();
  CallOut call;
  // From here on only the copy is used, because this object may be gone once the server has
  // answered.
  ExternalResourceReference copy(*this);
  IExternalResourceServer* server = ExternalResourceServiceUtils::findServer(copy.getServerId());
  if (!server || !server->supportsExternalResourceType(type)) return false;
  // The question about the type ran server code, which may have removed the server, so the earlier
  // pointer is not reused. If the lookup now fails, the reference counts as not valid.
  server = ExternalResourceServiceUtils::findServer(copy.getServerId());
  return server && server->isResourceWellFormed(copy);
}

// Built-in references report Current without any check of the file or model behind them. Unknown
// means that the server is not added at present.
ResourceVersionStatus::Enum ExternalResourceReference::getResourceVersionStatus() const {
  if (isBuiltInServer(serverId_)) return ResourceVersionStatus::Current;
  CallOut call;
  IExternalResourceServer* server = ExternalResourceServiceUtils::findServer(serverId_);
  return server ? server->getResourceVersionStatus(*this) : ResourceVersionStatus::Unknown;
}

// Prefers the in-session path, such as "/Lib/Walls.txt", shown as "Walls.txt", and falls back to
// the Path value when there is none. If both are empty the name is empty too.
AString ExternalResourceReference::getResourceShortDisplayNameForAPI() const {
  if (!inSessionPath_.empty()) return lastSegment(inSessionPath_);
  return lastSegment(informationValue(information_, String_ExternalResourcePath));
}

// Builds a reference under the local server id without touching the disk, so the path need not
// exist. Input it cannot represent gives a null owner rather than an exception.
Owner<ExternalResourceReference> ExternalResourceReference::createLocalResource(ADocument* doc,
                                                                                ExternalResourceType resourceType,
                                                                                const ModelPath& path,
                                                                                PathType::Enum pathType) {
  // Cloud paths are turned away here because createFromCloudPath handles them under a different
  // server id. Only link types pass, in keeping with what serverSupports says of the local id.
  if (path.empty() || nativeDowncast<const CloudPath>(&path) || !isLinkType(resourceType))
    return Owner<ExternalResourceReference>();
  // Indexed by the numeric value of PathType, so the order of these names must follow the order of
  // the enum. A value outside the four is stored as an empty string instead of reading past the
  // array.
  static const wchar_t* const kPathTypes[] = {L"Relative", L"Absolute", L"Server", L"Cloud"};
  const auto typeIndex = static_cast<std::size_t>(pathType);
  ExternalResourceInformation information;
  information[String_ExternalResourcePath] = path.getUserVisiblePath();
  information[String_ExternalResourcePathType] = typeIndex < 4 ? AString(kPathTypes[typeIndex]) : AString();
  AString absolute = path.getUserVisiblePath();
  // Only a relative path with a saved document can be resolved. In all other cases the
  // AbsolutePath value is the path exactly as it was given.
  if (pathType == PathType::Relative && doc && !doc->getPathName().empty()) {
    std::wstring folder(doc->getPathName().view());
    // Cuts the document path just after its last slash, which keeps the slash for the join. With
    // the document at "C:\Jobs\Tower.x" and the path "Links\Site.x" the result is
    // "C:\Jobs\Links\Site.x". A document path without a slash leaves the folder empty.
    folder.resize(folder.find_last_of(L"/\\") == std::wstring::npos ? 0 : folder.find_last_of(L"/\\") + 1);
    absolute = AString(folder + std::wstring(path.getUserVisiblePath().view()));
  }
  information[String_ExternalResourceAbsolutePath] = absolute;
  return Owner<ExternalResourceReference>(new ExternalResourceReference(
      ExternalResourceTypes::LocalServerId, information, AString(), path.getUserVisiblePath()));
}

// The mirror of createLocalResource: it takes nothing but a non-empty cloud path and gives a null
// owner otherwise.
Owner<ExternalResourceReference> ExternalResourceReference::createFromCloudPath(const ModelPath& path) {
  if (path.empty() || !nativeDowncast<const CloudPath>(&path)) return Owner<ExternalResourceReference>();
  ExternalResourceInformation information;
  // The same text is stored under two keys because they have different readers: isCloudLink takes
  // ModelIdentity, while isValidReference requires Path.
  information[String_ExternalResourceModelIdentity] = path.getUserVisiblePath();
  information[String_ExternalResourcePath] = path.getUserVisiblePath();
  return Owner<ExternalResourceReference>(new ExternalResourceReference(
      ExternalResourceTypes::CloudServerId, information, AString(), path.getUserVisiblePath()));
}

// --- Load context, content and data ------------------------------------------------------------------------

ExternalResourceLoadContext::ExternalResourceLoadContext(LoadOperationType::Enum operation,
                                                         const ExternalResourceReference* currentlyLoaded,
                                                         const ModelPath* callingDocumentPath)
    : operation_(operation),
      currentlyLoaded_(currentlyLoaded ? new ExternalResourceReference(*currentlyLoaded) : nullptr),
      callingPath_(callingDocumentPath ? callingDocumentPath->duplicate() : nullptr) {}

// Delegating to the main constructor duplicates the reference and the path, so the two contexts
// own separate objects and either may be destroyed first.
ExternalResourceLoadContext::ExternalResourceLoadContext(const ExternalResourceLoadContext& other)
    : ExternalResourceLoadContext(other.operation_, other.currentlyLoaded_.get(), other.callingPath_.get()) {}

// Hands out a fresh copy that the caller owns, so changing it leaves the context as it was. It is
// null when the context was made without a loaded reference, as load does.
Owner<ExternalResourceReference> ExternalResourceLoadContext::getCurrentlyLoadedReference() const {
  return Owner<ExternalResourceReference>(currentlyLoaded_ ? new ExternalResourceReference(*currentlyLoaded_)
                                                           : nullptr);
}

Owner<ModelPath> ExternalResourceLoadContext::getCallingDocumentModelPath() const {
  return Owner<ModelPath>(callingPath_ ? callingPath_->duplicate() : nullptr);
}

// Version, status and the downloaded flag are taken over from any kind of content, but the payload
// only when both objects have the same runtime class. That test is what makes the static_cast in
// each syncContent valid, so syncContent must not be reached without it.
void ExternalResourceLoadContent::sync(const ExternalResourceLoadContent& other) {
  if (&other == this) return;
  version_ = other.version_;
  status_ = other.status_;
  downloaded_ = other.downloaded_;
  if (other.getRuntimeClass() == getRuntimeClass()) syncContent(other);
}

// Path and result are duplicated, not shared, so a later change to one content does not show in
// the other.
LinkLoadContent::LinkLoadContent(const LinkLoadContent& other)
    : ExternalResourceLoadContent(other),
      path_(other.path_ ? other.path_->duplicate() : nullptr),
      result_(other.result_ ? other.result_->__cloneForAPIOnly() : nullptr) {}

// The argument is duplicated before the old path is released, so passing the path that this object
// already holds works. Null clears the path.
void LinkLoadContent::setLinkDataPath(const ModelPath* path) { path_.reset(path ? path->duplicate() : nullptr); }

void LinkLoadContent::syncContent(const ExternalResourceLoadContent& other) {
  const auto& link = static_cast<const LinkLoadContent&>(other);
  setLinkDataPath(link.path_.get());
  result_.reset(link.result_ ? link.result_->__cloneForAPIOnly() : nullptr);
}

// The collected entries are duplicated one by one because each content owns its own, whereas a
// table that was already built is shared between the two contents.
KeyBasedTreeEntriesLoadContent::KeyBasedTreeEntriesLoadContent(const KeyBasedTreeEntriesLoadContent& other)
    : ExternalResourceLoadContent(other), errors_(other.errors_), entries_(other.entries_) {
  for (const auto& entry : other.added_) added_.emplace_back(entry->duplicate());
}

// Entries are accepted only until the table is built, and a key must be non-empty and new among
// those collected. The scan is linear, so adding n entries costs on the order of n squared
// comparisons.
bool KeyBasedTreeEntriesLoadContent::canAddEntry(const KeyBasedTreeEntry& entry) const {
  if (entries_ || entry.getKey().empty()) return false;
  for (const auto& added : added_)
    if (added->getKey() == entry.getKey()) return false;
  return true;
}

// Stores a duplicate, so the caller keeps its own entry. A refusal does not throw: it returns
// false and leaves a record with the key and the reason for getLoadResults.
bool KeyBasedTreeEntriesLoadContent::addEntry(const KeyBasedTreeEntry& entry) {
  if (!canAddEntry(entry)) {
    // Repeats the tests of canAddEntry in the same order, with a taken key as the remaining case.
    // A new reason for refusal there needs its own branch here, or it would be reported as a taken
    // key.
    const char* why = entries_                 ? "The entries are built already."
                      : entry.getKey().empty() ? "The key is empty."
                                               : "The key is taken.";
    errors_.emplace_back(entry.getKey(), AString(why));
    return false;
  }
  added_.emplace_back(entry.duplicate());
  return true;
}

// Turns the collected entries into the final table once; further calls return at once, so it does
// no harm if a server has already called it.
void KeyBasedTreeEntriesLoadContent::buildEntries() {
  if (entries_) return;
  // The first entry alone decides the kind of table. With no entries at all the result is an empty
  // ClassificationEntries.
  const bool keynotes = !added_.empty() && nativeDowncast<const KeynoteEntry>(added_.front().get());
  std::shared_ptr<KeyBasedTreeEntries> built =
      keynotes ? std::shared_ptr<KeyBasedTreeEntries>(std::make_shared<KeynoteEntries>())
               : std::shared_ptr<KeyBasedTreeEntries>(std::make_shared<ClassificationEntries>());
  // Looks among all collected entries, not only those already put in the table, so a child may be
  // added before its parent. If "A.1" with parent "A" comes first and "A" with no parent second,
  // both are kept.
  auto known = [&](const AString& key) {
    for (const auto& added : added_)
      if (added->getKey() == key) return true;
    return false;
  };
  for (const auto& entry : added_) {
    // An empty parent key marks a root. An entry with an unknown parent is left out and recorded
    // as an error, and the rest of the table is still built.
    if (entry->getParentKey().empty() || known(entry->getParentKey()))
      built->add(*entry);
    else
      errors_.emplace_back(entry->getKey(), AString(L"The parent key is not in the table."));
  }
  // From this point canAddEntry refuses everything until reset is called.
  entries_ = std::move(built);
}

// The pointers refer to elements of errors_, so they must not be used after this content is
// destroyed, reset or synchronised from another one.
Arr<const KeyBasedTreeEntryError*> KeyBasedTreeEntriesLoadContent::getLoadResults() const {
  Arr<const KeyBasedTreeEntryError*> results;
  for (const KeyBasedTreeEntryError& error : errors_) results.appendOne(&error);
  return results;
}

// Dropping the built table as well as the entries is what opens the content for addEntry again.
void KeyBasedTreeEntriesLoadContent::reset() {
  added_.clear();
  errors_.clear();
  entries_.reset();
}

void KeyBasedTreeEntriesLoadContent::syncContent(const ExternalResourceLoadContent& other) {
  const auto& table = static_cast<const KeyBasedTreeEntriesLoadContent&>(other);
  // The duplication, which may throw, happens in a local copy before any member changes. The swaps
  // then take over its lists, and the old entries and errors die with the copy.
  KeyBasedTreeEntriesLoadContent copy(table);
  added_.swap(copy.added_);
  errors_.swap(copy.errors_);
  entries_ = table.entries_;
}

ExternalResourceLoadData::ExternalResourceLoadData(const GUIDvalue& requestId, ExternalResourceType type,
                                                   const ExternalResourceReference& reference,
                                                   const ExternalResourceLoadContext& context,
                                                   Owner<ExternalResourceLoadContent>& content)
    : requestId_(requestId), type_(type), reference_(reference), context_(context), content_(content) {}

// The content is duplicated, so a load into the copy does not alter the result held by the
// original.
ExternalResourceLoadData::ExternalResourceLoadData(const ExternalResourceLoadData& other)
    : AObject(other),
      ReferenceableClass(other),
      requestId_(other.requestId_),
      type_(other.type_),
      reference_(other.reference_),
      context_(other.context_),
      errorsReported_(other.errorsReported_),
      content_(other.content_ ? other.content_->duplicate() : nullptr) {}

ExternalResourceLoadStatus::Enum ExternalResourceLoadData::getLoadStatus() const noexcept {
  return content_ ? content_->getLoadStatus() : ExternalResourceLoadStatus::Uninitialized;
}

// --- Browsing ----------------------------------------------------------------------------------------------

ExternalResourceBrowserData::ExternalResourceBrowserData() : document_(nullptr) {}
ExternalResourceBrowserData::ExternalResourceBrowserData(ADocument* document, const GUIDvalue& serverId,
                                                         AString folderPath,
                                                         const ExternalResourceMatchOptions& matchOptions)
    : document_(document), serverId_(serverId), folderPath_(std::move(folderPath)), options_(matchOptions) {}
ExternalResourceBrowserData::~ExternalResourceBrowserData() = default;

// A name becomes the last segment of a path, so a slash would add a level, and "." or ".." would
// stand for a folder instead of an entry.
bool ExternalResourceBrowserData::isValidResourceName(const AString& resourceName) {
  const std::wstring_view name = resourceName.view();
  return !name.empty() && name != L"." && name != L".." && name.find_first_of(L"/\\") == std::wstring_view::npos;
}

// Folders and resources share one set of names, so a resource cannot be called "Doors" next to a
// folder "Doors".
void ExternalResourceBrowserData::requireFreeName(const AString& name) const {
  if (!isValidResourceName(name)) throw ArgumentException(here(), "The name \"" + name.toUtf8() + "\" is not valid.");
  for (const auto& folder : subFolders_)
    if (folder.getFolderName() == name)
      throw ArgumentException(here(), "The folder has an entry named \"" + name.toUtf8() + "\" already.");
  // A resource does not keep its bare name; the last segment of the in-session path that
  // addChecked composed gives it back.
  for (const auto& resource : resources_)
    if (lastSegment(resource.getInSessionPath()) == name)
      throw ArgumentException(here(), "The folder has an entry named \"" + name.toUtf8() + "\" already.");
}

// All addResource overloads end here, with an empty version or an empty map for what they leave
// out. The name is checked first, so a refused name throws and leaves the list unchanged.
void ExternalResourceBrowserData::addChecked(const AString& name, const AString& version,
                                             const ExternalResourceInformation& information) {
  requireFreeName(name);
  std::wstring path(folderPath_.view());
  // Adds a slash only where one is missing: the folders "Lib" and "Lib/" both give
  // "Lib/Walls.txt", and an empty folder gives "/Walls.txt".
  if (path.empty() || (path.back() != L'/' && path.back() != L'\\')) path += L'/';
  path += name.view();
  resources_.emplace_back(serverId_, information, version, AString(path));
}

void ExternalResourceBrowserData::addResource(const AString& resourceName, const AString& version,
                                              const ExternalResourceInformation& referenceInformation) {
  addChecked(resourceName, version, referenceInformation);
}
void ExternalResourceBrowserData::addResource(const AString& resourceName, const AString& version) {
  addChecked(resourceName, version, ExternalResourceInformation());
}
void ExternalResourceBrowserData::addResource(const AString& resourceName,
                                              const ExternalResourceInformation& referenceInformation) {
  addChecked(resourceName, AString(), referenceInformation);
}
void ExternalResourceBrowserData::addResource(const AString& resourceName) {
  addChecked(resourceName, AString(), ExternalResourceInformation());
}

void ExternalResourceBrowserData::addSubFolder(const AString& folderName, const AString& iconPath) {
  requireFreeName(folderName);
  subFolders_.emplace_back(folderName, iconPath);
}
void ExternalResourceBrowserData::addSubFolder(const AString& folderName) { addSubFolder(folderName, AString()); }

// The pointers lead into this object's own list, so the browser data must outlive their use.
Arr<const ExternalResourceReference*> ExternalResourceBrowserData::getResources() const {
  Arr<const ExternalResourceReference*> all;
  for (const auto& resource : resources_) all.appendOne(&resource);
  return all;
}

Arr<const ExternalResourceSubFolder*> ExternalResourceBrowserData::getSubFoldersData() const {
  Arr<const ExternalResourceSubFolder*> all;
  for (const auto& folder : subFolders_) all.appendOne(&folder);
  return all;
}

Owner<ModelPath> ExternalResourceBrowserData::getCallingDocumentModelPath() const {
  return pathOfDocument(document_.ptr());
}
bool ExternalResourceBrowserData::callingDocumentHasModelPath() const {
  // The pointer can be null, for instance after the default constructor, so it is tested before
  // the path is read.
  const ADocument* document = document_.ptr();
  return document && !document->getPathName().empty();
}

// --- The service -------------------------------------------------------------------------------------------

namespace {

// A load that the service runs on one server.
class LoadRequest : public IExternalData {
 public:
  // Keeps references to the resource reference and the context, not copies, so both must outlive
  // the request. In load they are locals of the function that creates and runs it.
  LoadRequest(const GUIDvalue& id, ExternalResourceType type, const ExternalResourceReference& reference,
              const ExternalResourceLoadContext& context, ExternalResourceLoadContent* content)
      : id_(id), type_(type), reference_(reference), context_(context), content_(content) {}
  void runOn(IExternalResourceServer& server) const { server.loadResource(id_, type_, reference_, context_, content_); }
  ExternalResourceType type() const noexcept { return type_; }

 private:
  GUIDvalue id_;
  ExternalResourceType type_;
  const ExternalResourceReference& reference_;
  const ExternalResourceLoadContext& context_;
  ExternalResourceLoadContent* content_;
};

class ExternalResourceService final : public IMultiServerService {
 protected:
  ExternalServiceId getServiceId_() const override {
    return ExternalServiceId(ExternalResourceServiceUtils::serviceGuid);
  }
  AString getName_() const override { return AString(L"External Resource Service"); }
  AString getVendorId_() const override { return AString(L"NRVL"); }
  AString getDescription_() const override { return AString(L"Finds, browses and loads resources outside the model."); }
  // Servers that do not implement the resource interface are refused here, yet the lookups further
  // down still cast with dynamic_cast and test the result.
  bool isValidServer_(IExternalServer* server) override {
    return dynamic_cast<IExternalResourceServer*>(server) != nullptr;
  }
  bool canExecute_(IExternalServer* server, ADocument*, IExternalData* data) override {
    auto* request = dynamic_cast<LoadRequest*>(data);
    auto* resources = dynamic_cast<IExternalResourceServer*>(server);
    return request && resources && resources->supportsExternalResourceType(request->type());
  }
  // True means that the server was called, not that the resource was loaded; the outcome is in the
  // content's load status.
  bool execute_(IExternalServer* server, ADocument*, IExternalData* data) override {
    auto* request = dynamic_cast<LoadRequest*>(data);
    auto* resources = dynamic_cast<IExternalResourceServer*>(server);
    if (!request || !resources) return false;
    request->runOn(*resources);
    return true;
  }
  // Every server is active, so a disparity never needs a decision.
  DisparityResponse::Enum onServersDisparity_(ADocument*, Arr<GUIDvalue>&) override {
    return DisparityResponse::DoNothing;
  }
  void onServersChanged_(ADocument*, ServerChangeCause::Enum, Arr<GUIDvalue>&) override {}
};

// A static inside the function is set up on first use, so the key is ready no matter how early
// registerService is called.
GUIDvalue& executionKey() {
  static GUIDvalue key;
  return key;
}

// The counter fills the first field, so the first request has 1 there and the second 2. The other
// fields are fixed and not all zero, which keeps every id different from the null GUID.
GUIDvalue nextRequestId() {
  static std::uint32_t next = 0;
  return {++next, 0x10ad, 0x4000, {0x80, 0, 0, 0, 0, 0, 0, 1}};
}

}  // namespace

void ExternalResourceServiceUtils::registerService() {
  // Makes a repeated call harmless: the service that is already there stays and the stored
  // execution key is not replaced.
  if (getService()) return;
  Owner<IMultiServerService> service(new ExternalResourceService);
  ExternalServiceOptions options;
  options.setSupportActivation(false);  // every server added is active
  executionKey() = ExternalServiceRegistry::registerService(service, &options, ExecutionPolicy::AllApplicableServers);
}

ExternalService* ExternalResourceServiceUtils::getService() {
  return ExternalServiceRegistry::getService(ExternalServiceId(serviceGuid));
}

// Without a registered service the list is empty rather than an error. Registered servers that
// lack the resource interface are skipped.
Arr<IExternalResourceServer*> ExternalResourceServiceUtils::getServers() {
  Arr<IExternalResourceServer*> servers;
  ExternalService* service = getService();
  if (!service) return servers;
  for (const GUIDvalue& id : service->getRegisteredServerIds())
    if (auto* server = dynamic_cast<IExternalResourceServer*>(service->getServer(id))) servers.appendOne(server);
  return servers;
}

Arr<IExternalResourceServer*> ExternalResourceServiceUtils::getServersByType(ExternalResourceType type) {
  CallOut call;
  // Ids are collected in the first pass instead of pointers, because asking a later server may
  // remove one that has already answered.
  std::vector<GUIDvalue> supporting;
  for (const GUIDvalue& id : serverIds())
    if (IExternalResourceServer* server = findServer(id); server && server->supportsExternalResourceType(type))
      supporting.push_back(id);
  // Only the servers that are still added once every server has answered.
  Arr<IExternalResourceServer*> servers;
  for (const GUIDvalue& id : supporting)
    if (IExternalResourceServer* server = findServer(id)) servers.appendOne(server);
  return servers;
}

// Returns its own vector, so a caller can loop over it while the servers it calls change the set
// of registered ones. An id in it may therefore be out of date and has to go through findServer.
std::vector<GUIDvalue> ExternalResourceServiceUtils::serverIds() {
  ExternalService* service = getService();
  if (!service) return {};
  Arr<GUIDvalue> ids = service->getRegisteredServerIds();
  return std::vector<GUIDvalue>(ids.begin(), ids.end());
}

// Null covers both a service that is not registered and a server of another kind. The pointer
// holds only until server code runs again.
IExternalResourceServer* ExternalResourceServiceUtils::findServer(const GUIDvalue& serverId) {
  ExternalService* service = getService();
  return service ? dynamic_cast<IExternalResourceServer*>(service->getServer(serverId)) : nullptr;
}

// --- What servers support ----------------------------------------------------------------------------------

namespace {

// The local id serves all three link types and the cloud id only TessaryLink, so a CAD link under
// the cloud id gives false. Any other id is put to its server, and a server that is not added
// supports nothing.
bool serverSupports(const ExternalResourceReference& reference, const ExternalResourceType& type) {
  if (reference.getServerId() == ExternalResourceTypes::LocalServerId) return isLinkType(type);
  if (reference.getServerId() == ExternalResourceTypes::CloudServerId)
    return type == ExternalResourceTypes::TessaryLink;
  CallOut call;
  IExternalResourceServer* server = ExternalResourceServiceUtils::findServer(reference.getServerId());
  return server && server->supportsExternalResourceType(type);
}

}  // namespace

bool ExternalResourceServerUtils::isValidShortName(GUIDvalue serverId, const AString& serverName) {
  if (serverName.empty()) return false;
  CallOut call;
  for (const GUIDvalue& id : ExternalResourceServiceUtils::serverIds()) {
    // A server does not clash with itself, so it may keep its present short name.
    if (id == serverId) continue;
    // Reading a short name runs server code, so each server is looked up just before its turn, and
    // one that has gone by then no longer blocks the name.
    IExternalResourceServer* server = ExternalResourceServiceUtils::findServer(id);
    if (server && server->getShortName() == serverName) return false;
  }
  return true;
}
bool ExternalResourceServerUtils::serverSupportsKeynotes(const ExternalResourceReference& extRef) {
  return serverSupports(extRef, ExternalResourceTypes::KeynoteTable);
}
bool ExternalResourceServerUtils::serverSupportsAssemblyCodeData(const ExternalResourceReference& extRef) {
  return serverSupports(extRef, ExternalResourceTypes::AssemblyCodeTable);
}
bool ExternalResourceServerUtils::serverSupportsTessaryLinks(const ExternalResourceReference& extRef) {
  return serverSupports(extRef, ExternalResourceTypes::TessaryLink);
}
bool ExternalResourceServerUtils::serverSupportsCADLinks(const ExternalResourceReference& extRef) {
  return serverSupports(extRef, ExternalResourceTypes::CADLink);
}
bool ExternalResourceServerUtils::serverSupportsIFCLinks(const ExternalResourceReference& extRef) {
  return serverSupports(extRef, ExternalResourceTypes::IFCLink);
}

// --- Document-wide utilities -------------------------------------------------------------------------------

crs_impl::Set<ElementId> ExternalResourceUtils::getAllExternalResourceReferences(ADocument* document,
                                                                                 ExternalResourceType resourceType) {
  crs_impl::Set<ElementId> ids;
  requireDocument(document);
  // The element is used without a null test, which relies on getElement resolving every id that
  // getElementIds lists.
  for (const ElementId& id : document->getElementIds())
    if (const Element* element = document->getElement(id); element->getExternalResourceReference(resourceType))
      ids.insert(id);
  return ids;
}

crs_impl::Set<ElementId> ExternalResourceUtils::getAllExternalResourceReferences(ADocument* document) {
  crs_impl::Set<ElementId> ids;
  requireDocument(document);
  for (const ElementId& id : document->getElementIds())
    if (document->getElement(id)->refersToExternalResourceReference()) ids.insert(id);
  return ids;
}

// With a null modelPath this is a plain test. Otherwise the path is written only when the answer
// is true, so on false the caller's path keeps its old value.
bool ExternalResourceUtils::isCloudLink(const ExternalResourceReference& pRef, ModelPath* modelPath) {
  if (pRef.getServerId() != ExternalResourceTypes::CloudServerId) return false;
  if (modelPath) {
    AString identity = informationValue(pRef.getReferenceInformation(), String_ExternalResourceModelIdentity);
    // The stored identity wins; the in-session path stands in when a reference carries no
    // ModelIdentity value.
    modelPath->setUserVisiblePath(identity.empty() ? pRef.getInSessionPath() : identity);
  }
  return true;
}

// A null element, or one without a TessaryLink reference, is simply not a cloud link. CAD and IFC
// links are not looked at.
bool ExternalResourceUtils::isCloudLink(const Element* element, ModelPath* modelPath) {
  const ExternalResourceReference* link =
      element ? element->getExternalResourceReference(ExternalResourceTypes::TessaryLink) : nullptr;
  return link && isCloudLink(*link, modelPath);
}

// True for a TessaryLink reference whose server id is neither of the built-in ones, in other words
// one that an add-in supplies. An element without such a link gives false.
bool ExternalResourceUtils::isLowTrustLink(const Element* element) {
  const ExternalResourceReference* link =
      element ? element->getExternalResourceReference(ExternalResourceTypes::TessaryLink) : nullptr;
  return link && !isBuiltInServer(link->getServerId());
}

bool ExternalResourceUtils::isTypeVisibleIfSourceNotFound(ExternalResourceType resourceType) {
  return isLinkType(resourceType);
}

// --- Debug modes -------------------------------------------------------------------------------------------

namespace {
// Static storage starts these flags as false, so every mode is off until set turns it on.
std::atomic<bool> g_modes[ExternalResourceReferenceDebugModes::ModeCount];
}

// Returns the previous setting so that a caller can restore it later: turning on a mode that was
// off gives false, and doing it again gives true. ModeCount itself is not a mode and changes
// nothing.
bool ExternalResourceReferenceDebugModes::set(Mode mode, bool on) noexcept {
  return mode < ModeCount && g_modes[mode].exchange(on);
}
bool ExternalResourceReferenceDebugModes::isSet(Mode mode) noexcept { return mode < ModeCount && g_modes[mode]; }

void ExternalResourceReferenceDebugModes::postDebugWarnMessage(const AString& message, const AString& owner,
                                                               const AString& date) {
  dbgWarn(__LINE__, __FILE__, message.toUtf8(), owner.toUtf8(), date.toUtf8(), 8, getDbgWarnDontSuppress());
}

void ExternalResourceReferenceDebugModes::dumpMessage(const AString& message, bool bOutputToScreen,
                                                      bool bOutputToStdFile, bool bOutputToJournal, bool timeStamp) {
  std::string line = message.toUtf8();
  if (timeStamp) {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    // The stamp is in UTC, not local time. Its text, such as "14:05:09 ", takes nine characters
    // and a terminator, which fits the 16 of the buffer.
    gmtime_r(&now, &parts);
    std::array<char, 16> stamp{};
    std::strftime(stamp.data(), stamp.size(), "%H:%M:%S ", &parts);
    line = stamp.data() + line;
  }
  // The message is passed as an argument and not as the format, so a percent sign in it prints as
  // it is. The three outputs are independent: screen means stdout, and the standard file means
  // stderr.
  if (bOutputToScreen) std::fprintf(stdout, "%s\n", line.c_str());
  if (bOutputToStdFile) std::fprintf(stderr, "%s\n", line.c_str());
  if (bOutputToJournal) JournalData::fyiComment(line, false, false);
}

// --- Loading -----------------------------------------------------------------------------------------------

IExternalResourceServer& ExternalResourceLoader::requireServer(const GUIDvalue& serverId) {
  IExternalResourceServer* server = ExternalResourceServiceUtils::findServer(serverId);
  if (!server) throw ArgumentException(here(), "No external resource server " + text(serverId) + " is added.");
  return *server;
}

Owner<ExternalResourceBrowserData> ExternalResourceLoader::browse(ADocument* document, const GUIDvalue& serverId,
                                                                  const AString& folderPath,
                                                                  ExternalResourceType type) {
  CallOut call(document);
  IExternalResourceServer& server = requireServer(serverId);
  // The owner holds the data before the server sees it, so an exception from the server or from
  // requireOpen still frees it.
  Owner<ExternalResourceBrowserData> data(
      new ExternalResourceBrowserData(document, serverId, folderPath, ExternalResourceMatchOptions(type)));
  server.setupBrowserData(data.get());
  call.requireOpen();  // browsing a document the server closed gives nothing to show
  return data;
}

// An unknown server or a type it does not serve throws, while a document closed during the call
// returns Failure. Everything needed later is taken from the reference and the document before the
// first server call.
ExternalResourceLoadStatus::Enum ExternalResourceLoader::load(ADocument* document, ExternalResourceType type,
                                                              const ExternalResourceReference& reference,
                                                              LoadOperationType::Enum operation,
                                                              ExternalResourceLoadContent* content) {
  CallOut call(document);
  const ExternalResourceReference desired(reference);
  const GUIDvalue serverId = desired.getServerId();
  Owner<ModelPath> callingPath = pathOfDocument(document);
  // No currently loaded reference is passed on this route, so a server that asks the context for
  // one gets null. The context duplicates callingPath.
  ExternalResourceLoadContext context(operation, nullptr, callingPath.get());
  const bool serves = requireServer(serverId).supportsExternalResourceType(type);
  // Tested before the answer about the type is used, so a closed document is reported as Failure
  // even if the server also said no.
  if (call.cutShort()) return ExternalResourceLoadStatus::Failure;  // the server closed the document when asked
  if (!serves) throw ArgumentException(here(), "The server " + text(serverId) + " does not serve the type.");
  auto added = [](const GUIDvalue& id) { return ExternalResourceServiceUtils::findServer(id); };
  // The server may have removed itself while answering about the type. In that case nothing is
  // loaded and the content keeps the status it came with.
  if (IExternalResourceServer* server = call.findAgain(added, serverId))
    LoadRequest(nextRequestId(), type, desired, context, content).runOn(*server);
  if (call.cutShort()) return ExternalResourceLoadStatus::Failure;
  return content ? content->getLoadStatus() : ExternalResourceLoadStatus::Uninitialized;
}

// The server only collects entries in the content; the table comes from buildEntries, which runs
// whatever status load returned. A server that added nothing thus leaves an empty table, while an
// exception from load passes through and no content is returned.
Owner<KeyBasedTreeEntriesLoadContent> ExternalResourceLoader::loadKeyBasedTreeEntries(
    ADocument* document, ExternalResourceType type, const ExternalResourceReference& reference) {
  Owner<KeyBasedTreeEntriesLoadContent> content(new KeyBasedTreeEntriesLoadContent);
  load(document, type, reference, LoadOperationType::Explicit, content.get());
  content->buildEntries();
  return content;
}

// A server removed before its turn (by itself in its batch preparation, or by another server) loads nothing:
// its load data keep the status they had.
void ExternalResourceLoader::loadAll(ADocument*, const OwnerArr<ExternalResourceLoadData>& loadData) {
  CallOut call;
  // Runs parallel to loadData, one item per slot, so the last loop can use the same index for
  // both. Taking the ids now means that they need not be read again after server code has run.
  std::vector<GUIDvalue> serverOf;  // the null GUID for an empty slot
  for (std::int32_t i = 0; i < loadData.size(); ++i) {
    const GUIDvalue id = loadData[i] ? loadData[i]->getExternalResourceReference().getServerId() : GUIDvalue{};
    // One unknown server makes the whole call throw here, so no load data are left half done for
    // that reason.
    if (loadData[i]) requireServer(id);  // every server is known before anything loads
    serverOf.push_back(id);
  }
  // Gives each server one turn at batch preparation, in order of first appearance: ids A, null, B,
  // A lead to A and then B.
  std::vector<GUIDvalue> batched;
  for (const GUIDvalue& id : serverOf) {
    if (id == GUIDvalue{} || std::find(batched.begin(), batched.end(), id) != batched.end()) continue;
    // Entered before the support test, so a server without batch loading is also asked just once.
    batched.push_back(id);
    auto* internal = dynamic_cast<IExternalResourceServerInternal*>(ExternalResourceServiceUtils::findServer(id));
    if (!internal || !internal->supportBatchLoad()) continue;
    // supportBatchLoad is server code too, hence the second lookup before the pointer is used
    // again.
    internal = dynamic_cast<IExternalResourceServerInternal*>(ExternalResourceServiceUtils::findServer(id));
    // The server receives the whole array, including empty slots and the load data of other
    // servers, and has to pick out its own.
    if (internal) internal->preProcessResources(loadData);
  }
  for (std::int32_t i = 0; i < loadData.size(); ++i) {
    const ExternalResourceLoadData* data = loadData[i].get();
    // Looked up anew for each slot, because any earlier load may have removed this server. Empty
    // slots and servers that have gone are passed over without an error.
    IExternalResourceServer* server =
        data ? ExternalResourceServiceUtils::findServer(serverOf[static_cast<std::size_t>(i)]) : nullptr;
    if (!server) continue;
    server->loadResource(data->getLoadRequestId(), data->getExternalResourceType(),
                         data->getExternalResourceReference(), data->getLoadContext(), data->getLoadContentForWrite());
  }
}

// Starts from an empty extensions object that the server fills in, and the caller owns the result.
// An id that is not added throws, as it does in browse.
Owner<ExternalResourceServerExtensions> ExternalResourceLoader::getServerExtensions(const GUIDvalue& serverId) {
  CallOut call;
  IExternalResourceServer& server = requireServer(serverId);
  Owner<ExternalResourceServerExtensions> extensions(new ExternalResourceServerExtensions);
  server.getTypeSpecificServerOperations(extensions.get());
  return extensions;
}

}  // namespace Norvale::Tessary::Native
