// A steel engine for the tests: it writes down each call it gets, with its arguments as text, and answers with
// whatever a test set beforehand.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "tessary/proxy/foundation/ExceptionProxies.h"
#include "tessary/proxy/model/APIDocumentProxy.h"
#include "tessary/proxy/steel/Steel.h"

namespace SteelTesting {

namespace N = Norvale::Tessary::Native;
namespace P = Norvale::Tessary::Proxy;
using System::gcnew;
using System::Guid;
using System::Ref;
using System::String;

// The number goes into the last byte, which is the byte text() prints, so guid(77) shows up as
// "g77" in a recorded call.
inline Guid guid(uint8_t n) { return Guid(0x5E, 0, 0, 0, 0, 0, 0, 0, 0, 0, n); }
// Lays out the same fields as guid() in the native struct, so nativeGuid(5) and guid(5) stand for
// the same value on the two sides of the proxy. Change both together.
inline N::GUIDvalue nativeGuid(uint8_t n) { return {0x5E, 0, 0, {0, 0, 0, 0, 0, 0, 0, n}}; }

// Blocks that tests pass around; they print as their index.
inline char blocks[8][16];

inline std::string text(bool b) { return b ? "t" : "f"; }
inline std::string text(int32_t n) { return std::to_string(n); }
// The quotes keep a null string apart from a string with the letters null: the first prints null,
// the second 'null'. An empty string prints as two quotes.
inline std::string text(const String& s) { return s.IsNull() ? "null" : "'" + s.toUtf8() + "'"; }
// Prints byte 15 alone, so guids that differ elsewhere look the same. Tests should build theirs
// with guid(n), using a different n for each.
inline std::string text(const Guid& g) { return "g" + std::to_string(g.ToByteArray()[15]); }
// Turns the distance from the start of blocks into an index: blocks[3] begins 48 bytes in and
// prints "b3", as does a pointer further inside that block. The pointer must point into blocks for
// the number to mean anything. Null prints "p0", which differs from "b0" for the first block.
inline std::string text(void* p) {
  if (!p) return "p0";
  return "b" + std::to_string((static_cast<char*>(p) - &blocks[0][0]) / 16);
}
inline std::string text(P::GeomObjectTypeProxy t) { return "T" + std::to_string(int(t)); }
inline std::string text(P::TransactionStatusProxy t) { return "S" + std::to_string(int(t)); }
// A document prints as its title, fetched through the native document at that moment, so the text
// has to be made while the document can still be read.
inline std::string text(const Ref<P::DocumentProxy>& d) {
  return d ? d->getNativeObjectAsADocument()->getTitle().toUtf8() : "null";
}
inline std::string text(const Ref<P::ElementIdProxy>& id) { return id ? std::to_string(id->get_Value()) : "null"; }
// The casts drop the fraction toward zero, so (1.9, -0.5, 3) prints "(1,0,3)". Use whole
// coordinates where a test must tell points apart.
inline std::string text(const Ref<P::XYZProxy>& p) {
  return p ? "(" + std::to_string(int(p->get_X())) + "," + std::to_string(int(p->get_Y())) + "," +
                 std::to_string(int(p->get_Z())) + ")"
           : "null";
}
// A reference is reduced to its element: one to element 12 prints "r12", and two references to the
// same element print alike.
inline std::string text(const Ref<P::ReferenceProxy>& r) { return r ? "r" + text(r->get_ElementId()) : "null"; }
// Shows just the number of curves, so a loop of four curves prints "c4" whatever its shape or
// place.
inline std::string text(const Ref<P::CurveLoopProxy>& c) {
  return c ? "c" + std::to_string(c->NumberOfCurves()) : "null";
}
inline std::string text(const Ref<P::SteelElementGeometryHistoryDataProxy>& h) {
  return h ? "h" + text(h->GetGuid()) : "null";
}
// Shared by the list and set overloads. The text() overload for an item type must be declared
// above this template: lookup by argument type searches the namespaces of the proxies and of
// System, not this one, so a later overload would not be found.
template <class C>
std::string items(const Ref<C>& collection, bool sorted) {
  if (!collection) return "null";
  std::vector<std::string> parts;
  collection->ForEach([&](const auto& item) { parts.push_back(text(item)); });
  // Sorts the printed texts, not the values, so ids 9 and 10 come out as "[10,9]". That makes the
  // result independent of the order in which the collection yields its items.
  if (sorted) std::sort(parts.begin(), parts.end());
  std::string out = "[";
  // Before the first part, out holds just the bracket, so a size over 1 means a comma is due: 3
  // and 1 give "[3,1]". An empty collection gives "[]", distinct from "null".
  for (const auto& part : parts) out += (out.size() > 1 ? "," : "") + part;
  return out + "]";
}
template <class X>
std::string text(const Ref<System::IList<X>>& list) {
  // List order is kept, so a test also notices when items arrive in the wrong order.
  return items(list, false);
}
template <class X>
std::string text(const Ref<System::ISet<X>>& set) {
  // A set promises no order, so its items are sorted to give the same text on every run.
  return items(set, true);
}
template <class K, class V>
std::string text(const Ref<System::IDictionary<K, V>>& map) {
  if (!map) return "null";
  std::vector<std::string> parts;
  map->ForEach([&](const K& k, const V& v) { parts.push_back(text(k) + ":" + text(v)); });
  // Entries are sorted by their whole "key:value" text for the same reason as set items. A map
  // from id 99 to guid(99) prints "{99:g99}".
  std::sort(parts.begin(), parts.end());
  std::string out = "{";
  for (const auto& part : parts) out += (out.size() > 1 ? "," : "") + part;
  return out + "}";
}
// Builds the text that tests compare with Engine::last, such as "ReloadLatest(Title,'x',3)". The
// fold runs over the arguments from left to right, and first suppresses the comma before the first
// one. With no arguments the fold does nothing and the result is "LoadSteelEngine()".
template <class... A>
std::string call(const char* name, const A&... args) {
  std::string out = std::string(name) + "(";
  bool first = true;
  ((out += (first ? "" : ",") + text(args), first = false), ...);
  return out + ")";
}

// Empty braces need T written out, since it can't be deduced from them; the result is then an
// empty list, not null.
template <class T>
Ref<System::List<T>> listOf(std::initializer_list<T> items) {
  auto list = gcnew<System::List<T>>();
  for (const T& item : items) list->Add(item);
  return list;
}
inline Ref<P::ElementIdProxy> id(int64_t n) { return gcnew<P::ElementIdProxy>(n); }

// The parameter name of the ArgumentNullExceptionProxy that the call raises.
inline std::string nullName(const std::function<void()>& call) {
  // Another type of exception is not caught here and passes on to the test, so "no exception"
  // means that the call returned normally.
  try {
    call();
  } catch (const P::ArgumentNullExceptionProxy& e) {
    return e.get_ParamName().toUtf8();
  }
  return "no exception";
}

// Stands in for the steel engine behind the callback interface. A slot makes the text of its
// arguments, lets heard() act, stores the text in last, and then copies the answer fields into its
// outputs and return value. So while heard() runs, last still holds the previous call, and a
// derived engine can change an answer in time for the slot that is running. Output parameters are
// left out of the text, and they are filled even when yes is false.
class Engine : public P::ISteelModelCallbackBase {
 public:
  using IdList = P::IdList;
  using GuidList = P::GuidList;
  // Holds one call, so a later slot overwrites it. If heard() sets off another slot, the outer
  // call is stored last and wins.
  std::string last;
  // Grows with each FreeBuffer call, in order and with repeats, so a test can see a buffer freed
  // twice or not at all.
  std::vector<void*> freed;
  std::wstring taskData;  // what the last task handed over

  // Answers.
  bool yes = true;
  // Serves several slots at once, as a buffer size, a status, a key or a subelement number, so
  // setting it for one changes the others too.
  int32_t number = 40;
  Ref<P::ISteelElementBase> element;
  // The test owns this memory. The engine hands out the pointer as a template, parameter, task or
  // response buffer and does not allocate or release it.
  void* block = nullptr;
  String hash = "hash";
  Guid uniqueId = guid(77);
  Ref<P::ElementIdProxy> parent = id(700);
  Ref<P::IntList> positions = listOf<int32_t>({3, 1});
  // This and the next three answers start out null, so their slots hand back null until a test
  // sets them.
  Ref<P::PlaneList> planes;
  Ref<P::IdSet> idSet;
  Ref<P::IdToGuidDictionary> disconnected;
  Ref<IdList> fabricated;

  // Every slot writes down its call through call() below, and then tells heard: a derived engine's own step
  // in each slot, with the document the slot was given (null for a slot without one).
  virtual void heard(const char* /*slot*/, const Ref<P::DocumentProxy>& /*doc*/) {}

  Ref<P::ISteelElementBase> GetObject(Ref<P::DocumentProxy> doc, Guid uid) override {
    last = call("GetObject", doc, uid);
    return element;
  }
  void ElementsDeleted(Ref<P::DocumentProxy> doc, Ref<IdList> a, Ref<GuidList> b) override {
    last = call("ElementsDeleted", doc, a, b);
  }
  void OnCopyElements(Ref<P::DocumentProxy> doc, Ref<P::IdSet> ids, Guid cut) override {
    last = call("OnCopyElements", doc, ids, cut);
  }
  void InitializeTargetDoc(Ref<P::DocumentProxy> doc, Guid cut) override {
    last = call("InitializeTargetDoc", doc, cut);
  }
  void OnPasteElements(Ref<P::DocumentProxy> doc, Guid cut, Ref<P::IdToIdDictionary> map) override {
    last = call("OnPasteElements", doc, cut, map);
    // Added after the call is written down, so last shows the map as it arrived, while the caller
    // can check that the new entry 99 to 98 comes back to it. The map must not be null.
    map->Add(id(99), id(98));
  }
  bool SplitElement(Ref<P::DocumentProxy> doc, Ref<P::ElementIdProxy> a, Ref<P::ElementIdProxy> b,
                    Ref<P::IdToGuidDictionary> map) override {
    last = call("SplitElement", doc, a, b, map);
    // As in OnPasteElements, the entry comes after the text is made: last shows the incoming map,
    // and the caller should find 99 mapped to guid(99).
    map->Add(id(99), guid(99));
    return yes;
  }
  bool DisconnectFabricationModelElements(Ref<P::DocumentProxy> doc, Ref<P::ElementIdProxy> a,
                                          Ref<P::IdToGuidDictionary>& map) override {
    last = call("DisconnectFabricationModelElements", doc, a);
    // Replaces whatever the caller passed in, even with null, unlike SplitElement, which adds to
    // the caller's own map.
    map = disconnected;
    return yes;
  }
  void RollbackFailedFabricationElementDisconnect(Ref<P::DocumentProxy> doc, Ref<P::ElementIdProxy> a,
                                                  Ref<P::IdToGuidDictionary> map) override {
    last = call("RollbackFailedFabricationElementDisconnect", doc, a, map);
  }
  bool SetForceSyncExecution(Ref<P::DocumentProxy> doc, bool v) override {
    last = call("SetForceSyncExecution", doc, v);
    return yes;
  }
  void LoadSteelEngine() override { last = call("LoadSteelEngine"); }
  void OnReplaceDummyParents(Ref<P::DocumentProxy> doc, Ref<P::ElementIdProxy> e, bool b,
                             Ref<P::GuidToGuidDictionary> map) override {
    last = call("OnReplaceDummyParents", doc, e, b, map);
  }
  void AfterReplaceDummyParents(Ref<P::DocumentProxy> doc) override { last = call("AfterReplaceDummyParents", doc); }
  void OnCutWillBeDestroyed(Guid cut) override { last = call("OnCutWillBeDestroyed", cut); }
  void StartPasteEditMode(Ref<P::DocumentProxy> doc) override { last = call("StartPasteEditMode", doc); }
  void StartDragging(Ref<P::DocumentProxy> doc) override { last = call("StartDragging", doc); }
  void EndDragging(Ref<P::DocumentProxy> doc) override { last = call("EndDragging", doc); }
  bool ReloadLatest(Ref<P::DocumentProxy> doc, String s, int32_t n) override {
    last = call("ReloadLatest", doc, s, n);
    return yes;
  }
  // The comma operator stores the text first and reads yes afterwards, so a change that heard()
  // makes to yes still counts. The other one-line slots that return a value work the same way.
  bool PrepareForCheckin(Ref<P::DocumentProxy> doc) override { return last = call("PrepareForCheckin", doc), yes; }
  void CheckinEnded(Ref<P::DocumentProxy> doc) override { last = call("CheckinEnded", doc); }
  bool ProjectBecomesCentral(Ref<P::DocumentProxy> doc) override {
    return last = call("ProjectBecomesCentral", doc), yes;
  }
  void UpdateExternalModel(Ref<P::DocumentProxy> doc) override { last = call("UpdateExternalModel", doc); }
  bool SaveModelData(Ref<P::DocumentProxy> doc) override { return last = call("SaveModelData", doc), yes; }
  void GetBeamModifiersGeometry(Ref<P::DocumentProxy> doc, Ref<P::ElementIdProxy> e, Ref<P::PlaneList>& out) override {
    last = call("GetBeamModifiersGeometry", doc, e);
    out = planes;
  }
  bool CreateExternalElement(Ref<P::DocumentProxy> doc, Ref<P::ElementIdProxy> e, P::GeomObjectTypeProxy t,
                             Ref<P::ReferenceList> parents, Ref<P::XYZProxy> point, int32_t& sub) override {
    last = call("CreateExternalElement", doc, e, t, parents, point);
    sub = number;
    return yes;
  }
  bool CreateExternalElement(Ref<P::DocumentProxy> doc, Ref<P::ElementIdProxy> e, P::GeomObjectTypeProxy t,
                             Ref<P::CurveLoopList> loops, Ref<P::ReferenceList> parents, Ref<P::XYZProxy> normal,
                             int32_t& sub) override {
    last = call("CreateExternalElement", doc, e, t, loops, parents, normal);
    // One more than the overload above gives, so by default a caller gets 41 here and 40 there,
    // and a test can tell which overload answered.
    sub = number + 1;
    return yes;
  }
  bool CreateExternalElement(Ref<P::DocumentProxy> doc, Ref<P::ElementIdProxy> e, P::GeomObjectTypeProxy t,
                             Ref<P::PointList> points, Ref<GuidList> uids) override {
    last = call("CreateExternalElement", doc, e, t, points, uids);
    return yes;
  }
  bool CreateUserConnectionTemplate(Ref<P::DocumentProxy> doc, Ref<P::ElementIdProxy> c, Ref<P::ReferenceList> driven,
                                    Ref<P::ReferenceList> removed, bool mode, void*& data, int32_t& size,
                                    String& outHash, Guid& unique, Ref<P::IntList>& rejected) override {
    last = call("CreateUserConnectionTemplate", doc, c, driven, removed, mode);
    // All five outputs are set whatever yes says. With the defaults they are a null buffer, 40,
    // 'hash', g77 and [3,1].
    data = block;
    size = number;
    outHash = hash;
    unique = uniqueId;
    rejected = positions;
    return yes;
  }
  void FreeBuffer(void* buffer) override {
    last = call("FreeBuffer", buffer);
    // Notes the pointer and releases nothing, since the buffer belongs to the test.
    freed.push_back(buffer);
  }
  void DelayedPropagationStarted(Ref<P::DocumentProxy> doc) override { last = call("DelayedPropagationStarted", doc); }
  void DelayedPropagationEnded(Ref<P::DocumentProxy> doc) override { last = call("DelayedPropagationEnded", doc); }
  bool AddFabricationDataFromUpgrader(Ref<P::DocumentProxy> doc, Ref<P::IdSet> ids) override {
    return last = call("AddFabricationDataFromUpgrader", doc, ids), yes;
  }
  Ref<IdList> AddFabricationData(Ref<P::DocumentProxy> doc, Ref<IdList> ids, bool force) override {
    last = call("AddFabricationData", doc, ids, force);
    return fabricated;
  }
  bool IsInputElementForADetailedConnection(Ref<P::DocumentProxy> doc, Ref<P::ElementIdProxy> e) override {
    return last = call("IsInputElementForADetailedConnection", doc, e), yes;
  }
  bool BreakConnection(Ref<P::DocumentProxy> doc, Ref<P::ElementIdProxy> e) override {
    return last = call("BreakConnection", doc, e), yes;
  }
  bool ConnectionTypeOrInputChanged(Ref<P::DocumentProxy> doc, Ref<P::ElementIdProxy> e, bool b) override {
    return last = call("ConnectionTypeOrInputChanged", doc, e, b), yes;
  }
  void ExecuteDelayedTask(Ref<P::DocumentProxy> doc) override { last = call("ExecuteDelayedTask", doc); }
  void ExecuteConnectionUpdate(Ref<P::DocumentProxy> doc, String uid, String data) override {
    last = call("ExecuteConnectionUpdate", doc, uid, data);
  }
  bool IsAnyTaskInProgress(Ref<P::DocumentProxy> doc) override { return last = call("IsAnyTaskInProgress", doc), yes; }
  void GetElementsToCheckout(Ref<P::DocumentProxy> doc, Ref<P::IdSet>& ids) override {
    last = call("GetElementsToCheckout", doc);
    // The same idSet also answers CreatePreviewDetailedConnection.
    ids = idSet;
  }
  int32_t GetCodeCheckStatus(Ref<P::DocumentProxy> doc, Ref<P::ElementIdProxy> e) override {
    return last = call("GetCodeCheckStatus", doc, e), number;
  }
  bool CreateUndoItemForSteelElementsChanges(Ref<P::DocumentProxy> doc, bool b, P::TransactionStatusProxy s) override {
    return last = call("CreateUndoItemForSteelElementsChanges", doc, b, s), yes;
  }
  void OnUndo(Ref<P::DocumentProxy> doc, Guid uid) override { last = call("OnUndo", doc, uid); }
  void OnRedo(Ref<P::DocumentProxy> doc, Guid uid) override { last = call("OnRedo", doc, uid); }
  bool AreChangesRegistered(Ref<P::DocumentProxy> doc) override {
    return last = call("AreChangesRegistered", doc), yes;
  }
  void GetSubelementInfo(Ref<P::DocumentProxy> doc, Guid uid, Ref<P::ElementIdProxy>& parendId, int32_t& key) override {
    last = call("GetSubelementInfo", doc, uid);
    parendId = parent;
    key = number;
  }
  void ClearUndoItemInfo(Ref<P::DocumentProxy> doc, Guid uid) override { last = call("ClearUndoItemInfo", doc, uid); }
  void RequestSteelModelUpdateOnUpgrader(Ref<P::DocumentProxy> doc, Guid uid) override {
    last = call("RequestSteelModelUpdateOnUpgrader", doc, uid);
  }
  bool CreatePreviewDetailedConnection(Ref<P::DocumentProxy> doc, Ref<P::ReferenceProxy> r,
                                       Ref<P::IdSet>& temp) override {
    last = call("CreatePreviewDetailedConnection", doc, r);
    temp = idSet;
    return yes;
  }
  bool ConnectionOverrideParametersChanged(Ref<P::DocumentProxy> doc, Ref<P::ElementIdProxy> e) override {
    return last = call("ConnectionOverrideParametersChanged", doc, e), yes;
  }
  int32_t GetDetailedParametersBuffer(Ref<P::DocumentProxy> doc, Ref<P::ElementIdProxy> e, void*& params) override {
    last = call("GetDetailedParametersBuffer", doc, e);
    params = block;
    // The size travels as the return value here, whereas GetTaskData passes it through an output
    // parameter.
    return number;
  }
  bool GetTaskData(Ref<P::DocumentProxy> doc, Guid task, void*& data, int32_t& size) override {
    last = call("GetTaskData", doc, task);
    data = block;
    size = number;
    return yes;
  }
  void ExecuteTask(Ref<P::DocumentProxy> doc, Guid task, void* data, int32_t size, void*& response,
                   int32_t& responseSize) override {
    last = call("ExecuteTask", doc, task, data, size);
    // Copies the characters, so a test can read them after the caller has let go of data. The size
    // counts bytes: with a two-byte wchar_t, 10 bytes make 5 characters, and an odd last byte is
    // dropped. It must not be negative, as the cast would turn it into a huge count. The copy
    // comes after heard(), so data must still be valid then.
    taskData.assign(static_cast<const wchar_t*>(data), static_cast<std::size_t>(size) / sizeof(wchar_t));
    response = block;
    responseSize = number;
  }
  // Size comes before data here, the reverse of ExecuteTask, and the recorded text follows that
  // order.
  void TaskExecuted(Ref<P::DocumentProxy> doc, Guid task, int32_t size, void* data, Ref<P::IdSet> graphics,
                    Ref<P::HistoryDataList> history) override {
    last = call("TaskExecuted", doc, task, size, data, graphics, history);
  }
  bool IsElementCalculating(Ref<P::DocumentProxy> doc, Ref<P::ElementIdProxy> e) override {
    return last = call("IsElementCalculating", doc, e), yes;
  }
  bool IsElementAboutToBeCalculated(Ref<P::DocumentProxy> doc, Ref<P::ElementIdProxy> e) override {
    return last = call("IsElementAboutToBeCalculated", doc, e), yes;
  }
  bool PropagateConnection(Ref<P::DocumentProxy> doc, Ref<P::ElementIdProxy> e) override {
    return last = call("PropagateConnection", doc, e), yes;
  }
  bool TaskExists(Ref<P::DocumentProxy> doc, Guid task) override { return last = call("TaskExists", doc, task), yes; }
  bool ModifyExternalObject(Ref<P::DocumentProxy> doc, Guid ext, Ref<P::ReferenceList> parents,
                            P::GeomObjectTypeProxy t, Ref<P::CurveLoopList> loops, Ref<P::XYZProxy> normal) override {
    return last = call("ModifyExternalObject", doc, ext, parents, t, loops, normal), yes;
  }
  bool AddConnectionIdRequiringRefresh(Ref<P::DocumentProxy> doc, Ref<P::ElementIdProxy> e) override {
    return last = call("AddConnectionIdRequiringRefresh", doc, e), yes;
  }
  void ExcludeFromConnectionAndCreateTessaryElements(Ref<P::DocumentProxy> doc, Ref<P::ElementIdProxy> e,
                                                     Ref<P::ReferenceList> removed) override {
    last = call("ExcludeFromConnectionAndCreateTessaryElements", doc, e, removed);
  }
  void MaterialWasRemoved(Ref<P::DocumentProxy> doc, Ref<P::ElementIdProxy> e) override {
    last = call("MaterialWasRemoved", doc, e);
  }

 private:
  // Hides the free call() in the slots above. The call's text is made before heard acts, which may close the
  // document.
  template <class... A>
  std::string call(const char* name, const A&... args) {
    // The qualified name is needed: a plain call() would find this member again and recurse
    // without end.
    std::string out = SteelTesting::call(name, args...);
    Ref<P::DocumentProxy> doc;
    // Finds the document among arguments of mixed types by comparing the static type, so the
    // assignment is compiled for a document argument alone. LoadSteelEngine passes no arguments
    // and leaves the lambda unused, hence the attribute.
    [[maybe_unused]] auto see = [&doc]<class X>(const X& arg) {
      if constexpr (std::is_same_v<X, Ref<P::DocumentProxy>>)
        if (!doc) doc = arg;
    };
    (see(args), ...);
    // Passes the bare method name, so the three CreateExternalElement overloads look alike to
    // heard().
    heard(name, doc);
    return out;
  }
};

}  // namespace SteelTesting
